#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include <functional>
#include <string>

namespace engine {

// The UI canvas has its origin at the centre and y upwards, scaled to the window.
// Its reference is 1920 x 1080 units (1080 x 1920 held upright); an output of
// another shape grows it along one side, so the picture fills the screen without
// bars. Elements are components of objects that carry a UiRect; a child's rect is
// placed relative to its parent's centre, or to a point of its edge (anchor).
constexpr float kCanvasWidth = 1920.0f;
constexpr float kCanvasHeight = 1080.0f;

// The canvas for an outW x outH output: the least size of the output's shape
// that holds the reference (upright when the output is taller than wide).
Vec2 canvasFor(int outW, int outH);
// The canvas the screens are laid out on now; the engine keeps it at its output's.
Vec2 canvasSize();
void setCanvasSize(Vec2 size);
// Taller than wide: the screens stack their content.
bool canvasPortrait();

// Lays out on the reference canvas while it lives (the parts of a layout written
// in reference units and anchored to an edge are built on it, then follow the
// real canvas).
class ReferenceCanvas {
public:
    explicit ReferenceCanvas(Vec2 reference = {kCanvasWidth, kCanvasHeight});
    ~ReferenceCanvas();
    ReferenceCanvas(const ReferenceCanvas&) = delete;
    ReferenceCanvas& operator=(const ReferenceCanvas&) = delete;

private:
    Vec2 saved_;
};

// The player's text size (1, 1.25 or 1.5): every label is drawn and measured at
// its size times this.
float textScale();
void setTextScale(float scale);

class UiRect : public Component {
public:
    UiRect() = default;
    UiRect(Vec2 pos, Vec2 sz) : position(pos), size(sz) {}
    Vec2 position; // centre, relative to the parent rect's anchor point
    Vec2 size{100, 100};
    // The parent's point the position starts from, in halves of its size (-1 left
    // or bottom edge, 1 right or top edge); the canvas is the parent of a root.
    Vec2 anchor{0, 0};
    // Parts of the parent's size added to the own size (1, 1: as large as the parent).
    Vec2 stretch{0, 0};
    // Covers the whole parent (the canvas for a root), whatever its shape.
    UiRect& fillParent() {
        size = {0, 0};
        stretch = {1, 1};
        return *this;
    }
    Vec2 canvasCentre() const;
    Rect canvasRect() const;
    Vec2 canvasSizeNow() const; // size with the stretch applied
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
    float size = 48;  // line height in canvas units, before the player's text size
    // The line height drawn: size times the player's text size.
    float drawnSize() const { return size * textScale(); }
    Color color = Color::white();
    Color shadow = Color::clear();
    Align align = Align::Center;
    Font font = Font::Body;
    bool wrap = true; // wrap to the rect's width
    // The text the size is fitted for when it is not `text` (a text that writes
    // itself out is fitted for its whole length, so its size never jumps).
    std::string fitText;

private:
    friend class Renderer;
    struct Fit {
        std::string text;
        int want = 0, base = 0, w = 0, h = 0, border = 0, px = 0;
    };
    mutable Fit fit_; // the last size fitted, kept until its inputs change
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
