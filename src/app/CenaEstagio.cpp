/*
 * Assembles a stage scene from a DefinicaoCenaEstagio record: the controller, its templates, the
 * HUD parts, the music, the hero and the camera. Controllers are registered by name with a
 * factory, and montarCenaEstagio picks the one the record asks for. problemasCenaEstagio makes the
 * same checks without building, and lists every problem instead of stopping at the first.
 */
#include "app/CenaEstagio.h"
#include "board/Labirinto.h"
#include "engine/AssetStore.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/TemplateLibrary.h"
#include "stage/Celula.h"
#include "stage/TiposMonstro.h"
#include "ui/Hud.h"
#include "ui/HudFase.h"
#include "ui/HudLayout.h"
#include "ui/PainelAnima.h"
#include "ui/TrilhasMusica.h"
#include <algorithm>
#include <map>

namespace app {

namespace {

// The controller's template slots by member name.
using Slot = const engine::Template* ModelosEstagio::*;
// Pairs the name used in a record with a pointer to member, so a slot can be set by name. A new
// ModelosEstagio member needs a line in kSlots before a record can fill it.
struct SlotNomeado {
    const char* nome;
    Slot membro;
};
constexpr SlotNomeado kSlots[] = {
    {"chao", &ModelosEstagio::chao},
    {"paredeFalsa", &ModelosEstagio::paredeFalsa},
    {"moeda", &ModelosEstagio::moeda},
    {"chave", &ModelosEstagio::chave},
    {"porta", &ModelosEstagio::porta},
    {"powerUp", &ModelosEstagio::powerUp},
    {"bau", &ModelosEstagio::bau},
    {"cofre", &ModelosEstagio::cofre},
    {"efeitoCura", &ModelosEstagio::efeitoCura},
    {"efeitoMoeda", &ModelosEstagio::efeitoMoeda},
    {"efeitoChave", &ModelosEstagio::efeitoChave},
    {"efeitoPowerUp", &ModelosEstagio::efeitoPowerUp},
    {"efeitoMiss", &ModelosEstagio::efeitoMiss},
};

// A slot of the record: one of the members above, or a monster kind's (kTiposMonstro).
struct Destino {
    Slot membro = nullptr;
    // kNumTiposMonstro stands for no kind. With membro null as well, the Destino converts to false
    // and means an unknown slot.
    size_t tipo = kNumTiposMonstro;
    explicit operator bool() const { return membro || tipo < kNumTiposMonstro; }
    // Call it only on a Destino that converts to true; otherwise tipo would index past the monster
    // templates.
    void preencher(Labirinto& lab, const engine::Template* t) const {
        if (membro) lab.modelos.*membro = t;
        else lab.modelos.modelosMonstro[tipo] = t;
    }
};

// The fixed members are tried first and then the monster kinds. Callers detect an unknown name by
// testing the result, which relies on indiceTipoMonstro returning kNumTiposMonstro when nothing
// matches.
Destino slotPorNome(const std::string& nome) {
    for (const auto& s : kSlots)
        if (nome == s.nome) return {s.membro};
    return {nullptr, indiceTipoMonstro(nome)};
}

// The monster kinds whose slot the record leaves to the table.
std::vector<size_t> tiposSemSlot(const DefinicaoCenaEstagio& d) {
    // Holds indices into kTiposMonstro. For these kinds the callers use the table's own `modelo`,
    // so a record names a monster slot only to replace the default.
    std::vector<size_t> tipos;
    for (size_t i = 0; i < kNumTiposMonstro; ++i) {
        const bool nomeado = std::any_of(d.templates.begin(), d.templates.end(),
                                         [&](const auto& par) { return par.first == kTiposMonstro[i].slot; });
        if (!nomeado) tipos.push_back(i);
    }
    return tipos;
}

struct Fabricas {
    FabricaControlador controlador;
    FabricaHud hud;
};

// The map is created on the first call, so a registration works however early it comes. The entry
// for the plain controller is there from the start, with an empty HUD factory.
std::map<std::string, Fabricas>& fabricas() {
    static std::map<std::string, Fabricas> f{
        {"Labirinto", {[](engine::GameObject& o) -> Labirinto& { return o.addComponent<Labirinto>(); }, {}}},
    };
    return f;
}

std::string campo(const std::string& nome) { return "field '" + nome + "': "; }

// The template in a field, or a ContentError naming the record and the field.
const engine::Template& templateDoCampo(engine::TemplateLibrary& templates, const DefinicaoCenaEstagio& d,
                                        const std::string& nome, const std::string& caminho) {
    // Any standard exception from the lookup is rethrown with the record's file and the field in
    // front, so the message points at the line of content to correct.
    try {
        return templates.get(caminho);
    } catch (const std::exception& e) {
        throw engine::ContentError(d.arquivo, campo(nome) + e.what());
    }
}

} // namespace

// Registering a name that already exists replaces its factories.
void registrarControladorEstagio(const std::string& tipo, FabricaControlador fabrica, FabricaHud fabricaHud) {
    fabricas()[tipo] = {std::move(fabrica), std::move(fabricaHud)};
}

std::vector<std::string>
problemasCenaEstagio(const DefinicaoCenaEstagio& d,
                     const std::function<std::string(const std::string&)>& problemaDoTemplate) {
    // Gathers everything found, so one run reports all the faults of a record. An empty result
    // means none was found.
    std::vector<std::string> faltas;
    auto falta = [&](const std::string& nome, const std::string& problema) {
        faltas.push_back(d.arquivo + ": " + campo(nome) + problema);
    };
    if (!fabricas().count(d.controlador)) falta("controlador", "unknown stage controller '" + d.controlador + "'");
    // problemaDoTemplate answers with an empty string when the template has no problem; any other
    // text becomes the entry for that field.
    auto verificar = [&](const std::string& nome, const std::string& caminho) {
        const std::string p = problemaDoTemplate(caminho);
        if (!p.empty()) falta(nome, p);
    };
    for (const auto& [slot, caminho] : d.templates) {
        if (!slotPorNome(slot)) falta("templates." + slot, "no such slot in the stage controller");
        else verificar("templates." + slot, caminho);
    }
    // The defaults are checked too, because the stage will use them as much as the paths written
    // in the record.
    for (size_t tipo : tiposSemSlot(d))
        verificar("templates." + std::string(kTiposMonstro[tipo].slot), kTiposMonstro[tipo].modelo);
    verificar("heroi", d.heroi);
    return faltas;
}

std::vector<std::string> problemasCenaEstagio(const DefinicaoCenaEstagio& d, engine::TemplateLibrary& templates) {
    return problemasCenaEstagio(d, [&](const std::string& caminho) { return templates.check(caminho); });
}

PartesCenaEstagio montarCenaEstagio(engine::Scene& scene, const DefinicaoCenaEstagio& d) {
    auto& templates = engine::Engine::current().templates();
    auto fabrica = fabricas().find(d.controlador);
    if (fabrica == fabricas().end())
        throw engine::ContentError(d.arquivo,
                                   campo("controlador") + "unknown stage controller '" + d.controlador + "'");
    // Every template is looked up before anything is made, so a fault leaves the scene as it was.
    std::vector<std::pair<Destino, const engine::Template*>> preenchidos;
    // Kinds the record does name are left out here and added by the next loop, so no monster slot
    // is filled by both.
    for (size_t tipo : tiposSemSlot(d)) {
        const TipoMonstro& k = kTiposMonstro[tipo];
        preenchidos.emplace_back(Destino{nullptr, tipo},
                                 &templateDoCampo(templates, d, std::string("templates.") + k.slot, k.modelo));
    }
    for (const auto& [slot, caminho] : d.templates) {
        const Destino destino = slotPorNome(slot);
        if (!destino)
            throw engine::ContentError(d.arquivo, campo("templates." + slot) + "no such slot in the stage controller");
        preenchidos.emplace_back(destino, &templateDoCampo(templates, d, "templates." + slot, caminho));
    }
    const engine::Template& modeloHeroi = templateDoCampo(templates, d, "heroi", d.heroi);

    PartesCenaEstagio partes;
    engine::GameObject& controlador = scene.createObject("Labirinto");
    Labirinto& lab = fabrica->second.controlador(controlador);
    partes.labirinto = &lab;
    // The slots are filled before the HUD, the hero and startFirst, so the controller has its
    // templates by the time it starts.
    for (const auto& [destino, t] : preenchidos) destino.preencher(lab, t);

    // The controller's factory entry also supplies the HUD factory, which may be empty. partes.hud
    // is set only when the record asks for a HUD, so callers must test it.
    if (d.hud) {
        partes.hud = &construirHud(scene, fabrica->second.hud);
        lab.hud = engine::refOf(partes.hud);
    }
    if (d.hudFase) lab.hudFase = engine::refOf(&construirHudFase(scene));
    if (d.painelAnima) lab.painelAnima = construirPainelAnima(scene, engine::refOf(&lab)).self();
    if (d.musica == "estagio") trilhas::colocarMusicaDoEstagio(scene);
    else if (!d.musica.empty()) trilhas::colocarMusica(scene, d.musica);

    // The hero starts at the world position of cell (1, 1).
    engine::GameObject& heroi = scene.instantiate(modeloHeroi, {coordenadaMundo(1), coordenadaMundo(1)});
    partes.heroi = &heroi;
    // A child of the hero, so it moves along with it.
    engine::GameObject& camera = scene.createObject("Main Camera", &heroi);
    camera.addComponent<engine::Camera>().background = d.fundoCamera;
    // Comes last, when the controller already has its templates and HUD references and the hero
    // and camera are in the scene.
    scene.startFirst(lab);
    return partes;
}

void construirCenaEstagio(engine::Scene& scene) {
    auto& assets = engine::Engine::current().assets();
    montarCenaEstagio(scene, *assets.shared<DefinicaoCenaEstagio>(kRegistroCenaEstagio));
}

} // namespace app
