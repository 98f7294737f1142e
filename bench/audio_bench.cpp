// Render cost of the game's audio: every effect is synthesised at start (all of them
// together should stay well under 50 ms) and each track on first use (well under
// 100 ms each), in a release build.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Synth.h"
#include "engine/Tracker.h"

namespace {

namespace fs = std::filesystem;

// A missing folder gives an empty list, so nothing is registered for it. Files in subfolders are
// not looked at.
std::vector<fs::path> recordsIn(const char* folder) {
    std::vector<fs::path> out;
    const fs::path dir = fs::path(LABIRINTO_SOURCE_CONTENT) / folder;
    if (fs::is_directory(dir)) {
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".json") out.push_back(e.path());
    }
    // directory_iterator visits entries in no specified order; sorting keeps the benchmarks in the
    // same order from run to run.
    std::sort(out.begin(), out.end());
    return out;
}

nlohmann::json readJson(const fs::path& p) {
    std::ifstream in(p);
    // Without this check the parser would report empty input and say nothing of which file was at
    // fault.
    if (!in) throw std::runtime_error(p.string() + ": cannot open");
    return nlohmann::json::parse(in);
}

void effect(benchmark::State& state, const fs::path& file) {
    // Reading and parsing happen before the timing loop, so only the render is measured.
    const engine::SoundEffect fx = engine::SoundEffect::fromJson(readJson(file), file.string());
    size_t samples = 0;
    for (auto _ : state) {
        auto out = engine::Synth::render(fx);
        samples = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    // Length of the rendered sound, not time spent: half of kSampleRate in samples gives 0.5.
    state.counters["seconds"] = static_cast<double>(samples) / engine::Synth::kSampleRate;
}

void allEffects(benchmark::State& state) {
    std::vector<engine::SoundEffect> all;
    for (const fs::path& p : recordsIn("sounds")) all.push_back(engine::SoundEffect::fromJson(readJson(p), p.string()));
    for (auto _ : state) {
        // One iteration renders the whole set, so the reported time is the total for the set, not
        // a mean per effect.
        for (const engine::SoundEffect& fx : all) {
            auto out = engine::Synth::render(fx);
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.counters["effects"] = static_cast<double>(all.size());
}

void track(benchmark::State& state, const fs::path& file) {
    const engine::MusicTrack t = engine::MusicTrack::fromJson(readJson(file), file.string());
    double seconds = 0.0;
    for (auto _ : state) {
        auto music = engine::Tracker::render(t);
        // Intro plus a single pass of the loop.
        seconds = static_cast<double>(music.intro.size() + music.loop.size()) / engine::Synth::kSampleRate;
        benchmark::DoNotOptimize(music.loop.data());
    }
    state.counters["seconds"] = seconds;
}

// Runs during static initialisation, before main, because the benchmark names come from the files
// on disk: x.json under sounds becomes Synth/x. The path travels along as the extra argument of
// effect or track.
const bool registered = [] {
    benchmark::RegisterBenchmark("Synth/all_effects", allEffects)->Unit(benchmark::kMillisecond);
    for (const fs::path& p : recordsIn("sounds"))
        benchmark::RegisterBenchmark(("Synth/" + p.stem().string()).c_str(), effect, p)->Unit(benchmark::kMicrosecond);
    for (const fs::path& p : recordsIn("music"))
        benchmark::RegisterBenchmark(("Tracker/" + p.stem().string()).c_str(), track, p)->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
