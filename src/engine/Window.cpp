#include "engine/Window.h"
#include "engine/PictureFit.h"
#include "engine/Renderer.h"
#include <SDL.h>
#include <cstdlib>
#include <stdexcept>
#include <string>
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

namespace engine {

namespace {
const char* kNoDisplay = "no display available; run with --headless to play without a window";

bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// Room the window's frame and title bar take beyond its drawing area.
constexpr int kFrameAllowance = 48;

// The largest picture the first display's free area holds, frame included;
// the asked size when the display cannot say.
void fitToDisplay(int& width, int& height) {
    SDL_Rect free{};
    if (SDL_GetDisplayUsableBounds(0, &free) != 0 || free.w <= 0 || free.h <= kFrameAllowance) return;
    PictureFit f = fitPicture(Renderer::kViewWidth, Renderer::kViewHeight, free.w, free.h - kFrameAllowance);
    if (f.scale <= 0) return;
    width = f.w;
    height = f.h;
}
// Mesa draws GL on the CPU when the X server offers no direct rendering (Xvfb, a
// remote display) or when asked to: SDL's own software renderer then draws the
// same picture faster and spares the start loading and compiling a GL driver.
bool glOnlyInSoftware() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    if (const char* v = std::getenv("LIBGL_ALWAYS_SOFTWARE"); v && *v && std::string(v) != "0") return true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string(driver) != "x11") return false;
    // Through SDL's own libX11, so the game needs no X headers or link of its own.
    using Open = void* (*)(const char*);
    using Query = int (*)(void*, const char*, int*, int*, int*);
    using Close = int (*)(void*);
    auto open = reinterpret_cast<Open>(dlsym(RTLD_DEFAULT, "XOpenDisplay"));
    auto query = reinterpret_cast<Query>(dlsym(RTLD_DEFAULT, "XQueryExtension"));
    auto close = reinterpret_cast<Close>(dlsym(RTLD_DEFAULT, "XCloseDisplay"));
    if (!open || !query || !close) return false;
    void* display = open(nullptr);
    if (!display) return false;
    int opcode = 0, event = 0, error = 0;
    const bool direct =
        query(display, "DRI3", &opcode, &event, &error) || query(display, "DRI2", &opcode, &event, &error);
    close(display);
    return !direct;
#else
    return false;
#endif
}
} // namespace

Window::Window(const std::string& title, int width, int height, bool fitDisplay) {
    const bool driverChosen = envSet("SDL_VIDEODRIVER");
#if defined(__linux__)
    // Without a display SDL would fall back to an invisible window; say so instead.
    if (!driverChosen && !envSet("DISPLAY") && !envSet("WAYLAND_DISPLAY")) throw std::runtime_error(kNoDisplay);
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0)
        throw std::runtime_error(std::string(kNoDisplay) + " (" + SDL_GetError() + ")");
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!driverChosen && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
        throw std::runtime_error(kNoDisplay);
    }
    if (fitDisplay) fitToDisplay(width, height);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
        throw std::runtime_error("cannot open a window (" + why + "); run with --headless to play without a window");
    }
    // In software the game paces its own frames: presenting does not wait.
    const auto inSoftware = [this] {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        presentWaits_ = false;
    };
    // A renderer named in SDL_RENDER_DRIVER is SDL's business.
    if (!envSet("SDL_RENDER_DRIVER") && glOnlyInSoftware()) {
        // Straight to the window, not through a GL texture.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        inSoftware();
    }
    if (!renderer_) {
        renderer_ = SDL_CreateRenderer(
            window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
        presentWaits_ = true;
    }
    if (!renderer_) inSoftware();
    if (!renderer_) {
        std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        throw std::runtime_error("cannot draw in a window (" + why + ")");
    }
#ifdef __EMSCRIPTEN__
    // The page's frame callback paces the loop, whatever draws.
    presentWaits_ = true;
#endif
    SDL_SetWindowMinimumSize(window_, 320, 180);
    // Black at once, as the bars are: the display's first picture costs most (the
    // server maps the window and sets its first image up), better here than in a frame.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) openController(i);
}

Window::~Window() {
    if (pad_) SDL_GameControllerClose(pad_);
    // The renderer belongs to the window, so it goes first, and the video subsystem goes after
    // both.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

// Expects a device index, not an instance id. If opening fails, pad_ stays null and a later device
// can still take the place.
void Window::openController(int index) {
    if (!pad_ && SDL_IsGameController(index)) pad_ = SDL_GameControllerOpen(index);
}

void Window::toggleFullscreen() {
    // The state is asked from SDL each time, so there is no flag of our own to fall out of step
    // with the window.
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::outputSize(int& w, int& h) const { SDL_GetRendererOutputSize(renderer_, &w, &h); }

float Window::pixelRatio() const {
    int points = 0, h = 0, pixels = 0;
    SDL_GetWindowSize(window_, &points, &h);
    outputSize(pixels, h);
    return points > 0 && pixels > 0 ? float(pixels) / float(points) : 1.0f;
}

uint32_t Window::pixelFormat() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0) return uint32_t(SDL_PIXELFORMAT_ARGB8888);
    // Drawing in software goes to the window's own surface; a GPU keeps its favourite first.
    if (info.flags & SDL_RENDERER_SOFTWARE) return SDL_GetWindowPixelFormat(window_);
    return info.num_texture_formats > 0 ? info.texture_formats[0] : uint32_t(SDL_PIXELFORMAT_ARGB8888);
}

int Window::refreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return 60;
    return mode.refresh_rate;
}

void Window::present() { SDL_RenderPresent(renderer_); }

bool Window::pollEvents(InputState& in, const InputMap& map) {
    int w = 0, h = 0, winW = 0, winH = 0;
    outputSize(w, h);
    SDL_GetWindowSize(window_, &winW, &winH);
    // Mouse events come in window points; the renderer may have more pixels (HiDPI).
    float kx = winW > 0 ? float(w) / winW : 1, ky = winH > 0 ? float(h) / winH : 1;
    auto screen = [&](float x, float y) { return Vec2{x * kx, float(h) - y * ky}; };
    bool open = true;
    // A hidden browser tab reports itself hidden; a page's start does too, on its
    // way to shown, so only a window still hidden after the events counts.
    bool sawHidden = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: open = false; break;
        case SDL_KEYDOWN:
            if (!e.key.repeat && map.keyDown(in, e.key.keysym.sym) == Key::F11) toggleFullscreen();
            break;
        case SDL_KEYUP: map.keyUp(in, e.key.keysym.sym); break;
        case SDL_MOUSEMOTION: in.mouse = screen(float(e.motion.x), float(e.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                in.mouse = screen(float(e.button.x), float(e.button.y));
                in.mouseDown = in.mouseHeld = true;
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) {
                in.mouse = screen(float(e.button.x), float(e.button.y));
                in.mouseUp = true;
                in.mouseHeld = false;
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            Vec2 p{e.tfinger.x * w, float(h) - e.tfinger.y * h};
            auto id = static_cast<int64_t>(e.tfinger.fingerId);
            Touch* t = nullptr;
            for (auto& x : in.touches)
                if (x.id == id) t = &x;
            if (e.type == SDL_FINGERDOWN) {
                in.touches.push_back({id, Touch::Phase::Began, p});
            } else if (t) {
                t->position = p;
                // A touch that began this frame keeps reporting Began until the next.
                if (e.type == SDL_FINGERUP) t->phase = Touch::Phase::Ended;
                else if (t->phase != Touch::Phase::Began) t->phase = Touch::Phase::Moved;
            }
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                in.focusLost = true;
            if (e.window.event == SDL_WINDOWEVENT_HIDDEN) sawHidden = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND: in.focusLost = true; break;
        case SDL_CONTROLLERDEVICEADDED: openController(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (pad_ && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_)) == e.cdevice.which) {
                SDL_GameControllerClose(pad_);
                pad_ = nullptr;
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN: map.buttonDown(in, e.cbutton.button); break;
        case SDL_CONTROLLERBUTTONUP: map.buttonUp(in, e.cbutton.button); break;
        case SDL_CONTROLLERAXISMOTION: {
            // The left stick steers like the arrows: an edge each time it leaves the dead
            // zone (not while a control is being remapped, which waits for a button).
            if (map.capturing()) break;
            const int dead = 16000;
            int v = e.caxis.value > dead ? 1 : e.caxis.value < -dead ? -1 : 0;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX && v != stickX_) {
                in.release(Key::Left);
                in.release(Key::Right);
                if (v) in.press(v > 0 ? Key::Right : Key::Left);
                stickX_ = v;
            } else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY && v != stickY_) {
                in.release(Key::Up);
                in.release(Key::Down);
                if (v) in.press(v > 0 ? Key::Down : Key::Up);
                stickY_ = v;
            }
            break;
        }
        default: break;
        }
    }
    if (sawHidden && (SDL_GetWindowFlags(window_) & SDL_WINDOW_HIDDEN)) in.focusLost = true;
    return open;
}

} // namespace engine
