#include "EstagioBench.h"
#include "app/CenaEstagio.h"
#include "app/Tipos.h"
#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/TemplateLibrary.h"
#include "player/Player.h"
#include "progress/DadosPartida.h"
#include "support/MotorTeste.h"
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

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

// The logic step of a real stage (the shipped stage 1, the hero kept alive) as a
// window runs it against the same step headless, in one run:
//  - BM_PassoEstagio/0: headless, steps back to back;
//  - BM_PassoEstagio/1: headless, each step followed by a draw and a wait to the end
//    of a 60 Hz frame, as a window's frame goes;
//  - BM_PassoJanela: in a window (skipped without a display; under Xvfb, say), through
//    runFrame, the step's own time only.
// The window costs the step nothing of its own: a step after a frame's wait runs on
// caches the wait let go cold (and other processes filled), window or not.
namespace {
struct EstagioReal : benchsupport::EstagioBench {
    std::filesystem::path dados;
    explicit EstagioReal(bool janela) {
        std::random_device rd;
        dados = std::filesystem::temp_directory_path() / ("labirinto-bench-" + std::to_string(rd()));
        auto cfg = testsupport::configuracaoTeste(dados, {}, 3, true);
        cfg.headless = !janela;
        cfg.audio = false;
        cfg.width = 1280;
        cfg.height = 720;
        construir(std::make_unique<engine::Engine>(cfg), 1);
    }
    ~EstagioReal() {
        eng.reset();
        std::error_code ec;
        std::filesystem::remove_all(dados, ec);
    }
};
} // namespace

static void BM_PassoEstagio(benchmark::State& state) {
    EstagioReal e(false);
    if (!e.heroi) return state.SkipWithError("the stage did not build");
    const bool comoJanela = state.range(0) != 0;
    using Relogio = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto inicio = Relogio::now();
        e.heroi->hpAtual = 1000;
        e.eng->step();
        const auto fim = Relogio::now();
        state.SetIterationTime(std::chrono::duration<double>(fim - inicio).count());
        if (comoJanela) {
            e.eng->render();
            std::this_thread::sleep_until(inicio + std::chrono::microseconds(16667));
        }
    }
}
BENCHMARK(BM_PassoEstagio)->Arg(0)->Arg(1)->Iterations(240)->UseManualTime()->Unit(benchmark::kMicrosecond);

static void BM_PassoJanela(benchmark::State& state) {
    std::unique_ptr<EstagioReal> e;
    try {
        e = std::make_unique<EstagioReal>(true);
    } catch (const std::exception& erro) {
        return state.SkipWithError(erro.what());
    }
    if (!e->heroi) return state.SkipWithError("the stage did not build");
    // SDL_VIDEODRIVER=dummy opens a window nobody shows: that is not the step in a window.
    if (const char* d = SDL_GetCurrentVideoDriver();
        !d || std::string_view(d) == "dummy" || std::string_view(d) == "offscreen")
        return state.SkipWithError("no display: run it under xvfb-run, without SDL_VIDEODRIVER");
    for (auto _ : state) {
        // Frames without a step (the display ran ahead of the game's clock) do not count.
        do {
            e->heroi->hpAtual = 1000;
            e->eng->runFrame();
        } while (e->eng->lastFrame().steps == 0);
        state.SetIterationTime(e->eng->lastFrame().stepsMs / 1000.0 / e->eng->lastFrame().steps);
    }
}
BENCHMARK(BM_PassoJanela)->Iterations(240)->UseManualTime()->Unit(benchmark::kMicrosecond);
