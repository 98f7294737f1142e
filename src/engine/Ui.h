#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include <functional>
#include <string>

namespace engine {

// The UI canvas is 1920 x 1080 reference units with its origin at the centre and
// y upwards, scaled to the window. Elements are components of objects that carry
// a UiRect; a child's rect is placed relative to its parent's centre.
constexpr float kCanvasWidth = 1920.0f;
constexpr float kCanvasHeight = 1080.0f;

class UiRect : public Component {
public:
    UiRect() = default;
    UiRect(Vec2 pos, Vec2 sz) : position(pos), size(sz) {}
    Vec2 position; // centre, relative to the parent rect's centre
    Vec2 size{100, 100};
    Vec2 canvasCentre() const;
    Rect canvasRect() const;
};

// A picture (one sprite frame, scaled to the rect with crisp pixels) or, without a
// sprite, a filled panel with an optional border.
class Image : public Component {
public:
    std::string sprite;
    int frame = 0;
    Color color = Color::white();
    Color borderColor = Color::clear();
    float borderWidth = 0; // canvas units
    bool preserveAspect = true;
};

class Label : public Component {
public:
    enum class Align { Left, Center, Right };
    enum class Font { Body, Title };
    Label() = default;
    explicit Label(std::string t, float sz = 48) : text(std::move(t)), size(sz) {}
    std::string text; // UTF-8
    float size = 48;  // line height in canvas units
    Color color = Color::white();
    Color shadow = Color::clear();
    Align align = Align::Center;
    Font font = Font::Body;
    bool wrap = true; // wrap to the rect's width
};

// A button: clicked by pointer or touch released over it, or by Enter/Space while it
// has the keyboard focus; a pointer press on it gives it the focus. Hidden objects' buttons are neither drawn nor
// reachable.
class Button : public Component {
public:
    std::function<void()> onClick;
    bool interactable = true;
    // Reached by Tab and the arrow keys; off for in-game buttons that have a key of
    // their own (the pause button answers to Escape instead).
    bool navigable = true;
    // Space presses it like Enter; off where Space has a meaning of its own (on the
    // stage's pause panel Space resumes, whichever button has the focus).
    bool spacePresses = true;
    // Takes the keyboard focus whenever nothing has it, so a panel that opens by
    // itself answers to Enter at once.
    bool autoFocus = false;
    bool focused() const { return focused_; }
    bool pressed() const { return pressed_; }
    bool hovered() const { return hovered_; }

private:
    friend class UiSystem;
    bool focused_ = false, pressed_ = false, hovered_ = false;
    int64_t touchId_ = -1;
};

} // namespace engine
