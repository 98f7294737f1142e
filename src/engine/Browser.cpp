#include "engine/Browser.h"
#include "engine/BrowserStorage.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

namespace {
std::function<std::string()>& stateDump() {
    static std::function<std::string()> dump;
    return dump;
}
std::function<std::string()>& pageTexts() {
    static std::function<std::string()> texts;
    return texts;
}

// Sums since the page last read them through labirinto_frame_stats.
struct FrameSums {
    long frames = 0, steps = 0;
    double stepMs = 0, drawMs = 0;
};
FrameSums g_sums;
std::string g_reply;

// What a hook hands the page: the JSON made by `make`, "{}" before there is one.
// Kept until the next hook call, so the page can read it.
const char* reply(const std::function<std::string()>& make) {
    g_reply = make ? make() : std::string("{}");
    return g_reply.c_str();
}

#ifdef __EMSCRIPTEN__
struct Loop {
    std::function<bool()> frame;
    std::function<int()> finish;
};

void frameCallback(void* arg) {
    auto& loop = *static_cast<Loop*>(arg);
    if (loop.frame()) return;
    emscripten_cancel_main_loop();
    const int code = loop.finish();
    EM_ASM(
        {
            if (Module.labirintoStopped) Module.labirintoStopped($0);
        },
        code);
}
#endif
} // namespace

bool Browser::active() {
#ifdef __EMSCRIPTEN__
    return true;
#else
    return false;
#endif
}

int Browser::runLoop(std::function<bool()> frame, std::function<int()> finish) {
#ifdef __EMSCRIPTEN__
    // Kept for the page's lifetime: nothing after the loop runs to free it.
    auto* loop = new Loop{std::move(frame), std::move(finish)};
    emscripten_set_main_loop_arg(frameCallback, loop, 0, 1);
    return 0;
#else
    while (frame()) {}
    return finish();
#endif
}

long Browser::persistRequests() { return BrowserStorage::requests(); }

void Browser::persist() { BrowserStorage::persist(); }

namespace {
// Hands a line to the page's hook of that name, when the page has one.
void tellPage(const char* hook, const std::string& line) {
#ifdef __EMSCRIPTEN__
    EM_ASM(
        {
            var f = Module[UTF8ToString($0)];
            if (f) f(UTF8ToString($1));
        },
        hook, line.c_str());
#else
    (void)hook;
    (void)line;
#endif
}
} // namespace

void Browser::refuse(const std::string& line) { tellPage("labirintoRefused", line); }

void Browser::fail(const std::string& line) { tellPage("labirintoFailed", line); }

void Browser::setStateDump(std::function<std::string()> dump) { stateDump() = std::move(dump); }
void Browser::setPageTexts(std::function<std::string()> texts) { pageTexts() = std::move(texts); }

void Browser::noteFrame(int steps, double stepMs, double drawMs) {
#ifdef __EMSCRIPTEN__
    static bool first = true;
    if (first)
        EM_ASM({
            if (Module.labirintoFirstFrame) Module.labirintoFirstFrame();
        });
    first = false;
#endif
    ++g_sums.frames;
    g_sums.steps += steps;
    g_sums.stepMs += stepMs;
    g_sums.drawMs += drawMs;
}

} // namespace engine

// The page's hooks, plain C so its script can call them by name.
extern "C" {

const char* labirinto_state_dump() { return engine::reply(engine::stateDump()); }

const char* labirinto_page_texts() { return engine::reply(engine::pageTexts()); }

// Frames, steps and milliseconds since the last call, as JSON; reading resets them.
const char* labirinto_frame_stats() {
    const auto& s = engine::g_sums;
    engine::g_reply = "{\"frames\":" + std::to_string(s.frames) + ",\"steps\":" + std::to_string(s.steps) +
                      ",\"stepMs\":" + std::to_string(s.stepMs) + ",\"drawMs\":" + std::to_string(s.drawMs) + "}";
    engine::g_sums = {};
    return engine::g_reply.c_str();
}

// The buttons a tap can reach now, by object name, in output pixels from the
// top-left: where the page's tests tap, whatever the picture's scale.
const char* labirinto_buttons() {
    nlohmann::json out = nlohmann::json::array();
    if (engine::Engine::exists()) {
        auto& eng = engine::Engine::current();
        int w = 0, h = 0;
        eng.outputSize(w, h);
        // Canvas units map to the screen by a scale and an offset.
        const engine::Vec2 c0 = eng.screenToCanvas({0, 0}), c1 = eng.screenToCanvas({float(w), float(h)});
        auto sx = [&](float x) { return (x - c0.x) / (c1.x - c0.x) * float(w); };
        auto sy = [&](float y) { return float(h) - (y - c0.y) / (c1.y - c0.y) * float(h); };
        for (engine::GameObject* o : eng.scene().objectsWith<engine::Button>()) {
            if (o->destroyed() || !o->activeInHierarchy()) continue;
            auto* b = o->getComponent<engine::Button>();
            auto* r = o->getComponent<engine::UiRect>();
            if (!b || !b->enabled || !b->interactable || !r) continue;
            const engine::Rect c = r->canvasRect();
            out.push_back({{"name", o->name},
                           {"x", sx(c.x)},
                           {"y", sy(c.y + c.h)},
                           {"w", sx(c.x + c.w) - sx(c.x)},
                           {"h", sy(c.y) - sy(c.y + c.h)}});
        }
        engine::g_reply = nlohmann::json{{"width", w}, {"height", h}, {"buttons", out}}.dump();
    } else {
        engine::g_reply = "{}";
    }
    return engine::g_reply.c_str();
}

// The world picture's place and what the UI of the last frame drew (labels with
// their font size, buttons), in output pixels from the top-left: the drawn sizes
// the page's tests hold to a phone's minimums. The first call starts the record,
// so the frames after it have one.
const char* labirinto_layout() {
    engine::Renderer::keepDrawn(true);
    if (!engine::Engine::exists()) return engine::reply({});
    int w = 0, h = 0;
    engine::Engine::current().outputSize(w, h);
    const auto vp = engine::Renderer::viewportFor(w, h);
    nlohmann::json drawn = nlohmann::json::array();
    for (const auto& d : engine::Renderer::lastDrawn())
        drawn.push_back({{"name", d.name},
                         {"text", d.text},
                         {"button", d.button},
                         {"x", d.x},
                         {"y", d.y},
                         {"w", d.w},
                         {"h", d.h},
                         {"px", d.px}});
    engine::g_reply = nlohmann::json{
        {"width", w},
        {"height", h},
        {"picture", {{"x", vp.x}, {"y", vp.y}, {"w", vp.w}, {"h", vp.h}}},
        {"drawn", drawn}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return engine::g_reply.c_str();
}
}
