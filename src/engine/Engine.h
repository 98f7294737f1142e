#pragma once
// Only what the members held by value need; a user of a subsystem reached through
// Engine::current() includes that subsystem's header itself.
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/SceneManager.h"
#include "engine/SpriteStore.h"
#include "engine/Time.h"
#include "engine/UiSystem.h"
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

class AssetStore;
class Audio;
class FontCache;
class FrameTimes;
class PlatformServices;
class Renderer;
class Scene;
class Settings;
class TemplateLibrary;
class Window;

struct EngineConfig {
    bool headless = false;
    std::filesystem::path content; // the shipped content folder
    std::filesystem::path overlay; // players' own records, laid over it
    std::filesystem::path dataDir;
    std::optional<uint64_t> seed;     // else from the clock
    int width = 1280, height = 720;   // window, or the offscreen picture headless
    bool fitDisplay = false;          // window: the largest picture the display holds instead
    float pixelRatio = 0;             // output pixels per CSS pixel; 0: as the platform says
    bool audio = true;                // ignored headless (always silent)
    bool loadArt = true;              // sprites and sounds (tests may skip them)
    std::filesystem::path frameTimes; // when set, a line per frame (per step headless) of where its time went
};

// The platform layer as one object: clock, scene and its manager, input, assets,
// settings, audio, sprites, services, and a window or an offscreen surface.
// One exists at a time; game code reaches it through Engine::current().
class Engine {
public:
    // Throws ContentError for bad content, std::runtime_error for anything else
    // (no display, unwritable data folder), each with one line to show.
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    // One fixed step of the game with the current input snapshot.
    void step();
    // Window mode: events, as many fixed steps as real time asks (capped), one
    // draw. Returns false once the player closed the window.
    bool runFrame();
    // Draws the current state (offscreen when headless).
    void render();
    // What the last runFrame in a window did: its fixed steps and the milliseconds they took.
    struct FrameCost {
        int steps = 0;
        double stepsMs = 0;
    };
    const FrameCost& lastFrame() const { return lastFrame_; }
    bool screenshot(const std::filesystem::path& file, std::string* error);
    // Draws the current state and reads it back: RGBA rows, top first (for
    // measuring pictures headless). False when the picture cannot be read.
    bool readPixels(std::vector<uint8_t>& rgba, int& w, int& h);

    // Screen pixels (lower-left origin) to canvas units, for the current output size.
    Vec2 screenToCanvas(Vec2 screen) const;
    Vec2 canvasToScreen(Vec2 canvas) const;
    void outputSize(int& w, int& h) const;
    // Output pixels per CSS pixel (point): the configured one, else the window's.
    float pixelRatio() const;
    // Headless: the offscreen picture takes a new size (a turned phone, in tests).
    void setHeadlessSize(int w, int h);
    // CSS pixels (points) a canvas unit takes on the output now.
    float cssPerCanvasUnit() const;
    // Canvas units that `css` CSS pixels take now: the least drawn button side
    // and text height of a layout for this screen.
    float canvasUnitsForCss(float css) const;

    Clock& clock() { return clock_; }
    Scene& scene() { return *scene_; }
    SceneManager& scenes() { return scenes_; }
    InputState& input() { return input_; }
    InputMap& inputMap() { return inputMap_; }
    AssetStore& assets() { return *assets_; }
    Settings& settings() { return *settings_; }
    Audio& audio() { return *audio_; }
    SpriteStore& sprites() { return sprites_; }
    TemplateLibrary& templates() { return *templates_; }
    PlatformServices& services() { return *services_; }
    UiSystem& ui() { return ui_; }
    const EngineConfig& config() const { return config_; }
    const std::filesystem::path& dataFolder() const { return config_.dataDir; }
    bool headless() const { return config_.headless; }

    // Called before each step with the input about to be used (replays feed it
    // here, recordings read it here).
    std::function<void(InputState&)> beforeStep;

    // Called when the output turns between wide and tall (a phone turned, a window
    // dragged to a new shape), after the canvas took the new shape: the screens
    // laid out for the other way are built again.
    std::function<void()> onTurn;

    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

private:
    void ensureOffscreen();
    void followOutputShape(); // the canvas takes the output's shape

    EngineConfig config_;
    Clock clock_;
    std::unique_ptr<Scene> scene_;
    SceneManager scenes_;
    InputState input_;
    InputMap inputMap_;
    std::unique_ptr<AssetStore> assets_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<TemplateLibrary> templates_;
    std::unique_ptr<Audio> audio_;
    SpriteStore sprites_;
    std::unique_ptr<FontCache> fonts_;
    std::unique_ptr<PlatformServices> services_;
    UiSystem ui_;
    std::unique_ptr<Window> window_;
    SDL_Surface* offscreen_ = nullptr;
    struct SDL_Renderer* offscreenRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<FrameTimes> frameTimes_;
    FrameCost lastFrame_;
    std::chrono::steady_clock::time_point nextFrame_{}; // a paced window's next frame turn
    uint64_t lastCounter_ = 0;
    double accumulator_ = 0;
    bool quit_ = false;
};

} // namespace engine
