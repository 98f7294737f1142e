#pragma once

namespace engine {
class Scene;
}

// A stage overlay in a sample state over a patch of floor, for looking at the
// layout: the title card for three seconds, boss hearts opening, and from four
// seconds on the pause panel.
void buildHudPreviewScene(engine::Scene& scene);
