#include "engine/Behaviour.h"
#include "engine/Scene.h"
#include <benchmark/benchmark.h>

using namespace engine;

namespace {
struct Idle : Behaviour {
    int ticks = 0;
    void update() override { ++ticks; }
};
} // namespace

// Frame overhead of the object layer: 1,000 objects with a frame step that does nothing.
static void BM_FrameWithIdleObjects(benchmark::State& state) {
    Clock clock;
    Scene scene(clock);
    for (int i = 0; i < state.range(0); ++i) scene.createObject("idle").addComponent<Idle>();
    for (auto _ : state) {
        clock.advance(Clock::kFixedStep);
        scene.step();
    }
}
BENCHMARK(BM_FrameWithIdleObjects)->Arg(1000);

// Frame overhead with 1,000 delayed calls waiting (none due).
static void BM_FrameWithPendingCalls(benchmark::State& state) {
    Clock clock;
    Scene scene(clock);
    auto& b = scene.createObject("caller").addComponent<Behaviour>();
    for (int i = 0; i < state.range(0); ++i) b.invoke("later", 1e9f, [] {});
    for (auto _ : state) {
        clock.advance(Clock::kFixedStep);
        scene.step();
    }
}
BENCHMARK(BM_FrameWithPendingCalls)->Arg(1000);

// 1,000 timed routines each waiting a little and looping.
static void BM_FrameWithRoutines(benchmark::State& state) {
    struct Looper : Behaviour {
        Routine loop() {
            for (;;) co_await wait(0.5f);
        }
    };
    Clock clock;
    Scene scene(clock);
    for (int i = 0; i < state.range(0); ++i) {
        auto& l = scene.createObject("r").addComponent<Looper>();
        l.startRoutine(l.loop());
    }
    for (auto _ : state) {
        clock.advance(Clock::kFixedStep);
        scene.step();
    }
}
BENCHMARK(BM_FrameWithRoutines)->Arg(1000);
