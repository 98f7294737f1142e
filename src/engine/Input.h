#pragma once
#include "engine/Math.h"
#include <cstdint>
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

} // namespace engine
