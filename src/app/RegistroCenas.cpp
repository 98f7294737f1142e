#include "app/RegistroCenas.h"
#include "app/CenaEstagio.h"
#include "app/ShowcaseScene.h"
#include "engine/SceneManager.h"

namespace app {

void registrarCenas(engine::SceneManager& scenes) {
    scenes.add(kCenaVitrine, "Scenes/Showcase", buildShowcaseScene);
    scenes.add(1, "Scenes/Labirinto", construirCenaEstagio);
    // Until the splash exists the game opens on the showcase.
    scenes.add(kCenaInicial, "Scenes/Splash", buildShowcaseScene);
    // A number the game does not have goes to the main menu, else to the stage.
    scenes.setFallbacks({10, 1, kCenaInicial});
}

} // namespace app
