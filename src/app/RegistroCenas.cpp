/*
 * Ties scene numbers to their paths and to the functions that build them, then names the scenes to
 * fall back on. The builders are handed over as functions and not called, so registering builds no
 * scene.
 */
#include "app/RegistroCenas.h"
#include "app/CenaBoss.h"
#include "app/CenaEstagio.h"
#include "app/CenaTelas.h"
#include "app/CenaTutorial.h"
#include "app/ShowcaseScene.h"
#include "core/Cenas.h"
#include "engine/SceneManager.h"

namespace app {

void registrarCenas(engine::SceneManager& scenes) {
    scenes.add(cenas::kSplash, "Scenes/Splash", construirCenaSplash);
    scenes.add(cenas::kEstagio, "Scenes/Labirinto", construirCenaEstagio);
    scenes.add(cenas::kBoss, "Scenes/LabirintoBoss", construirCenaBoss);
    scenes.add(cenas::kGameOver, "Scenes/GameOver", construirCenaGameOver);
    // The path comes from a constant in core/Cenas.h, unlike the literals around it, so a change
    // of path belongs there.
    scenes.add(cenas::kLoading, cenas::kCaminhoLoading, construirCenaLoading);
    scenes.add(cenas::kHistoria, "Scenes/Historia", construirCenaHistoria);
    scenes.add(cenas::kLoja, "Scenes/Loja", construirCenaLoja);
    scenes.add(cenas::kSelecaoFases, "Scenes/SelecaoFases", construirCenaSelecaoFases);
    scenes.add(cenas::kMenu, "Scenes/Menu", construirCenaMenu);
    scenes.add(cenas::kCreditosFinais, "Scenes/CreditosFinais", construirCenaCreditosFinais);
    scenes.add(cenas::kCreditos, "Scenes/Creditos", construirCenaCreditos);
    scenes.add(cenas::kRegistroMortes, "Scenes/RegistroMortes", construirCenaRegistroMortes);
    // kCenaVitrine is cenas::kVitrine under a local name, so its number must stay distinct from
    // the others in that same list.
    scenes.add(kCenaVitrine, "Scenes/Showcase", buildShowcaseScene);
    scenes.add(cenas::kTutorial, "Scenes/Tutorial", construirCenaTutorial);
    // A number the game does not have goes to the main menu, else to the stage.
    scenes.setFallbacks({cenas::kMenu, cenas::kEstagio, kCenaInicial});
}

} // namespace app
