/*
 * Reads the game's authored records and collects a text line per problem in faltas, going on after
 * a failed load instead of stopping there. Templates come first, because their results go into
 * verificados, which the later checks of stages, tutorial, bosses and scenes consult so as not to
 * report a template twice. Stages come before the boss folder, since bossesVistos carries over
 * which boss records a stage has already had loaded. Animations, attributes, shop, online records,
 * sounds, music and screen texts follow, and the last step drops repeated lines.
 */
#include "app/VerificadorConteudo.h"
#include "app/CenaBoss.h"
#include "app/CenaEstagio.h"
#include "app/CenaTutorial.h"
#include "bosses/PartesBoss.h"
#include "bosses/VerificadorArena.h"
#include "engine/AnimationController.h"
#include "engine/AssetStore.h"
#include "engine/Engine.h"
#include "engine/SpriteRef.h"
#include "engine/Synth.h"
#include "engine/TemplateLibrary.h"
#include "engine/Tracker.h"
#include "online/CatalogoConquistas.h"
#include "online/GPGSIds.h"
#include "progress/AtributosNivel.h"
#include "progress/CatalogoLoja.h"
#include "stage/ArteEstagio.h"
#include "stage/Estagio.h"
#include "stage/EstagioBoss.h"
#include "stage/EstagioTutorial.h"
#include "stage/ValidadorEstagio.h"
#include "tutorial/PartesTutorial.h"
#include "tutorial/VerificadorTutorial.h"
#include "ui/Textos.h"
#include "ui/VerificadorTelas.h"
#include <map>
#include <nlohmann/json.hpp>
#include <set>

namespace app {

namespace {

// Loads a record only to learn whether it can be read, and turns an exception into a line in
// faltas. The callers here need just that line and ignore the result.
template <class T>
bool carrega(engine::AssetStore& assets, const std::string& path, std::vector<std::string>& faltas) {
    try {
        assets.load<T>(path);
        return true;
    } catch (const std::exception& e) {
        faltas.push_back(e.what());
        return false;
    }
}

} // namespace

std::vector<std::string> verificarConteudo() {
    auto& eng = engine::Engine::current();
    auto& assets = eng.assets();
    auto& templates = eng.templates();
    std::vector<std::string> faltas;

    // Each template is built once; a record that names a faulty one is not told again.
    std::map<std::string, bool> verificados;
    // Returns the problem the first time a path is asked about and an empty string on every later
    // call, even for a faulty template. An empty result therefore means that there is nothing new
    // to report, not that the template is good.
    const VerificaModelo modelo = [&](const std::string& path) -> std::string {
        if (verificados.count(path)) return {};
        auto problema = templates.check(path);
        verificados.emplace(path, problema.empty());
        return problema;
    };
    // Puts the place that names the template before the problem, unless path and place are the
    // same, as in the pass over the Templates folder. An empty path is a slot left unset and is
    // passed over.
    auto templateExiste = [&](const std::string& path, const std::string& onde) {
        if (path.empty() || verificados.count(path)) return;
        if (auto problema = modelo(path); !problema.empty())
            faltas.push_back(path == onde ? problema : onde + ": " + problema);
    };

    // After this pass a later reference can only bring up a path that the listing did not give,
    // such as a misspelt one.
    for (const auto& path : assets.list("Templates")) templateExiste(path, path);

    std::set<std::string> bossesVistos;
    for (const auto& path : assets.list("Estagios")) {
        Estagio e;
        // A stage that does not load gives one line and skips its other checks, which need its
        // fields.
        try {
            e = assets.load<Estagio>(path);
        } catch (const std::exception& ex) {
            faltas.push_back(ex.what());
            continue;
        }
        // Drops the folder, so "Estagios/A" becomes "A". Without a slash find returns npos, npos +
        // 1 wraps to 0 and the whole path is kept.
        const std::string nome = path.substr(path.find('/') + 1);
        for (auto& linha : validarEstagio(e, nome)) faltas.push_back(linha);
        // The stage exit loads the boss that follows by this resource path.
        if (e.antesDoBoss && !e.bossSeguinte.empty()) {
            // A missing boss record is reported for each stage that names it, but an existing one
            // is loaded only for the first such stage.
            if (!assets.exists(e.bossSeguinte))
                faltas.push_back(nome + ": boss: bossSeguinte '" + e.bossSeguinte + "' names no boss record");
            else if (bossesVistos.insert(e.bossSeguinte).second) carrega<EstagioBoss>(assets, e.bossSeguinte, faltas);
        }
        verificarArteEstagio(e, nome, faltas, modelo);
        templateExiste(e.cofre, nome + ": cofre");
    }

    // The tutorial's own stage record against its parts and the templates it opens.
    {
        // The two records load in separate try blocks so that a fault in one does not hide a fault
        // in the other. They are compared only when both have loaded.
        std::optional<EstagioTutorial> e;
        std::optional<PartesTutorial> p;
        try {
            e = assets.load<EstagioTutorial>(EstagioTutorial::kRegistro);
        } catch (const std::exception& ex) {
            faltas.push_back(ex.what());
        }
        try {
            p = assets.load<PartesTutorial>(kPartesTutorial);
        } catch (const std::exception& ex) {
            faltas.push_back(ex.what());
        }
        if (e && p)
            for (auto& f : problemasTutorial(*e, assets.displayName(EstagioTutorial::kRegistro), *p,
                                             assets.displayName(kPartesTutorial), modelo))
                faltas.push_back(f);
    }

    // Every boss record, named by a stage or not ("LabirintoBoss/Bomberman" serves
    // when none was handed over), and the boss stage controller's own templates.
    // The boss stage's own parts: the scene is built from them, so a missing file
    // would otherwise be found only when an arena loads.
    try {
        const auto p = assets.load<PartesBoss>(kPartesBoss);
        for (const auto& t :
             {p.bossBomberman, p.cloneBomberman, p.cobrinhaCabeca, p.cobrinhaCorpo, p.escudeiro, p.spawn})
            templateExiste(t, kPartesBoss);
    } catch (const std::exception& ex) {
        faltas.push_back(ex.what());
    }
    for (const auto& path : assets.list("LabirintoBoss")) {
        // The parts record was read above as PartesBoss, so it must not be read again as an
        // EstagioBoss.
        if (path == kPartesBoss) continue;
        EstagioBoss b;
        try {
            b = assets.load<EstagioBoss>(path);
        } catch (const std::exception& ex) {
            // A boss in bossesVistos has already been through carrega, which reported the failure;
            // only bosses that no stage led to are reported here.
            if (!bossesVistos.count(path)) faltas.push_back(ex.what());
            continue;
        }
        for (auto& f : problemasArena(b, assets.displayName(path), modelo)) faltas.push_back(f);
    }

    // The three stage scenes are built from these; missing, a stage would be found
    // broken only when it loads.
    for (const char* path : {kRegistroCenaEstagio, kRegistroCenaBoss, kRegistroCenaTutorial})
        if (!assets.exists(path))
            faltas.push_back(std::string(path) + ".json: missing; the stage scene is built from it");
    for (const auto& path : assets.list("Cenas")) {
        DefinicaoCenaEstagio d;
        try {
            d = assets.load<DefinicaoCenaEstagio>(path);
        } catch (const std::exception& ex) {
            faltas.push_back(ex.what());
            continue;
        }
        // A template already found faulty above is not told again.
        auto problemaNovo = [&](const std::string& t) -> std::string {
            if (verificados.count(t)) return {};
            auto problema = templates.check(t);
            verificados.emplace(t, problema.empty());
            return problema;
        };
        for (auto& linha : problemasCenaEstagio(d, problemaNovo)) faltas.push_back(linha);
    }

    for (const auto& path : assets.list("animations")) {
        try {
            auto ctl = assets.load<engine::AnimationController>(path);
            // Each sprite of a clip is checked against the clip's whole frame list, so all of them
            // need every frame it uses.
            for (const auto& [estado, clip] : ctl.states)
                for (const auto& s : clip.sprites) {
                    const auto* e = eng.sprites().find(s);
                    const std::string onde = path + ": state '" + estado + "'";
                    if (!e) {
                        faltas.push_back(onde + ": sprite '" + s + "' does not exist");
                        continue;
                    }
                    for (int f : clip.frames)
                        if (f >= e->sprite->frames)
                            faltas.push_back(onde + ": frame " + std::to_string(f) + " of '" + s + "' does not exist");
                }
        } catch (const std::exception& ex) {
            faltas.push_back(ex.what());
        }
    }
    carrega<AtributosNivel>(assets, "Atributos/Nivel de Atributos", faltas);
    for (auto& f : problemasLoja()) faltas.push_back(f);
    carrega<GPGSIds>(assets, "online/GPGSIds", faltas);
    carrega<CatalogoConquistas>(assets, "online/Conquistas", faltas);
    for (const auto& path : assets.list("sounds")) carrega<engine::SoundEffect>(assets, path, faltas);
    for (const auto& path : assets.list("music")) carrega<engine::MusicTrack>(assets, path, faltas);
    for (auto& f : verificarConteudoTelas()) faltas.push_back(f);
    for (auto& f : telas::problemasChavesTextos()) faltas.push_back(f);
    // A record read by two checks is told once.
    std::set<std::string> vistas;
    // insert tells whether a line is new, so the first copy stays in its place and later ones go.
    // The set is captured by reference because the algorithm may copy the predicate.
    std::erase_if(faltas, [&](const std::string& f) { return !vistas.insert(f).second; });
    return faltas;
}

} // namespace app
