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

// The fault that stopped the last scene's build, once; empty when it was built.
std::string tomarFalhaConstrucao();

} // namespace app
