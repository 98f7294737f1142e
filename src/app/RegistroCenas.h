#pragma once

namespace engine {
class SceneManager;
}

namespace app {

// Scene numbers the game uses. The splash opens the game.
constexpr int kCenaInicial = 0;
constexpr int kCenaVitrine = 90;  // the platform showcase, kept for checking the layer

void registrarCenas(engine::SceneManager& scenes);

} // namespace app
