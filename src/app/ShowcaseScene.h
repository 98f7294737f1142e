#pragma once

namespace engine {
class Scene;
}

namespace app {

// A small scene that puts the platform layer on screen: a walking sprite on a
// tiled floor, text with accents in three languages, and a button with a sound.
void buildShowcaseScene(engine::Scene& scene);

} // namespace app
