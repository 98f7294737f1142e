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

    // The least side of a button's hit area, in canvas units, on any output: 52
    // pixels on an 844 × 390 screen, where a canvas unit is 0.36 of a pixel.
    static constexpr float kMinHitSize = 144.0f;
    // A fingertip, in CSS pixels (points): no target is smaller on a phone.
    static constexpr float kFingerCss = 48.0f;
    // The least side of a drawn button, in CSS pixels, and of a text's line height.
    static constexpr float kButtonCss = 44.0f;
    static constexpr float kTextCss = 12.0f;
    // CSS pixels per canvas unit on an outW × outH output with pixelRatio output
    // pixels per CSS pixel.
    static float cssPerUnit(int outW, int outH, float pixelRatio);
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
