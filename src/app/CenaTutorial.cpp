/*
 * Ties the tutorial into the general stage builder: it registers the tutorial's template kinds and
 * controller, and builds the scene from its record. The two factory functions fill their
 * components with templates named in the parts record.
 */
#include "app/CenaTutorial.h"
#include "app/CenaEstagio.h"
#include "engine/AssetStore.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/TemplateLibrary.h"
#include "tutorial/CanvasTutorial.h"
#include "tutorial/DummyTutorial.h"
#include "tutorial/HudTutorial.h"
#include "tutorial/LabirintoTutorial.h"
#include "tutorial/PartesTutorial.h"

namespace app {

namespace {

const PartesTutorial& partes() { return *engine::Engine::current().assets().shared<PartesTutorial>(kPartesTutorial); }

// The component keeps pointers to templates and does not own them, so they must stay in the
// library as long as it uses them. The lessons keep the order of the record's list.
Labirinto& criarLabirintoTutorial(engine::GameObject& o) {
    auto& templates = engine::Engine::current().templates();
    const PartesTutorial& p = partes();
    auto& lab = o.addComponent<LabirintoTutorial>();
    lab.mobTutorial = &templates.get(p.mobTutorial);
    lab.canvasTodasChaves = &templates.get(p.canvasTodasChaves);
    for (const auto& licao : p.listaTutorial) lab.listaTutorial.push_back(&templates.get(licao));
    return lab;
}

Hud& criarHudTutorial(engine::GameObject& o) {
    auto& hud = o.addComponent<HudTutorial>();
    hud.mensagemCarga = &engine::Engine::current().templates().get(partes().mensagemCarga);
    return hud;
}

} // namespace

// Has to run before anything is built that names one of these kinds.
void registrarTutorial(engine::TemplateLibrary& t) {
    t.registerKind("CanvasTutorial", CanvasTutorial::construir);
    t.registerKind("DummyTutorial", Enemy::construir<DummyTutorial>);
    registrarControladorEstagio("LabirintoTutorial", criarLabirintoTutorial, criarHudTutorial);
}

void construirCenaTutorial(engine::Scene& scene) {
    auto& assets = engine::Engine::current().assets();
    montarCenaEstagio(scene, *assets.shared<DefinicaoCenaEstagio>(kRegistroCenaTutorial));
}

} // namespace app
