#pragma once
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include <functional>
#include <vector>

namespace engine {

class Scene;
class Button;

// Routes pointer, touch and keyboard to the canvas buttons once a frame, before
// the game's own steps, and marks the pointer as taken when it lands on one.
class UiSystem {
public:
    using ToCanvas = std::function<Vec2(Vec2 screen)>;

    // The least side of a button's hit area, in canvas units: 48 CSS pixels on a
    // 844 × 390 phone held sideways, where a canvas unit is a third of a pixel.
    static constexpr float kMinHitSize = 144.0f;
    // A button's drawn rectangle grown about its centre to at least kMinHitSize
    // each way. A press inside any drawn rectangle goes to that button first.
    static Rect hitArea(const Rect& drawn);

    void update(Scene& scene, InputState& input, const ToCanvas& toCanvas);
    Button* focused() const { return focused_.get(); }
    void focus(Button* b);

private:
    std::vector<Button*> reachable(Scene& scene) const;
    Ref<Button> focused_;
};

} // namespace engine
