// Effects are synthesised on first use, not at start: what a clip plays for and
// which records are refused must be the same as when all were made up front.
#include "engine/Audio.h"
#include "engine/AssetStore.h"
#include "engine/ContentError.h"
#include "engine/Synth.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>

using namespace engine;
namespace fs = std::filesystem;

TEST(Audio, EffectsMadeOnFirstUseLastWhatTheirSamplesLast) {
    AssetStore assets(LABIRINTO_SOURCE_CONTENT);
    Audio audio(false);
    audio.loadEffects(assets);
    const auto paths = assets.list("sounds");
    ASSERT_FALSE(paths.empty());
    for (const auto& path : paths) {
        const std::string name = path.substr(std::string("sounds/").size());
        SCOPED_TRACE(name);
        ASSERT_TRUE(audio.hasClip(name));
        const size_t samples = Synth::render(assets.load<SoundEffect>(path)).size();
        // Half of them are first played, half first asked for their length.
        uint64_t voz = 0;
        if ((&path - paths.data()) % 2) voz = audio.play(name);
        EXPECT_FLOAT_EQ(audio.clipLength(name), float(samples) / Synth::kSampleRate);
        if (!voz) voz = audio.play(name);
        EXPECT_TRUE(audio.isPlaying(voz));
        audio.update(float(samples) / Synth::kSampleRate + 0.01f);
        EXPECT_FALSE(audio.isPlaying(voz));
    }
    EXPECT_EQ(audio.play("no such sound"), 0u);
    EXPECT_EQ(audio.clipLength("no such sound"), 0.0f);
}

TEST(Audio, BadEffectRecordIsRefusedAtLoadNotAtFirstPlay) {
    std::random_device rd;
    const fs::path pasta = fs::temp_directory_path() / ("labirinto-audio-" + std::to_string(rd()));
    fs::create_directories(pasta / "sounds");
    std::ofstream(pasta / "sounds" / "ruim.json") << R"({ "wave": "square", "attack": -1 })";
    AssetStore assets(LABIRINTO_SOURCE_CONTENT, pasta);
    Audio audio(false);
    EXPECT_THROW(audio.loadEffects(assets), ContentError);
    std::error_code ec;
    fs::remove_all(pasta, ec);
}
