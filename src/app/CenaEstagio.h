#pragma once

namespace engine {
class Scene;
}

namespace app {

// The normal stage (scene 1): the stage controller first, so its start runs
// before the hero's, then the HUD, then the hero with the camera on him.
void construirCenaEstagio(engine::Scene& scene);

} // namespace app
