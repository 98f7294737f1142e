#include "app/CenaEstagio.h"
#include "board/Labirinto.h"
#include "engine/Engine.h"
#include "engine/SpriteRenderer.h"
#include "stage/Celula.h"
#include "ui/Hud.h"
#include "ui/HudFase.h"
#include "ui/HudLayout.h"
#include "ui/PainelAnima.h"
#include "ui/TrilhasMusica.h"

namespace app {

void construirCenaEstagio(engine::Scene& scene) {
    auto& templates = engine::Engine::current().templates();
    auto t = [&](const char* path) { return &templates.get(path); };

    engine::GameObject& controlador = scene.createObject("Labirinto");
    Labirinto& lab = controlador.addComponent<Labirinto>();
    lab.chao = t("Templates/Chao");
    lab.golem = t("Templates/Golem");
    lab.scaly = t("Templates/Scaly");
    lab.balzur = t("Templates/Balzur");
    lab.slime = t("Templates/Slime");
    lab.spherid = t("Templates/Spherid");
    lab.ovoSpherid = t("Templates/OvoSpherid");
    lab.paredeFalsa = t("Templates/ParedeFalsa");
    lab.moeda = t("Templates/Moeda");
    lab.chave = t("Templates/Chave");
    lab.porta = t("Templates/Porta");
    lab.powerUp = t("Templates/PowerUp");
    lab.efeitoCura = t("Templates/EfeitoCura");
    lab.efeitoMoeda = t("Templates/EfeitoMoeda");
    lab.efeitoChave = t("Templates/EfeitoChave");
    lab.efeitoPowerUp = t("Templates/EfeitoPowerUp");
    lab.efeitoMiss = t("Templates/EfeitoMiss");

    Hud& hud = construirHud(scene);
    lab.hud = &hud;
    lab.hudFase = &construirHudFase(scene);

    lab.painelAnima = construirPainelAnima(scene, lab).self();
    trilhas::colocarMusicaDoEstagio(scene);

    engine::GameObject& heroi = scene.instantiate(*t("Templates/Player"), {coordenadaMundo(1), coordenadaMundo(1)});
    engine::GameObject& camera = scene.createObject("Main Camera", &heroi);
    camera.addComponent<engine::Camera>().background = engine::Color::hex(0x0b0a12);
}

} // namespace app
