/*
 * Checks the sound synthesiser from JSON record to samples: records are parsed into a SoundEffect,
 * rendered to 16-bit samples, and measured for length, loudness and pitch. Refusals are covered by
 * a table of bad records, where the error has to name both the source and the field. Most
 * rendering tests start from one simple tone and change only the fields they are about. Pitch is
 * measured by counting sign changes, so those tests use square waves, which cross zero twice per
 * cycle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ContentError.h"
#include "engine/Random.h"
#include "engine/Synth.h"

using engine::ContentError;
using engine::SoundEffect;
using engine::Synth;
using nlohmann::json;

namespace {

// File names without extension under the content's sounds folder. Only the names listed here are
// checked, so a new effect has to be added to be covered.
const char* const kShippedEffects[] = {
    "step",      "blow",      "hit_taken",   "hurt",          "death",       "miss",        "coin",      "key",
    "herb",      "powerup",   "level_up",    "door_knock",    "door_open",   "trap_spike",  "trap_web",  "falsewall",
    "acid",      "bomb_fuse", "bomb_blast",  "cry_scaly",     "cry_balzur",  "cry_golem",   "cry_slime", "cry_spherid",
    "egg_crack", "smoke",     "monster_hit", "monster_death", "chest_break", "vault_break", "menu_move", "menu_select",
    "purchase",  "refusal",   "victory",     "typewriter"};

// The smallest complete record: a 440 Hz square at half volume with the three durations given in
// seconds. Tests overwrite or add keys on the returned object before parsing it.
json tone(double attack, double sustain, double decay) {
    return {{"wave", "square"}, {"attack", attack},      {"sustain", sustain},
            {"decay", decay},   {"startFrequency", 440}, {"volume", 0.5}};
}

int peakOf(const std::vector<int16_t>& s) {
    int peak = 0;
    // Widened to int before taking the absolute value, since the magnitude of -32768 does not fit
    // in 16 bits.
    for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}

// Frequency of [from, to) by counting sign changes.
double measuredFrequency(const std::vector<int16_t>& s, size_t from, size_t to, int sampleRate) {
    // Two sign changes make one cycle: a 440 Hz square over one second changes sign about 880
    // times, and 880 / 2 / 1 s gives 440. Zero counts as positive. The result moves in steps of
    // half a cycle per window, so short windows are coarse.
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i) {
        if ((s[i - 1] < 0) != (s[i] < 0)) ++crossings;
    }
    // The cast keeps the division in floating point; as integers a window shorter than one second
    // would come out as zero.
    return crossings / 2.0 / (static_cast<double>(to - from) / sampleRate);
}

} // namespace

// One refused record: the label becomes the test's name, and the field is the full dotted path the
// message must quote, such as second.start.
struct BadEffect {
    const char* label;
    const char* record;
    const char* field; // expected in the message as field 'x'
};

class SynthBadRecord : public ::testing::TestWithParam<BadEffect> {};

TEST_P(SynthBadRecord, NamesFileAndField) {
    const BadEffect& c = GetParam();
    // Parsed outside the try block, so a slip in the test's own JSON is not mistaken for the
    // refusal being tested.
    const json j = json::parse(c.record);
    try {
        SoundEffect::fromJson(j, "sounds/broken.json");
        FAIL() << "accepted: " << c.record;
    } catch (const ContentError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("sounds/broken.json"), std::string::npos) << what;
        // Matches the name together with its quotes, so a message about second.wave does not pass
        // for one about wave.
        EXPECT_NE(what.find(std::string("field '") + c.field + "'"), std::string::npos) << what;
    }
}

// The valid fields without wave and without braces. Adjacent string literals are joined at compile
// time, so a case can put a wave before it and extra fields after it while everything else stays
// valid.
#define BASE R"("attack": 0, "sustain": 0.1, "decay": 0.1, "startFrequency": 440, "volume": 0.5)"
// Each case breaks one thing, so the field named is unambiguous. Two of them concern the total
// length: durations of 0 + 0 + 0 and of 4 + 4 + 4 = 12 s are both reported on decay. Unknown keys
// are refused, so a misspelling cannot pass unnoticed. Nested problems carry their path, down to
// the index in arpeggio.steps[1], and a second segment may not contain another one.
INSTANTIATE_TEST_SUITE_P(
    Fields, SynthBadRecord,
    ::testing::Values(
        BadEffect{"no wave", "{" BASE "}", "wave"}, BadEffect{"unknown wave", R"({"wave": "sine", )" BASE "}", "wave"},
        BadEffect{"no attack",
                  R"({"wave": "square", "sustain": 0.1, "decay": 0.1, "startFrequency": 440, "volume": 0.5})",
                  "attack"},
        BadEffect{
            "negative attack",
            R"({"wave": "square", "attack": -0.1, "sustain": 0.1, "decay": 0.1, "startFrequency": 440, "volume": 0.5})",
            "attack"},
        BadEffect{
            "text sustain",
            R"({"wave": "square", "attack": 0, "sustain": "long", "decay": 0.1, "startFrequency": 440, "volume": 0.5})",
            "sustain"},
        BadEffect{"lasts no time",
                  R"({"wave": "square", "attack": 0, "sustain": 0, "decay": 0, "startFrequency": 440, "volume": 0.5})",
                  "decay"},
        BadEffect{"too long",
                  R"({"wave": "square", "attack": 4, "sustain": 4, "decay": 4, "startFrequency": 440, "volume": 0.5})",
                  "decay"},
        BadEffect{
            "zero frequency",
            R"({"wave": "square", "attack": 0, "sustain": 0.1, "decay": 0.1, "startFrequency": 0, "volume": 0.5})",
            "startFrequency"},
        BadEffect{
            "tone above hearing",
            R"({"wave": "saw", "attack": 0, "sustain": 0.1, "decay": 0.1, "startFrequency": 30000, "volume": 0.5})",
            "startFrequency"},
        BadEffect{"end frequency not a number", R"({"wave": "square", )" BASE R"(, "endFrequency": null})",
                  "endFrequency"},
        BadEffect{
            "loud volume",
            R"({"wave": "square", "attack": 0, "sustain": 0.1, "decay": 0.1, "startFrequency": 440, "volume": 1.5})",
            "volume"},
        BadEffect{"full duty", R"({"wave": "square", )" BASE R"(, "duty": 1.0})", "duty"},
        BadEffect{"misspelt field", R"({"wave": "square", )" BASE R"(, "dutysweep": 0.5})", "dutysweep"},
        BadEffect{"empty arpeggio", R"({"wave": "square", )" BASE R"(, "arpeggio": {"steps": [], "stepTime": 0.05}})",
                  "arpeggio.steps"},
        BadEffect{"fractional step",
                  R"({"wave": "square", )" BASE R"(, "arpeggio": {"steps": [0, 3.5], "stepTime": 0.05}})",
                  "arpeggio.steps[1]"},
        BadEffect{"no step time", R"({"wave": "square", )" BASE R"(, "arpeggio": {"steps": [0, 7]}})",
                  "arpeggio.stepTime"},
        BadEffect{"second without wave", R"({"wave": "square", )" BASE R"(, "second": {)" BASE "}}", "second.wave"},
        BadEffect{"second starts before zero",
                  R"({"wave": "square", )" BASE R"(, "second": {"wave": "noise", )" BASE R"(, "start": -1}})",
                  "second.start"},
        BadEffect{"third segment",
                  R"({"wave": "square", )" BASE R"(, "second": {"wave": "noise", )" BASE R"(, "second": {}}})",
                  "second.second"},
        BadEffect{"second not an object", R"({"wave": "square", )" BASE R"(, "second": 3})", "second"}),
    [](const auto& caso) {
        // GoogleTest accepts only letters, digits and underscores here, so "no wave" becomes
        // no_wave. Labels must still differ after this replacement, because parameter names have
        // to be unique within the suite.
        std::string name = caso.param.label;
        for (char& ch : name) {
            // The cast matters because isalnum is undefined for negative char values.
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });
#undef BASE

TEST(Synth, RecordThatIsNotAnObjectIsRefused) {
    // The outermost value has no field to name, so only the exception type is checked.
    EXPECT_THROW(SoundEffect::fromJson(json::array({1, 2}), "sounds/x.json"), ContentError);
}

TEST(Synth, LengthIsAttackPlusSustainPlusDecay) {
    struct Case {
        double attack, sustain, decay;
        int rate;
    };
    // Covers effects with a stage of zero length as well as several sample rates. The third case
    // gives 0.05 * 22050 = 1102.5 samples, which rounds to 1103, so truncating would come out one
    // short.
    for (const Case& c : {Case{0.0, 0.0, 0.1, 44100}, Case{0.01, 0.2, 0.3, 44100}, Case{0.05, 0.0, 0.0, 22050},
                          Case{0.123, 0.456, 0.789, 8000}, Case{0.0, 1.0, 0.0, 48000}}) {
        const SoundEffect fx = SoundEffect::fromJson(tone(c.attack, c.sustain, c.decay), "t.json");
        const auto samples = Synth::render(fx, c.rate);
        EXPECT_EQ(samples.size(), static_cast<size_t>(std::llround((c.attack + c.sustain + c.decay) * c.rate)))
            << c.attack << " " << c.sustain << " " << c.decay << " @" << c.rate;
    }
}

TEST(Synth, SecondSegmentExtendsTheEffectFromItsStart) {
    json j = tone(0.0, 0.1, 0.1);
    j["second"] = tone(0.0, 0.3, 0.2);
    // The second segment ends at 0.25 + 0.3 + 0.2 = 0.75 s while the first ends at 0.2 s, so the
    // effect has to last through the gap between them and up to the later end.
    j["second"]["start"] = 0.25;
    EXPECT_EQ(Synth::render(SoundEffect::fromJson(j, "t.json")).size(),
              static_cast<size_t>(std::llround(0.75 * 44100)));
    j["second"]["start"] = 0.0; // a shorter tail than the first segment changes nothing
    // Now the second segment lasts 0.05 + 0.05 = 0.1 s from the start, inside the first one's 0.2
    // s, so the longer of the two decides.
    j["second"]["sustain"] = 0.05;
    j["second"]["decay"] = 0.05;
    EXPECT_EQ(Synth::render(SoundEffect::fromJson(j, "t.json")).size(), static_cast<size_t>(std::llround(0.2 * 44100)));
}

TEST(Synth, EnvelopeRisesThroughAttackAndEndsSilent) {
    const auto s = Synth::render(SoundEffect::fromJson(tone(0.1, 0.1, 0.1), "t.json"));
    // Looks at the loudest sample of a range instead of a single one, because a lone sample says
    // little about the envelope of an oscillating wave.
    auto windowPeak = [&](size_t from, size_t to) {
        int p = 0;
        for (size_t i = from; i < to; ++i) p = std::max(p, std::abs(static_cast<int>(s[i])));
        return p;
    };
    // Each stage lasts 0.1 s, which is 4410 samples at 44100 Hz: attack is [0, 4410), sustain
    // [4410, 8820), and decay the rest.
    const size_t tenth = 4410;
    EXPECT_LE(std::abs(s.front()), 1);                                 // no click at the start
    EXPECT_LT(windowPeak(0, tenth / 4), windowPeak(tenth / 2, tenth)); // attack rises
    EXPECT_GT(windowPeak(tenth, 2 * tenth), 0.45 * 32767);             // sustain at full volume 0.5
    EXPECT_LT(windowPeak(s.size() - 50, s.size()), 0.01 * 32767);      // decays to silence
}

TEST(Synth, ShippedEffectsLoadAndNeverPassThePeakLimit) {
    // The content path is a macro supplied by the build, so the test reads the source tree's
    // records whatever the working directory.
    const std::filesystem::path dir = std::filesystem::path(LABIRINTO_SOURCE_CONTENT) / "sounds";
    for (const char* name : kShippedEffects) {
        SCOPED_TRACE(name);
        const std::filesystem::path file = dir / (std::string(name) + ".json");
        std::ifstream in(file);
        // Stops the whole test at the first missing file, since parsing an unopened stream would
        // only hide the cause.
        ASSERT_TRUE(in) << "missing " << file;
        const SoundEffect fx = SoundEffect::fromJson(json::parse(in), file.string());
        const auto samples = Synth::render(fx);
        ASSERT_FALSE(samples.empty());
        // No listed effect may run longer than three seconds.
        EXPECT_LE(samples.size(), static_cast<size_t>(3 * Synth::kSampleRate));
        const int peak = peakOf(samples);
        EXPECT_LE(peak, static_cast<int>(0.9 * 32767));
        // About 1638 of 32767: catches a record that parses and renders but could hardly be heard.
        EXPECT_GT(peak, static_cast<int>(0.05 * 32767)) << "inaudible";
    }
}

TEST(Synth, SegmentsAddingUpAboveFullScaleAreLimited) {
    json j = tone(0.0, 0.2, 0.0);
    // Both segments run at full volume over the same 0.2 s, so their plain sum can reach twice
    // full scale.
    j["volume"] = 1.0;
    j["second"] = tone(0.0, 0.2, 0.0);
    j["second"]["volume"] = 1.0;
    j["second"]["wave"] = "triangle";
    const int peak = peakOf(Synth::render(SoundEffect::fromJson(j, "t.json")));
    // The two bounds pin the peak to the limit within one step of rounding: the sum may neither
    // pass it nor be turned down further than needed.
    EXPECT_LE(peak, static_cast<int>(Synth::kPeakLimit * 32767) + 1);
    EXPECT_GE(peak, static_cast<int>(Synth::kPeakLimit * 32767) - 1); // scaled, not silenced
}

TEST(Synth, SameRecordRendersSameSamplesWithoutTouchingTheGameRandom) {
    // Noise in both segments, as that is the wave that needs random numbers.
    json j = tone(0.0, 0.2, 0.2);
    j["wave"] = "noise";
    j["startFrequency"] = 20000;
    j["second"] = tone(0.0, 0.1, 0.1);
    j["second"]["wave"] = "noise";
    j["second"]["startFrequency"] = 3000;
    const SoundEffect fx = SoundEffect::fromJson(j, "t.json");

    engine::Random::shared().seed(7);
    // The first number after seeding with 7 serves as the reference. After reseeding and
    // rendering, the next draw must be that same number; had the synthesiser drawn even one, the
    // second number would come out instead.
    const uint64_t expected = engine::Random::shared().nextU64();
    engine::Random::shared().seed(7);
    const auto first = Synth::render(fx);
    EXPECT_EQ(engine::Random::shared().nextU64(), expected);

    // A different shared seed must not change the samples, so the noise cannot depend on the
    // game's random state.
    engine::Random::shared().seed(99);
    EXPECT_EQ(Synth::render(fx), first);
    // Two silent results would also be equal, so the comparison above needs this to mean anything.
    EXPECT_GT(peakOf(first), 1000); // it is noise, not silence
}

TEST(Synth, SquareFrequencyMatchesTheRecord) {
    for (int rate : {44100, 22050}) {
        for (double f : {110.0, 441.0, 1000.0, 3000.0}) {
            json j = tone(0.0, 1.0, 0.0);
            j["startFrequency"] = f;
            const auto s = Synth::render(SoundEffect::fromJson(j, "t.json"), rate);
            // One per cent leaves room for a crossing lost at the ends: at 110 Hz a second holds
            // about 220 crossings, and missing one shifts the result by 0.5 Hz against an
            // allowance of 1.1.
            EXPECT_NEAR(measuredFrequency(s, 0, s.size(), rate), f, f * 0.01) << f << " Hz @" << rate;
        }
    }
}

TEST(Synth, GlideIsExponentialAndArpeggioShiftsBySemitones) {
    json glide = tone(0.0, 1.0, 0.0);
    glide["startFrequency"] = 200;
    glide["endFrequency"] = 800;
    // The pitch at time t is 200 * 4^t, so t = 0.5 gives 400 Hz where a linear glide would give
    // 500. The window below is 0.1 s wide and centred on sample 22050, the middle of the effect.
    const auto g = Synth::render(SoundEffect::fromJson(glide, "t.json"));
    // Halfway through an exponential glide from 200 to 800 Hz sounds 400 Hz.
    EXPECT_NEAR(measuredFrequency(g, 19845, 24255, 44100), 400.0, 12.0);
    // The first 0.05 s are centred on t = 0.025, where 200 * 4^0.025 is about 207 Hz. One crossing
    // more or less changes the reading by 10 Hz in so short a window, hence the tolerance of 12.
    EXPECT_NEAR(measuredFrequency(g, 0, 2205, 44100), 207.0, 12.0);

    json arp = tone(0.0, 1.0, 0.0);
    // Each step lasts 0.5 s, so the one-second tone plays both exactly once. Twelve semitones
    // double the frequency: 440 Hz in the first half, 880 in the second.
    arp["arpeggio"] = {{"steps", {0, 12}}, {"stepTime", 0.5}};
    const auto a = Synth::render(SoundEffect::fromJson(arp, "t.json"));
    EXPECT_NEAR(measuredFrequency(a, 0, 22050, 44100), 440.0, 5.0);
    EXPECT_NEAR(measuredFrequency(a, 22050, 44100, 44100), 880.0, 9.0);
}

TEST(Synth, RefusesSampleRatesItCannotRender) {
    const SoundEffect fx = SoundEffect::fromJson(tone(0.0, 0.1, 0.0), "t.json");
    // A bad rate is the caller's mistake, not the record's, so it gives invalid_argument instead
    // of ContentError. Zero, negative and far too high rates are all refused.
    EXPECT_THROW(Synth::render(fx, 0), std::invalid_argument);
    EXPECT_THROW(Synth::render(fx, -44100), std::invalid_argument);
    EXPECT_THROW(Synth::render(fx, 1000000), std::invalid_argument);
}
