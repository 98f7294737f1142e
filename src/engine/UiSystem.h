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

    // The least side of a button's hit area, in canvas units, on any output: 48
    // pixels on an 844 × 390 picture, where a canvas unit is a third of a pixel.
    static constexpr float kMinHitSize = 144.0f;
    // A fingertip, in CSS pixels (points): no target is smaller on a phone.
    static constexpr float kFingerCss = 48.0f;
    // The least side on an outW × outH output with pixelRatio output pixels per CSS
    // pixel: a fingertip wherever the picture lands, never under kMinHitSize.
    static float minHitSideFor(int outW, int outH, float pixelRatio);
    // A button's drawn rectangle grown about its centre to at least minSide each
    // way. A press inside any drawn rectangle goes to that button first; one in
    // grown areas only, to the button drawn nearest.
    static Rect hitArea(const Rect& drawn, float minSide = kMinHitSize);
    void setMinHitSide(float side) { minHitSide_ = side; }
    float minHitSide() const { return minHitSide_; }

    void update(Scene& scene, InputState& input, const ToCanvas& toCanvas);
    Button* focused() const { return focused_.get(); }
    void focus(Button* b);

private:
    std::vector<Button*> reachable(Scene& scene) const;
    Ref<Button> focused_;
    float minHitSide_ = kMinHitSize;
};

} // namespace engine
