/*
 * Builds the subsystems, then drives them in fixed steps and draws the scene. In a window,
 * runFrame() polls events, turns the elapsed time into step() calls, renders once, presents and,
 * when needed, sleeps; headless it is a single step() and no drawing. step() passes one input
 * snapshot through beforeStep, the UI and the scene, then applies a scene change and updates
 * audio. The output size sets the canvas shape, which is shared beyond this object, and g_current
 * makes the finished engine reachable.
 */
#include "engine/Engine.h"
#include "engine/AssetStore.h"
#include "engine/Audio.h"
#include "engine/Browser.h"
#include "engine/DataFolder.h"
#include "engine/FontCache.h"
#include "engine/FrameTimes.h"
#include "engine/PlatformServices.h"
#include "engine/PngWriter.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/TemplateLibrary.h"
#include "engine/Ui.h"
#include "engine/Window.h"
#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace engine {

namespace {
Engine* g_current = nullptr;
}

Engine& Engine::current() {
    if (!g_current) throw std::logic_error("no engine running");
    return *g_current;
}
bool Engine::exists() { return g_current != nullptr; }

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    if (g_current) throw std::logic_error("only one engine at a time");
    if (!config_.frameTimes.empty()) frameTimes_ = std::make_unique<FrameTimes>(config_.frameTimes);
    scene_ = std::make_unique<Scene>(clock_);
    Random::shared().seed(config_.seed ? *config_.seed
                                       : uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    assets_ = std::make_unique<AssetStore>(config_.content, config_.overlay);
    templates_ = std::make_unique<TemplateLibrary>(*assets_, &sprites_);
    if (!config_.dataDir.empty()) {
        if (auto problem = DataFolder::prepare(config_.dataDir); !problem.empty()) throw std::runtime_error(problem);
        settings_ = std::make_unique<Settings>(config_.dataDir / "settings.json");
    } else {
        settings_ = std::make_unique<Settings>();
    }
    if (config_.loadArt) {
        std::error_code ec;
        if (std::filesystem::is_directory(config_.content / "sprites", ec)) sprites_.load(config_.content / "sprites");
        // A player's own sprites replace the shipped ones of the same name.
        if (!config_.overlay.empty() && std::filesystem::is_directory(config_.overlay / "sprites", ec))
            sprites_.load(config_.overlay / "sprites", true, config_.content / "sprites");
    }
    if (config_.headless) {
        services_ = std::make_unique<HeadlessServices>();
    } else {
        window_ = std::make_unique<Window>("Labirinto", config_.width, config_.height, config_.fitDisplay);
        services_ = std::make_unique<SdlServices>();
    }
    audio_ = std::make_unique<Audio>(!config_.headless && config_.audio);
    if (config_.loadArt) audio_->loadEffects(*assets_);
    fonts_ = std::make_unique<FontCache>();
    if (window_) renderer_ = std::make_unique<Renderer>(window_->renderer(), sprites_, *fonts_, window_->pixelFormat());
    // Set this late so that a throw above leaves no half-built engine behind current(); the
    // constructors above therefore cannot reach the engine through it.
    g_current = this;
    followOutputShape();
}

void Engine::followOutputShape() {
    int w, h;
    outputSize(w, h);
    const Vec2 before = canvasSize();
    const Vec2 now = canvasFor(w, h);
    setCanvasSize(now);
    // A square output counts as wide. `before` has to be read ahead of setCanvasSize(), and the
    // first call, from the constructor, finds onTurn empty and just sets the canvas.
    if ((before.y > before.x) != (now.y > now.x) && onTurn) onTurn();
}

Engine::~Engine() {
    // Objects go first: their components may still talk to audio and services.
    scene_.reset();
    // The renderer was given the fonts and the SDL renderer, so it goes before them; the SDL
    // renderer in turn goes before the surface it draws into.
    renderer_.reset();
    fonts_.reset();
    if (offscreenRenderer_) SDL_DestroyRenderer(offscreenRenderer_);
    if (offscreen_) SDL_FreeSurface(offscreen_);
    window_.reset();
    audio_.reset();
    g_current = nullptr;
    // Canvas size and text scale outlive the engine; without this the next one would start with
    // this one's values.
    setCanvasSize({kCanvasWidth, kCanvasHeight});
    setTextScale(1);
}

void Engine::outputSize(int& w, int& h) const {
    if (window_) window_->outputSize(w, h);
    else {
        w = config_.width;
        h = config_.height;
    }
}

float Engine::pixelRatio() const {
    if (config_.pixelRatio > 0) return config_.pixelRatio;
    return window_ ? window_->pixelRatio() : 1.0f;
}

Vec2 Engine::screenToCanvas(Vec2 screen) const {
    int w, h;
    outputSize(w, h);
    return Renderer::screenToCanvas(screen, w, h);
}

Vec2 Engine::canvasToScreen(Vec2 canvas) const {
    int w, h;
    outputSize(w, h);
    return Renderer::canvasToScreen(canvas, w, h);
}

void Engine::setHeadlessSize(int w, int h) {
    // config_ holds the headless output size, so changing it is enough for the next step or draw
    // to reshape the canvas; a window keeps its own size.
    if (window_ || w <= 0 || h <= 0 || (w == config_.width && h == config_.height)) return;
    config_.width = w;
    config_.height = h;
    // Made again at the new size by the next draw.
    renderer_.reset();
    if (offscreenRenderer_) SDL_DestroyRenderer(offscreenRenderer_);
    if (offscreen_) SDL_FreeSurface(offscreen_);
    offscreenRenderer_ = nullptr;
    offscreen_ = nullptr;
}

float Engine::cssPerCanvasUnit() const {
    int w, h;
    outputSize(w, h);
    return UiSystem::cssPerUnit(w, h, pixelRatio());
}

float Engine::canvasUnitsForCss(float css) const {
    const float k = cssPerCanvasUnit();
    // At 0.5 CSS pixels per unit, 44 CSS pixels take 88 units; with no usable scale the value
    // comes back unchanged.
    return k > 0 ? css / k : css;
}

void Engine::step() {
    // Headless, each step is a frame of the log; in a window runFrame writes it.
    const auto begin = frameTimes_ && !window_ ? FrameTimes::Clock::now() : FrameTimes::Clock::time_point{};
    // Ahead of everything that reads the input, so a replay's changes count for this very step.
    if (beforeStep) beforeStep(input_);
    clock_.advance(Clock::kFixedStep);
    followOutputShape();
    {
        int w, h;
        outputSize(w, h);
        ui_.setMinHitSide(UiSystem::minHitSideFor(w, h, pixelRatio()));
    }
    ui_.update(*scene_, input_, [this](Vec2 s) { return screenToCanvas(s); });
    scene_->step();
    // Dropped before apply() changes the scene, since the focus could belong to an object about to
    // go. The change itself waits until scene_->step() has returned, so it does not happen under
    // running components.
    if (scenes_.pending()) ui_.focus(nullptr);
    scenes_.apply(*scene_);
    audio_->update(Clock::kFixedStep);
    input_.endFrame();
    if (frameTimes_ && !window_) {
        const auto end = FrameTimes::Clock::now();
        // Polling, drawing and presenting have no time of their own here, so the repeated stamps
        // put the whole cost on the step.
        frameTimes_->frame(1, begin, begin, end, end, end, end);
    }
}

bool Engine::runFrame() {
    if (!window_) {
        step();
        return !quit_;
    }
    const auto begin = FrameTimes::Clock::now();
    if (!window_->pollEvents(input_, inputMap_)) return false;
    const auto events = FrameTimes::Clock::now();
    uint64_t now = SDL_GetPerformanceCounter();
    // The first frame has no earlier count, so its elapsed time is 0 and it draws without
    // stepping.
    if (lastCounter_ == 0) lastCounter_ = now;
    double elapsed = double(now - lastCounter_) / double(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    // Fixed steps whatever the display rate; after a stall, catch up a little only.
    accumulator_ += std::min(elapsed, 0.25);
    int steps = 0;
    // With 2.5 steps' worth of time, two run and the half stays for the next frame.
    while (accumulator_ >= Clock::kFixedStep && steps < 8) {
        step();
        accumulator_ -= Clock::kFixedStep;
        ++steps;
    }
    // At the cap the remainder is dropped; otherwise steps slower than real time would build up a
    // debt that keeps later frames at eight.
    if (steps == 8) accumulator_ = 0;
    const uint64_t stepped = SDL_GetPerformanceCounter();
    const auto steppedAt = FrameTimes::Clock::now();
    lastFrame_ = {steps, std::chrono::duration<double, std::milli>(steppedAt - events).count()};
    render();
    const auto drawn = FrameTimes::Clock::now();
    window_->present();
    const auto shown = FrameTimes::Clock::now();
    if (!window_->presentWaits()) {
        // No display to wait for: keep to its rate ourselves, from the last frame's turn
        // (a late frame starts the count again rather than hurrying the next ones).
        const auto period = std::chrono::nanoseconds(1'000'000'000 / window_->refreshRate());
        if (nextFrame_ == FrameTimes::Clock::time_point{}) nextFrame_ = begin;
        // With a turn at 100 ms and a period of 16, a picture shown at 110 waits until 116; one
        // shown at 120 moves the turn to 120 and does not wait.
        nextFrame_ = std::max(nextFrame_ + period, shown);
        std::this_thread::sleep_until(nextFrame_);
    }
    if (frameTimes_) frameTimes_->frame(steps, begin, events, steppedAt, drawn, shown, FrameTimes::Clock::now());
    const double msPerTick = 1000.0 / double(SDL_GetPerformanceFrequency());
    // The first time covers the steps, the second what follows them: drawing, presenting and any
    // pacing sleep.
    Browser::noteFrame(steps, double(stepped - now) * msPerTick,
                       double(SDL_GetPerformanceCounter() - stepped) * msPerTick);
    return !quit_;
}

void Engine::ensureOffscreen() {
    // Made at the first draw, so a headless run that does not draw has no surface or renderer.
    if (offscreenRenderer_) return;
    offscreen_ = SDL_CreateRGBSurfaceWithFormat(0, config_.width, config_.height, 32, Renderer::softwareFormat());
    if (!offscreen_) throw std::runtime_error(std::string("cannot make an offscreen picture: ") + SDL_GetError());
    offscreenRenderer_ = SDL_CreateSoftwareRenderer(offscreen_);
    if (!offscreenRenderer_) throw std::runtime_error(std::string("cannot draw offscreen: ") + SDL_GetError());
    renderer_ = std::make_unique<Renderer>(offscreenRenderer_, sprites_, *fonts_, offscreen_->format->format);
}

void Engine::render() {
    if (!window_) ensureOffscreen();
    // A draw can follow a resize without a step between, so the shape is checked here too; this
    // may call onTurn.
    followOutputShape();
    int w, h;
    outputSize(w, h);
    renderer_->draw(*scene_, w, h);
}

bool Engine::screenshot(const std::filesystem::path& file, std::string* error) {
    render();
    // Offscreen the picture is in memory already, red, green and blue first in each pixel.
    if (offscreen_ && (offscreen_->format->format == SDL_PIXELFORMAT_BGR888 ||
                       offscreen_->format->format == SDL_PIXELFORMAT_RGBA32)) {
        // SDL may still hold queued draw commands; the surface has the whole picture after the
        // flush.
        SDL_RenderFlush(offscreenRenderer_);
        return writePng(file, static_cast<const uint8_t*>(offscreen_->pixels), offscreen_->w, offscreen_->h,
                        offscreen_->pitch, error);
    }
    return renderer_->savePng(file, error);
}

bool Engine::readPixels(std::vector<uint8_t>& rgba, int& w, int& h) {
    render();
    if (SDL_GetRendererOutputSize(renderer_->sdl(), &w, &h) != 0 || w <= 0 || h <= 0) return false;
    rgba.resize(size_t(w) * size_t(h) * 4);
    return SDL_RenderReadPixels(renderer_->sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) == 0;
}

} // namespace engine
