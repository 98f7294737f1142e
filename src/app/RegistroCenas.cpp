#include "app/RegistroCenas.h"
#include "app/CenaBoss.h"
#include "app/CenaEstagio.h"
#include "app/CenaTelas.h"
#include "app/CenaTutorial.h"
#include "app/ShowcaseScene.h"
#include "core/Cenas.h"
#include "core/Preferencias.h"
#include "engine/ContentError.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/Ui.h"
#include "ui/HudLayout.h"
#include <utility>

namespace app {

namespace {

std::string gFalhaConstrucao;

// The menu is where a refused scene leads, so its own fault still ends the program.
// Without the game's hook to tell it (a test building scenes), the fault is thrown.
engine::SceneManager::Builder protegida(engine::SceneManager& gerente, engine::SceneManager::Builder construir) {
    return [&gerente, construir = std::move(construir)](engine::Scene& cena) {
        gFalhaConstrucao.clear();
        try {
            construir(cena);
        } catch (const engine::ContentError& e) {
            if (!gerente.onLoaded) throw;
            gFalhaConstrucao = e.what();
        }
    };
}

// Every scene is laid out for the player's text size as it is when it opens.
engine::SceneManager::Builder comTamanhoTexto(engine::SceneManager::Builder construir) {
    return [construir = std::move(construir)](engine::Scene& cena) {
        engine::setTextScale(float(pref::tamanhoTexto()) / 100.0f);
        construir(cena);
    };
}

struct Protegidas {
    engine::SceneManager& scenes;
    void add(int numero, const std::string& caminho, engine::SceneManager::Builder construir) {
        construir = comTamanhoTexto(std::move(construir));
        scenes.add(numero, caminho,
                   numero == cenas::kMenu ? std::move(construir) : protegida(scenes, std::move(construir)));
    }
};

} // namespace

void aoGirarTela() {
    auto& e = engine::Engine::current();
    const int c = e.scenes().current();
    for (int tela : {cenas::kMenu, cenas::kLoja, cenas::kSelecaoFases, cenas::kRegistroMortes, cenas::kCreditos})
        if (c == tela && !e.scenes().pending()) e.scenes().load(c);
    arrumarHud(e.scene(), engine::canvasPortrait());
}

std::string tomarFalhaConstrucao() { return std::exchange(gFalhaConstrucao, {}); }

void registrarCenas(engine::SceneManager& gerente) {
    Protegidas scenes{gerente};
    scenes.add(cenas::kSplash, "Scenes/Splash", construirCenaSplash);
    scenes.add(cenas::kEstagio, "Scenes/Labirinto", construirCenaEstagio);
    scenes.add(cenas::kBoss, "Scenes/LabirintoBoss", construirCenaBoss);
    scenes.add(cenas::kGameOver, "Scenes/GameOver", construirCenaGameOver);
    scenes.add(cenas::kLoading, cenas::kCaminhoLoading, construirCenaLoading);
    scenes.add(cenas::kHistoria, "Scenes/Historia", construirCenaHistoria);
    scenes.add(cenas::kLoja, "Scenes/Loja", construirCenaLoja);
    scenes.add(cenas::kSelecaoFases, "Scenes/SelecaoFases", construirCenaSelecaoFases);
    scenes.add(cenas::kMenu, "Scenes/Menu", construirCenaMenu);
    scenes.add(cenas::kCreditosFinais, "Scenes/CreditosFinais", construirCenaCreditosFinais);
    scenes.add(cenas::kCreditos, "Scenes/Creditos", construirCenaCreditos);
    scenes.add(cenas::kRegistroMortes, "Scenes/RegistroMortes", construirCenaRegistroMortes);
    scenes.add(kCenaVitrine, "Scenes/Showcase", buildShowcaseScene);
    scenes.add(cenas::kTutorial, "Scenes/Tutorial", construirCenaTutorial);
    // A number the game does not have goes to the main menu, else to the stage.
    gerente.setFallbacks({cenas::kMenu, cenas::kEstagio, kCenaInicial});
}

} // namespace app
