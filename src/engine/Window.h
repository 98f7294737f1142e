#pragma once
#include "engine/Input.h"
#include <cstdint>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
typedef struct _SDL_GameController SDL_GameController;

namespace engine {

// The desktop window: resizable, F11 for fullscreen, events turned into the
// input snapshot (keys, mouse, touch, gamepad as arrows/Enter/Escape).
class Window {
public:
    // Throws std::runtime_error with one line when there is no display. With
    // fitDisplay the size is the largest picture the display's free area holds.
    Window(const std::string& title, int width, int height, bool fitDisplay = false);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Reads pending events into the snapshot, keys and buttons through the map;
    // false once the window was closed.
    bool pollEvents(InputState& input, const InputMap& map);
    void toggleFullscreen();
    void outputSize(int& w, int& h) const;
    // Output pixels per window point (CSS pixel in a page): 1, or more on a dense screen.
    float pixelRatio() const;
    SDL_Renderer* renderer() const { return renderer_; }
    // The pixel format pictures drawn for this window are best made in.
    uint32_t pixelFormat() const;
    // True when present() waits for the display; else the caller paces its frames.
    bool presentWaits() const { return presentWaits_; }
    // Frames a second the display shows (60 when it cannot say).
    int refreshRate() const;
    void present();

private:
    void openController(int index);
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_GameController* pad_ = nullptr;
    int stickX_ = 0, stickY_ = 0; // -1, 0, 1 after the dead zone
    bool presentWaits_ = true;
};

} // namespace engine
