#pragma once
#include "engine/Math.h"
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class Key : uint8_t { Up, Down, Left, Right, Space, Escape, Enter, Tab, Backspace, F11, Count };

struct Touch {
    enum class Phase : uint8_t { Began, Moved, Stationary, Ended, Canceled };
    int64_t id = 0;
    Phase phase = Phase::Began;
    Vec2 position; // screen pixels, origin at the lower-left as touch screens report to games
};

// Everything the game may ask about input in one frame. Filled by the window, by a
// replay file, or directly by a test.
struct InputState {
    std::vector<Touch> touches;
    bool mouseDown = false; // left button went down this frame
    bool mouseUp = false;   // left button went up this frame
    bool mouseHeld = false;
    Vec2 mouse;               // screen pixels, origin at the lower-left
    uint32_t keysPressed = 0; // bit per Key, this frame only
    uint32_t keysHeld = 0;
    bool pointerOnUi = false; // the pointer or a touch went to a UI button this frame
    bool focusLost = false;   // the window lost focus or the app went to the background

    bool pressed(Key k) const { return keysPressed & bit(k); }
    bool held(Key k) const { return keysHeld & bit(k); }
    void press(Key k) {
        keysPressed |= bit(k);
        keysHeld |= bit(k);
    }
    void release(Key k) { keysHeld &= ~bit(k); }
    static constexpr uint32_t bit(Key k) { return 1u << static_cast<uint32_t>(k); }

    // Drops this frame's edges, keeping what is held.
    void endFrame();
};

// Which keyboard keys and gamepad buttons answer as each action (engine::Key). The
// window turns every key and button event into actions through this one table, so
// a remapped key serves every screen and the hero alike. Keys are SDL keycodes,
// buttons SDL game-controller buttons, both kept as plain ints (that is how the
// settings store them). Each action has one key (Enter also the keypad's until it
// is remapped) and at most one button; F11 toggles fullscreen wherever it sits.
class InputMap {
public:
    static constexpr int kNone = -1;
    InputMap() { reset(); }

    // How touches steer (accessibility options the game sets from its settings, and
    // a replay from its recording): taps on either half turn the hero, and the
    // percentage of the usual distance a swipe must cover (100 the usual, 200 half).
    bool sideTaps = false;
    int swipeSensitivity = 100;

    static std::vector<int32_t> defaultKeys(Key action);
    static int defaultButton(Key action);

    const std::vector<int32_t>& keys(Key action) const { return keys_[index(action)]; }
    int button(Key action) const { return buttons_[index(action)]; }
    void setKey(Key action, int32_t keycode) { keys_[index(action)] = {keycode}; }
    void setButton(Key action, int button) { buttons_[index(action)] = button; }
    // The usual keys and buttons (the touch options are left alone).
    void reset();

    // Names for the settings page: a key's as SDL prints it, a pad button's as pads
    // label it ("A", "Start", "LB", "D ↑"; empty for kNone); buttons run 0..buttonCount()-1.
    static std::string keyName(int32_t keycode);
    static std::string buttonName(int button);
    static int buttonCount();

    // The action a key or button belongs to, if any.
    std::optional<Key> actionOfKey(int32_t keycode) const;
    std::optional<Key> actionOfButton(int button) const;

    // Key and button events as the window reports them. While capturing, the next
    // key or button down is kept for takeCaptured() instead of acting, so a control
    // being remapped never also presses something.
    // keyDown returns the action it pressed (nothing while capturing).
    std::optional<Key> keyDown(InputState& in, int32_t keycode) const;
    void keyUp(InputState& in, int32_t keycode) const;
    void buttonDown(InputState& in, int button) const;
    void buttonUp(InputState& in, int button) const;

    struct Captured {
        bool isButton = false;
        int32_t code = 0;
    };
    void startCapture() { capturing_ = true, captured_.reset(); }
    void stopCapture() { capturing_ = false, captured_.reset(); }
    bool capturing() const { return capturing_; }
    std::optional<Captured> takeCaptured();

private:
    static size_t index(Key k) { return static_cast<size_t>(k); }
    std::array<std::vector<int32_t>, size_t(Key::Count)> keys_;
    std::array<int, size_t(Key::Count)> buttons_{};
    // Event handling is logically const; capture state is the one thing it records.
    mutable bool capturing_ = false;
    mutable std::optional<Captured> captured_;
};

} // namespace engine
