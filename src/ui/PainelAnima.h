#pragma once

namespace engine {
class GameObject;
class Scene;
} // namespace engine
class Labirinto;

// The revive panel: shown when the hero dies with an anima left. One control
// spends it and replays the stage, the other gives the run up.
engine::GameObject& construirPainelAnima(engine::Scene& scene, Labirinto& labirinto);
