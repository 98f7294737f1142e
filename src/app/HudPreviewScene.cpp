/*
 * Builds a patch of floor with wall pieces, lays the stage HUD over it and lets a small script
 * drive that HUD with fixed sample values. The script makes most calls at its start and leaves two
 * to timers: the boss's health drops at 3.5 seconds and the pause follows at 4.
 */
#include "app/HudPreviewScene.h"
#include "engine/Behaviour.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "progress/DadosPartida.h"
#include "ui/HudLayout.h"

namespace {

// Plays a few of the calls a stage makes, so every piece of the HUD shows.
class HudPreviewRoteiro : public engine::Behaviour {
public:
    // Both must be set before start runs, which uses them unchecked.
    Hud* hud = nullptr;
    HudFase* fase = nullptr;

    void start() override {
        fase->atualizarTextos("3", "Corredor das Raízes");
        hud->atualizarNomeFase("3");
        hud->modificarCoracoes(3);
        hud->modificarBarraAdrenalina(1);
        hud->defirnirStatusCentroEnergia(true);
        hud->valorMoedas(12);
        hud->coletarChave(2, 3);
        hud->criarCoracoesBoss(10);
        invoke("ferir", 3.5f, [this] { hud->modificarVidaBoss(7); });
        invoke("pausar", 4.0f, [this] { hud->btnPausa(); });
    }
};

} // namespace

void buildHudPreviewScene(engine::Scene& scene) {
    // This is the shared run data, so the sample values remain after the scene.
    DadosPartida& dados = DadosPartida::Instance();
    dados.hpPlayer = 4;
    dados.adrenalinaMaxima = 58;
    dados.quantidadeAnima = 2;

    engine::GameObject& cam = scene.createObject("Main Camera");
    cam.addComponent<engine::Camera>().background = engine::Color::hex(0x0b0a12);
    for (int x = -10; x <= 10; ++x)
        for (int y = -6; y <= 6; ++y) {
            engine::GameObject& t = scene.createObject("tile");
            t.transform.localPosition = engine::Vec2{float(x), float(y)} * 1.275f;
            // Walls stand in columns -8, -4, 0, 4 and 8, with gaps at rows -4, -1, 2 and 5.
            bool parede = (x + 40) % 4 == 0 && (y + 40) % 3 != 0;
            // Adding 6 keeps the floor index within 0 to 5: at (-10, -6) the remainder is -4,
            // giving 2.
            t.addComponent<engine::SpriteRenderer>(parede ? "wall_dungeon" : "floor_dungeon",
                                                   parede ? 15 : ((x * 7 + y * 13) % 6 + 6) % 6, -10);
        }

    Hud& hud = construirHud(scene);
    HudFase& fase = construirHudFase(scene);
    auto& roteiro = scene.createObject("Roteiro").addComponent<HudPreviewRoteiro>();
    roteiro.hud = &hud;
    roteiro.fase = &fase;
}
