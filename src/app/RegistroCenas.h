#pragma once

#include "core/Cenas.h"

namespace engine {
class SceneManager;
}

namespace app {

// Scene numbers the game uses. The splash opens the game.
constexpr int kCenaInicial = cenas::kSplash;
constexpr int kCenaVitrine = cenas::kVitrine;

void registrarCenas(engine::SceneManager& scenes);

} // namespace app
