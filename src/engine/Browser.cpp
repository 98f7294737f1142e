#include "engine/Browser.h"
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

// Sums since the page last read them through labirinto_frame_stats.
struct FrameSums {
    long frames = 0, steps = 0;
    double stepMs = 0, drawMs = 0;
};
FrameSums g_sums;
std::string g_reply;

#ifdef __EMSCRIPTEN__
void frameCallback(void* arg) {
    auto& frame = *static_cast<std::function<bool()>*>(arg);
    if (!frame()) {
        emscripten_cancel_main_loop();
        EM_ASM({ if (Module.labirintoStopped) Module.labirintoStopped(); });
    }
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

void Browser::runLoop(std::function<bool()> frame) {
#ifdef __EMSCRIPTEN__
    // Kept alive for the page's lifetime: the loop below never returns to free it.
    auto* kept = new std::function<bool()>(std::move(frame));
    emscripten_set_main_loop_arg(frameCallback, kept, 0, 1);
#else
    while (frame()) {
    }
#endif
}

void Browser::persist() {
#ifdef __EMSCRIPTEN__
    EM_ASM({ if (Module.labirintoPersist) Module.labirintoPersist(); });
#endif
}

void Browser::setStateDump(std::function<std::string()> dump) { stateDump() = std::move(dump); }

void Browser::noteFrame(int steps, double stepMs, double drawMs) {
#ifdef __EMSCRIPTEN__
    static bool first = true;
    if (first) EM_ASM({ if (Module.labirintoFirstFrame) Module.labirintoFirstFrame(); });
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

const char* labirinto_state_dump() {
    auto& dump = engine::stateDump();
    engine::g_reply = dump ? dump() : std::string("{}");
    return engine::g_reply.c_str();
}

// Frames, steps and milliseconds since the last call, as JSON; reading resets them.
const char* labirinto_frame_stats() {
    const auto& s = engine::g_sums;
    engine::g_reply = "{\"frames\":" + std::to_string(s.frames) + ",\"steps\":" + std::to_string(s.steps) +
                      ",\"stepMs\":" + std::to_string(s.stepMs) + ",\"drawMs\":" + std::to_string(s.drawMs) + "}";
    engine::g_sums = {};
    return engine::g_reply.c_str();
}
}
