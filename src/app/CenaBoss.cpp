/*
 * Registers the boss enemies and their stage controller, and builds the boss scene. registrarBoss
 * has to run first: montarCenaEstagio finds the controller by the name registered there, then
 * calls criarLabirintoBoss, which fills the table of placement codes from the PartesBoss record.
 * construirCenaBoss then adds the opening camera glide to the assembled stage.
 */
#include "app/CenaBoss.h"
#include "app/CenaEstagio.h"
#include "bosses/Bomberman.h"
#include "bosses/CabecaCobra.h"
#include "bosses/CobraCompleta.h"
#include "bosses/CorpoCobra.h"
#include "bosses/Escudeiro.h"
#include "bosses/LabirintoBoss.h"
#include "bosses/PartesBoss.h"
#include "engine/AssetStore.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/TemplateLibrary.h"
#include "player/MovimentoCamera.h"
#include "stage/TextoPosicionamento.h"
#include "ui/Hud.h"
#include "ui/Textos.h"

namespace app {

namespace {

// An empty path means the record names no template and gives null; any other path is looked up in
// the template library.
const engine::Template* modelo(const std::string& caminho) {
    return caminho.empty() ? nullptr : &engine::Engine::current().templates().get(caminho);
}

// The placement codes of boss arenas, one line each; code 4 places nothing.
void registrarTiposBoss(TiposBoss& t, const PartesBoss& p) {
    // The texts are functions, so they are looked up when asked for and not when the code is
    // registered.
    t.registrar(
        kBomberPrincipal,
        {.modelo = modelo(p.bossBomberman), .colocar = Bomberman::colocarPrincipal, .textos = [] {
             return TextosBoss{telas::texto("arenas", "dicaBomberman"), telas::texto("arenas", "nomeBomberman")};
         }});
    t.registrar(kCloneBomber, {.modelo = modelo(p.cloneBomberman), .colocar = Bomberman::colocarClone});
    // The head's placement also needs the body template, which is not among the arguments of
    // `colocar`, so the lambda captures it at registration.
    t.registrar(kCabecaCobra,
                {.modelo = modelo(p.cobrinhaCabeca),
                 .colocar = [corpo = modelo(p.cobrinhaCorpo)](ColocacaoArena& c, engine::GameObject* o,
                                                              Celula onde) { CabecaCobra::colocar(c, o, onde, corpo); },
                 .textos =
                     [] {
                         return TextosBoss{telas::texto("arenas", "dicaCobra"), telas::texto("arenas", "nomeCobra")};
                     }});
    // Names no template of its own, which semModelo states; the placing function does the work.
    t.registrar(kRespawnCobra, {.semModelo = true, .colocar = CobraCompleta::colocarRespawn});
    t.registrar(
        kEscudeiro,
        {.modelo = modelo(p.escudeiro), .colocar = Escudeiro::colocar, .textos = [] {
             return TextosBoss{telas::texto("arenas", "dicaEscudeiro"), telas::texto("arenas", "nomeEscudeiro")};
         }});
    t.registrar(kPowerUpEscudeiro, {.semModelo = true, .colocar = Escudeiro::colocarPowerUp});
}

// Runs while the stage is being assembled, so the PartesBoss record must be available by then.
// Each new controller gets its own filled tiposBoss.
Labirinto& criarLabirintoBoss(engine::GameObject& o) {
    const PartesBoss& p = *engine::Engine::current().assets().shared<PartesBoss>(kPartesBoss);
    auto& lab = o.addComponent<LabirintoBoss>();
    lab.spawn = modelo(p.spawn);
    registrarTiposBoss(lab.tiposBoss, p);
    return lab;
}

} // namespace

void registrarBoss(engine::TemplateLibrary& t) {
    t.registerKind("Bomberman", Enemy::construir<Bomberman>);
    t.registerKind("Escudeiro", Enemy::construir<Escudeiro>);
    t.registerKind("CabecaCobra", Enemy::construir<CabecaCobra>);
    t.registerKind("CorpoCobra", Enemy::construir<CorpoCobra>);
    registrarControladorEstagio("LabirintoBoss", criarLabirintoBoss);
}

// If the record names another kind of controller, the cast gives null and the scene stays as
// montarCenaEstagio built it, without the glide.
void construirCenaBoss(engine::Scene& scene) {
    auto& assets = engine::Engine::current().assets();
    PartesCenaEstagio partes = montarCenaEstagio(scene, *assets.shared<DefinicaoCenaEstagio>(kRegistroCenaBoss));
    auto* lab = dynamic_cast<LabirintoBoss*>(partes.labirinto);
    if (!lab || !partes.heroi) return;
    // The arena's opening is shown bare: the HUD appears when the hero is released.
    if (partes.hud) partes.hud->mostrarSuperficie(false);
    // The name must match the one montarCenaEstagio gives the camera it creates under the hero.
    engine::GameObject* camera = partes.heroi->findChild("Main Camera");
    if (!camera) return;
    auto& glide = camera->addComponent<MovimentoCamera>();
    glide.player = partes.heroi->self();
    glide.model = engine::Ref<DonoMovimentoCamera>(engine::refOf(lab));
    lab->cameraPrincipal = camera->self();
}

} // namespace app
