// Effects are synthesised on first use, not at start: what a clip plays for and
// which records are refused must be the same as when all were made up front.
#include "engine/Audio.h"
#include "engine/AssetStore.h"
#include "engine/ContentError.h"
#include "engine/Synth.h"
#include "engine/Tracker.h"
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

// Music is made on a thread of its own: the track asked for last is the one heard,
// with the very samples the tracker makes, and a track stopped while being made
// never starts.
TEST(Audio, MusicMadeAsideIsTheLastTrackAskedForWithItsOwnSamples) {
    AssetStore assets(LABIRINTO_SOURCE_CONTENT);
    Audio audio(true);
    if (!audio.hasDevice()) GTEST_SKIP() << "no audio device, not even SDL's dummy one";
    const auto faixas = assets.list("music");
    ASSERT_GE(faixas.size(), 2u);
    const std::string a = faixas[0].substr(std::string("music/").size());
    const std::string b = faixas[1].substr(std::string("music/").size());

    audio.playMusic(a, assets);
    audio.playMusic(b, assets);
    EXPECT_EQ(audio.music(), b);
    audio.finishMusic();
    auto tocando = audio.playingLoop();
    ASSERT_TRUE(tocando);
    EXPECT_EQ(*tocando, Tracker::render(assets.load<MusicTrack>("music/" + b)).loop);

    // Back to a track made before: it plays at once.
    audio.playMusic(a, assets);
    ASSERT_TRUE(audio.playingLoop());
    EXPECT_EQ(*audio.playingLoop(), Tracker::render(assets.load<MusicTrack>("music/" + a)).loop);

    audio.stopMusic();
    if (faixas.size() > 2) {
        audio.playMusic(faixas[2].substr(std::string("music/").size()), assets);
        audio.stopMusic();
        audio.finishMusic();
        audio.update(0.1f);
        EXPECT_FALSE(audio.playingLoop());
        EXPECT_TRUE(audio.music().empty());
    }
}
