/*
 * Loads the game's authored records and collects what is wrong with them as lines of text, rather
 * than stopping at the first fault. verificarConteudo goes through templates, stages, the
 * tutorial, bosses, scenes, animations, shop, online tables, sounds, music and screens. Load
 * failures arrive as exceptions, which are caught around a single record so that the rest are
 * still checked. Two collections shared by the passes, of templates checked and bosses loaded,
 * keep one fault from being told twice, so the order of the passes matters.
 */
#include "app/VerificadorConteudo.h"
#include "app/CenaBoss.h"
#include "bosses/PartesBoss.h"
#include "app/CenaEstagio.h"
#include "app/CenaTutorial.h"
#include "engine/AnimationController.h"
#include "engine/Engine.h"
#include "engine/SpriteRef.h"
#include "engine/Synth.h"
#include "engine/Tracker.h"
#include "online/CatalogoConquistas.h"
#include "online/GPGSIds.h"
#include "progress/AtributosNivel.h"
#include "progress/CatalogoLoja.h"
#include "stage/Estagio.h"
#include "stage/EstagioBoss.h"
#include "stage/EstagioTutorial.h"
#include "stage/ValidadorEstagio.h"
#include "tutorial/PartesTutorial.h"
#include "ui/VerificadorTelas.h"
#include <nlohmann/json.hpp>
#include <map>
#include <set>

namespace app {

namespace {

// The shop's entries against the attribute tables (every level it sells has an
// entry there) and the pictures (when the art is loaded).
std::vector<std::string> verificarLoja(engine::AssetStore& assets, engine::Engine& eng) {
    std::vector<std::string> faltas;
    try {
        const auto loja = assets.load<CatalogoLoja>(CatalogoLoja::kCaminho);
        const std::string arquivo = assets.displayName(CatalogoLoja::kCaminho);
        std::optional<AtributosNivel> tabelas;
        // A failure here leaves tabelas empty, which skips the level check below but keeps the
        // sprite check.
        try {
            tabelas = assets.load<AtributosNivel>("Atributos/Nivel de Atributos");
        } catch (const std::exception&) {}  // reported on its own
        for (size_t i = 0; i < loja.entradas.size(); ++i) {
            const auto& e = loja.entradas[i];
            const std::string onde = arquivo + ": entradas[" + std::to_string(i) + "]";
            // Entries from kAnima on are not compared with the tables. The last level itself is
            // allowed: with a table ending at level 5, a nivelMaximo of 5 passes and 6 is
            // reported.
            if (tabelas && int32_t(i) < CatalogoLoja::kAnima && e.nivelMaximo > tabelas->nivelMaximo(int32_t(i)))
                faltas.push_back(onde + ": nivelMaximo " + std::to_string(e.nivelMaximo) +
                                 " is beyond the attribute table's last level " +
                                 std::to_string(tabelas->nivelMaximo(int32_t(i))));
            // With no sprites loaded, all the names below would be reported as missing.
            if (eng.sprites().size() == 0) continue;
            for (const auto& nome : e.niveisSprite) {
                const auto ref = engine::SpriteRef::parse(nome);
                const auto* s = eng.sprites().find(ref.name);
                // Frames count from 0, so a sprite with 4 frames accepts frame 3 and reports frame
                // 4.
                if (!s) faltas.push_back(onde + ": sprite '" + ref.name + "' does not exist");
                else if (ref.frame >= s->sprite->frames)
                    faltas.push_back(onde + ": sprite '" + nome + "' has only " + std::to_string(s->sprite->frames) +
                                     " frames");
            }
        }
    } catch (const std::exception& ex) {
        // Reached when the catalogue does not load, among other failures; lines gathered before
        // the exception are kept.
        faltas.push_back(ex.what());
    }
    return faltas;
}

// Loads a record only to learn whether it loads as a T: the value is dropped, and an exception
// becomes a line in faltas.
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

// Returns the faults in the order they were found; an empty list means these checks found none.
std::vector<std::string> verificarConteudo() {
    auto& eng = engine::Engine::current();
    auto& assets = eng.assets();
    auto& templates = eng.templates();
    std::vector<std::string> faltas;

    // An empty name counts as a field left unset, not as a fault.
    auto spriteExiste = [&](const std::string& nome, const std::string& onde) {
        if (nome.empty()) return;
        if (auto problema = eng.sprites().problem(engine::SpriteRef::parse(nome)); !problema.empty())
            faltas.push_back(onde + ": " + problema);
    };
    // Each template is built once; a record that names a faulty one is not told again.
    std::map<std::string, bool> verificados;
    // Remembers the verdict by path, true for a good template. The first place to name a faulty
    // one gets the report; later ones find the stored verdict and add nothing. Empty paths are
    // skipped and not recorded.
    auto templateExiste = [&](const std::string& path, const std::string& onde) {
        if (path.empty()) return;
        auto it = verificados.find(path);
        if (it == verificados.end()) {
            auto problema = templates.check(path);
            it = verificados.emplace(path, problema.empty()).first;
            // In the pass over the template list the path is its own location, so the prefix is
            // dropped rather than printed twice.
            if (!problema.empty()) faltas.push_back(path == onde ? problema : onde + ": " + problema);
        }
    };

    // Runs before the other passes, so a fault in a listed template is told once under its own
    // path, not under the first record that uses it.
    for (const auto& path : assets.list("Templates")) templateExiste(path, path);

    // Boss records already loaded on behalf of a stage. Several stages may name the same boss, and
    // the pass over the boss records uses this set to avoid repeating a load failure.
    std::set<std::string> bossesVistos;
    for (const auto& path : assets.list("Estagios")) {
        Estagio e;
        try {
            e = assets.load<Estagio>(path);
        } catch (const std::exception& ex) {
            faltas.push_back(ex.what());
            continue;
        }
        // Drops the folder: "Estagios/X" becomes "X". Without a slash, npos + 1 wraps to 0 and the
        // whole path is kept.
        const std::string nome = path.substr(path.find('/') + 1);
        for (auto& linha : validarEstagio(e, nome)) faltas.push_back(linha);
        // The stage exit loads the boss that follows by this resource path.
        if (e.antesDoBoss && !e.bossSeguinte.empty()) {
            // A missing record gets a line that names the stage and is not added to bossesVistos,
            // so another stage naming it is reported too.
            if (!assets.exists(e.bossSeguinte))
                faltas.push_back(nome + ": boss: bossSeguinte '" + e.bossSeguinte + "' names no boss record");
            else if (bossesVistos.insert(e.bossSeguinte).second)
                carrega<EstagioBoss>(assets, e.bossSeguinte, faltas);
        }
        for (size_t i = 0; i < 6; ++i) spriteExiste(e.spritesChao[i], nome + ": spritesChao[" + std::to_string(i) + "]");
        for (size_t i = 0; i < 16; ++i) spriteExiste(e.spritesParede[i], nome + ": spritesParede[" + std::to_string(i) + "]");
        for (size_t i = 0; i < 4; ++i) templateExiste(e.armadilhas[i], nome + ": armadilhas[" + std::to_string(i) + "]");
        templateExiste(e.bauFase, nome + ": bauFase");
        templateExiste(e.cofre, nome + ": cofre");
    }

    // The tutorial's own stage record and the templates it opens; a box that is not
    // a lesson box would never close and would hold the hero for good.
    try {
        const EstagioTutorial e = assets.load<EstagioTutorial>(EstagioTutorial::kRegistro);
        const std::string nome = EstagioTutorial::kRegistro;
        for (size_t i = 0; i < e.spritesChao.size(); ++i)
            spriteExiste(e.spritesChao[i], nome + ": spritesChao[" + std::to_string(i) + "]");
        for (size_t i = 0; i < e.spritesParede.size(); ++i)
            spriteExiste(e.spritesParede[i], nome + ": spritesParede[" + std::to_string(i) + "]");
        for (size_t i = 0; i < e.armadilhas.size(); ++i)
            templateExiste(e.armadilhas[i], nome + ": armadilhas[" + std::to_string(i) + "]");
        templateExiste(e.bauFase, nome + ": bauFase");
    } catch (const std::exception& ex) {
        faltas.push_back(ex.what());
    }
    try {
        const PartesTutorial p = assets.load<PartesTutorial>(kPartesTutorial);
        const std::string nome = assets.displayName(kPartesTutorial);
        // Checks a template that must also be a lesson box, whereas mobTutorial below only has to
        // build.
        auto caixa = [&](const std::string& path, const std::string& campo) {
            const std::string onde = nome + ": field '" + campo + "'";
            templateExiste(path, onde);
            // templateExiste has to run first, since it records the path looked up here. A
            // template that failed is already reported, so its kind is not examined.
            if (!verificados.at(path)) return;
            // Reads the raw record, because the kind is not part of the verdict kept in
            // verificados. A record with no kind is reported like one with the wrong kind.
            const nlohmann::json& r = assets.json(path);
            if (r.value("kind", std::string()) != "CanvasTutorial")
                faltas.push_back(onde + ": '" + path + "' must be of kind 'CanvasTutorial'");
        };
        templateExiste(p.mobTutorial, nome + ": field 'mobTutorial'");
        for (size_t i = 0; i < p.listaTutorial.size(); ++i)
            caixa(p.listaTutorial[i], "listaTutorial[" + std::to_string(i) + "]");
        caixa(p.canvasTodasChaves, "canvasTodasChaves");
        caixa(p.mensagemCarga, "mensagemCarga");
    } catch (const std::exception& ex) {
        faltas.push_back(ex.what());
    }

    // Every boss record, named by a stage or not ("LabirintoBoss/Bomberman" serves
    // when none was handed over), and the boss stage controller's own templates.
    for (const auto& path : assets.list("LabirintoBoss")) {
        // This record sits in the same folder but has another type, so it is handled apart and
        // never loaded as an EstagioBoss, which the rest of the loop expects.
        if (path == kPartesBoss) {
            try {
                const auto p = assets.load<PartesBoss>(path);
                for (const auto& t : {p.bossBomberman, p.cloneBomberman, p.cobrinhaCabeca, p.cobrinhaCorpo, p.escudeiro, p.spawn})
                    templateExiste(t, path);
            } catch (const std::exception& ex) {
                faltas.push_back(ex.what());
            }
            continue;
        }
        EstagioBoss b;
        try {
            b = assets.load<EstagioBoss>(path);
        } catch (const std::exception& ex) {
            // If a stage named this boss, carrega has already reported the same failure.
            if (!bossesVistos.count(path)) faltas.push_back(ex.what());
            continue;
        }
        for (size_t i = 0; i < 6; ++i) spriteExiste(b.spritesChao[i], path + ": spritesChao[" + std::to_string(i) + "]");
        for (size_t i = 0; i < 16; ++i) spriteExiste(b.spritesParede[i], path + ": spritesParede[" + std::to_string(i) + "]");
        for (size_t i = 0; i < 4; ++i) templateExiste(b.armadilhas[i], path + ": armadilhas[" + std::to_string(i) + "]");
        templateExiste(b.bauFase, path + ": bauFase");
        templateExiste(b.victoryCard, path + ": victoryCard");
    }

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
            // Returns no problem for any path seen before, even a faulty one, because its fault is
            // already in the list. Unlike templateExiste, this hands the text back, so that
            // problemasCenaEstagio can build its own line from it.
            if (verificados.count(t)) return {};
            auto problema = templates.check(t);
            // Recorded here as well, so a template shared by two scenes is built and reported
            // once.
            verificados.emplace(t, problema.empty());
            return problema;
        };
        for (auto& linha : problemasCenaEstagio(d, problemaNovo)) faltas.push_back(linha);
    }

    for (const auto& path : assets.list("animations")) {
        try {
            auto ctl = assets.load<engine::AnimationController>(path);
            for (const auto& [estado, clip] : ctl.states)
                for (const auto& s : clip.sprites) {
                    const auto* e = eng.sprites().find(s);
                    const std::string onde = path + ": state '" + estado + "'";
                    if (!e) {
                        faltas.push_back(onde + ": sprite '" + s + "' does not exist");
                        // Without the sprite there is no frame count to compare with.
                        continue;
                    }
                    // The clip's frame list is checked against each of its sprites, so a frame has
                    // to exist in all of them. With sprites of 6 and 4 frames, frame 4 is reported
                    // for the second alone.
                    for (int f : clip.frames)
                        if (f >= e->sprite->frames)
                            faltas.push_back(onde + ": frame " + std::to_string(f) + " of '" + s + "' does not exist");
                }
        } catch (const std::exception& ex) {
            faltas.push_back(ex.what());
        }
    }
    // verificarLoja stays silent when these tables fail to load, so this call is the one that
    // reports it.
    carrega<AtributosNivel>(assets, "Atributos/Nivel de Atributos", faltas);
    for (auto& f : verificarLoja(assets, eng)) faltas.push_back(f);
    carrega<GPGSIds>(assets, "online/GPGSIds", faltas);
    carrega<CatalogoConquistas>(assets, "online/Conquistas", faltas);
    for (const auto& path : assets.list("sounds")) carrega<engine::SoundEffect>(assets, path, faltas);
    for (const auto& path : assets.list("music")) carrega<engine::MusicTrack>(assets, path, faltas);
    for (auto& f : verificarConteudoTelas()) faltas.push_back(f);
    return faltas;
}

} // namespace app
