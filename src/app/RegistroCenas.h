#pragma once

#include "core/Cenas.h"
#include <string>

namespace engine {
class SceneManager;
}

namespace app {

// Scene numbers the game uses. The splash opens the game.
constexpr int kCenaInicial = cenas::kSplash;
constexpr int kCenaVitrine = cenas::kVitrine;

// Every scene but the menu is built so that a record it cannot be built from is
// kept, not thrown out of the frame: the game then tells the player and goes to
// the menu (see Game::onSceneLoaded).
void registrarCenas(engine::SceneManager& scenes);

// What the game does when the screen turns between wide and tall (the engine's
// onTurn): a screen whose contents all come from the save is built again for its
// new shape; a stage keeps its state and moves its HUD; the game over (it closes
// the run as it opens) and the story keep theirs.
void aoGirarTela();

// The fault that stopped the last scene's build, once; empty when it was built.
std::string tomarFalhaConstrucao();

} // namespace app
