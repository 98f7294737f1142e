/*
 * Checks the path from music text to samples: note names and steps are parsed,
 * MusicTrack::fromJson turns a JSON track into patterns and order lists, and Tracker::render turns
 * those into an intro and a loop of 16-bit samples. Most tests edit a fresh copy of one small
 * track and compare the outcome with row counts worked out by hand. Bad JSON must raise
 * ContentError naming the file and field, while a bad track built in code must raise
 * std::invalid_argument at render. The sample tests lean on the small track's tempo: 60 / (105 *
 * 4) seconds a row is 6300 samples at 44100 Hz.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/AudioNote.h"
#include "engine/ContentError.h"
#include "engine/Tracker.h"

using engine::ContentError;
using engine::MusicTrack;
using engine::Tracker;
using engine::TrackStep;
using nlohmann::json;

namespace {

const char* const kShippedTracks[] = {"menu",  "stage_dungeon", "stage_ruins", "stage_cavern",
                                      "arena", "story",         "credits"};

// A small two-voice track; tests change what they need.
json smallTrack() {
    // Parsed anew on each call, so a test's edits never reach another. Both patterns have 8 rows,
    // which makes the intro 8 rows and the loop 16; pattern b leaves out the drums on purpose.
    // Changing these lengths breaks the row counts expected further down.
    return json::parse(R"({
      "tempo": 105, "rowsPerBeat": 4,
      "voices": [
        {"name": "lead", "wave": "square", "volume": 0.5, "release": 0.3},
        {"name": "drums", "wave": "noise", "volume": 0.4}
      ],
      "patterns": {
        "a": {"lead": "C4 - E4 . | G4 - - .", "drums": "k . h . s . h ."},
        "b": {"lead": ["A4 - - -", "G4 - - C5"]}
      },
      "intro": ["b"],
      "loop": ["a", "b"]
    })");
}

// Largest distance from zero, or 0 for an empty buffer, as with a track that has no intro.
// Widening to int lets -32768 become 32768.
int peakOf(const std::vector<int16_t>& s) {
    int peak = 0;
    for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}

// Root mean square over samples [from, to). The caller must keep from < to, since the length is a
// divisor, and to within the buffer. Squares are summed as doubles, so long loud stretches can't
// overflow.
double rms(const std::vector<int16_t>& s, size_t from, size_t to) {
    double sum = 0.0;
    for (size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

TrackStep note(int midi) { return {TrackStep::Kind::Note, midi}; }
const TrackStep kHold{TrackStep::Kind::Hold, 0};
const TrackStep kRest{TrackStep::Kind::Rest, 0};

} // namespace

TEST(Tracker, NoteNamesOctavesSharpsAndFlats) {
    struct Case {
        const char* token;
        int midi;
    };
    // The number is 12 * (octave + 1) plus the semitone: A4 is 12 * 5 + 9 = 69. An accidental may
    // cross a letter or an octave: E#4 is F4's 65, and Cb4 drops to B3's 59.
    for (const Case& c :
         {Case{"C4", 60}, Case{"A4", 69}, Case{"C#4", 61}, Case{"Db4", 61}, Case{"Bb3", 58}, Case{"B3", 59},
          Case{"C0", 12}, Case{"B8", 119}, Case{"E#4", 65}, Case{"Cb4", 59}, Case{"G#2", 44}}) {
        EXPECT_EQ(engine::audioNoteNumber(c.token), std::optional<int>(c.midi)) << c.token;
    }
    // Just past the accepted forms: a missing letter or octave, lower case, an octave above 8 or
    // below 0, a double sharp, and trailing characters.
    for (const char* bad : {"", "C", "H4", "c4", "C9", "C##4", "C#", "Cb", "4", "#4", "C-1", "C4x", "Cx4"}) {
        EXPECT_EQ(engine::audioNoteNumber(bad), std::nullopt) << "'" << bad << "'";
    }
    EXPECT_NEAR(engine::audioNoteFrequency(69), 440.0, 1e-9);
    // Nine semitones under A4: 440 * 2^(-9/12) = 261.6256 Hz.
    EXPECT_NEAR(engine::audioNoteFrequency(60), 261.6256, 1e-3);
}

TEST(Tracker, StepsOfPitchedAndDrumVoices) {
    using engine::audioParseStep;
    EXPECT_EQ(audioParseStep(".", false), kRest);
    // The second argument says whether the voice is the drum voice. Holds and rests are tried with
    // different values of it, since they aren't tied to one kind of voice.
    EXPECT_EQ(audioParseStep("-", true), kHold);
    EXPECT_EQ(audioParseStep("F#3", false), note(54));
    EXPECT_EQ(audioParseStep("k", true), (TrackStep{TrackStep::Kind::Drum, static_cast<int>(engine::TrackDrum::Kick)}));
    EXPECT_EQ(audioParseStep("c", true),
              (TrackStep{TrackStep::Kind::Drum, static_cast<int>(engine::TrackDrum::Crash)}));
    EXPECT_EQ(audioParseStep("C4", true), std::nullopt); // notes don't belong on the drum voice
    EXPECT_EQ(audioParseStep("k", false), std::nullopt); // nor drums on a pitched one
    EXPECT_EQ(audioParseStep("kk", true), std::nullopt);
    EXPECT_EQ(audioParseStep("x", true), std::nullopt);
}

TEST(Tracker, PatternTextBecomesRows) {
    const MusicTrack t = MusicTrack::fromJson(smallTrack(), "music/t.json");
    ASSERT_EQ(t.patterns.size(), 2u);
    // Looked up by name, so the test doesn't depend on the order in which patterns were stored.
    const auto& a = *std::find_if(t.patterns.begin(), t.patterns.end(), [](const auto& p) { return p.name == "a"; });
    const auto& b = *std::find_if(t.patterns.begin(), t.patterns.end(), [](const auto& p) { return p.name == "b"; });
    EXPECT_EQ(a.rows, 8); // bar lines take no row
    // Steps are indexed by voice in the order of the track's voice list: 0 is lead, 1 is drums.
    EXPECT_EQ(a.steps[0], (std::vector<TrackStep>{note(60), kHold, note(64), kRest, note(67), kHold, kHold, kRest}));
    EXPECT_EQ(b.rows, 8); // a list of lines is read one after another
    EXPECT_EQ(b.steps[0], (std::vector<TrackStep>{note(69), kHold, kHold, kHold, note(67), kHold, kHold, note(72)}));
    EXPECT_EQ(b.steps[1], std::vector<TrackStep>(8, kRest)); // a voice left out rests
    EXPECT_EQ(t.introRows(), 8);
    EXPECT_EQ(t.loopRows(), 16);
}

// One way to spoil smallTrack() and the field the error must then name. The pointer and the field
// are written differently: /voices/0/wave is reported as voices[0].wave.
struct BadTrack {
    const char* label;
    const char* pointer; // JSON pointer into smallTrack()
    const char* value;   // new value as JSON text; null removes the key
    const char* field;
};

class TrackerBadRecord : public ::testing::TestWithParam<BadTrack> {};

// Makes a single change to a valid track, so the error can come from nothing else. An exception of
// another type isn't caught here and fails the test.
TEST_P(TrackerBadRecord, NamesFileAndField) {
    const BadTrack& c = GetParam();
    json j = smallTrack();
    const json::json_pointer ptr(c.pointer);
    // Indexing by pointer creates a key that isn't there, which is how the unknown and misspelt
    // fields get in. Removal has to go through the parent object.
    if (c.value) j[ptr] = json::parse(c.value);
    else j[ptr.parent_pointer()].erase(ptr.back());
    try {
        MusicTrack::fromJson(j, "music/broken.json");
        FAIL() << "accepted " << c.pointer;
    } catch (const ContentError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("music/broken.json"), std::string::npos) << what;
        // The closing quote is part of the search, so an error about 'voices[0].wave' can't pass
        // for one about 'voices'.
        EXPECT_NE(what.find(std::string("field '") + c.field + "'"), std::string::npos) << what;
    }
}

// Some cases turn on a detail: a feedback of 1.5 would make each echo louder than the last, the
// line holding only a bar has no steps, the shortened lead has 7 steps against the drums' 8, and
// loop[1] counts from zero.
INSTANTIATE_TEST_SUITE_P(
    Fields, TrackerBadRecord,
    ::testing::Values(
        BadTrack{"no tempo", "/tempo", nullptr, "tempo"}, BadTrack{"zero tempo", "/tempo", "0", "tempo"},
        BadTrack{"fractional rows per beat", "/rowsPerBeat", "2.5", "rowsPerBeat"},
        BadTrack{"no voices", "/voices", "[]", "voices"},
        BadTrack{"five voices", "/voices",
                 R"([{"name":"a","wave":"saw","volume":1},{"name":"b","wave":"saw","volume":1},
            {"name":"c","wave":"saw","volume":1},{"name":"d","wave":"saw","volume":1},{"name":"e","wave":"saw","volume":1}])",
                 "voices"},
        BadTrack{"unknown wave", "/voices/0/wave", R"("organ")", "voices[0].wave"},
        BadTrack{"voice without volume", "/voices/1/volume", nullptr, "voices[1].volume"},
        BadTrack{"same voice name twice", "/voices/1/name", R"("lead")", "voices[1].name"},
        BadTrack{"runaway echo", "/voices/0/echo", R"({"rows": 3, "feedback": 1.5})", "voices[0].echo.feedback"},
        BadTrack{"misspelt voice field", "/voices/0/vibratorate", "5", "voices[0].vibratorate"},
        BadTrack{"bad note", "/patterns/a/lead", R"("C4 - H4 . G4 - - .")", "patterns.a.lead"},
        BadTrack{"note on the drums", "/patterns/a/drums", R"("k . C4 . s . h .")", "patterns.a.drums"},
        BadTrack{"line not text", "/patterns/a/lead", "[1, 2]", "patterns.a.lead"},
        BadTrack{"empty line", "/patterns/b/lead", R"("  |  ")", "patterns.b.lead"},
        BadTrack{"voices of different lengths", "/patterns/a/lead", R"("C4 - E4 . G4 - -")", "patterns.a.lead"},
        BadTrack{"unknown voice", "/patterns/a/bass", R"("C2 - - - - - - -")", "patterns.a.bass"},
        BadTrack{"pattern with no voice", "/patterns/b", "{}", "patterns.b"},
        BadTrack{"no loop", "/loop", nullptr, "loop"}, BadTrack{"empty loop", "/loop", "[]", "loop"},
        BadTrack{"unknown pattern", "/loop", R"(["a", "zz"])", "loop[1]"},
        BadTrack{"intro not a list", "/intro", R"("b")", "intro"},
        BadTrack{"unknown top-level field", "/loops", R"(["a"])", "loops"}),
    [](const auto& caso) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "no tempo"
        // becomes no_tempo. Labels must still differ after the replacement, because test names
        // have to be unique.
        std::string name = caso.param.label;
        for (char& ch : name) {
            // isalnum is undefined for negative values, which a plain char may hold.
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

TEST(Tracker, PartsLongerThanThreeMinutesAreRefused) {
    // A long order list at a slow tempo would otherwise ask for gigabytes of samples.
    json j = smallTrack();
    // One row now lasts 60 / 20 = 3 seconds and pattern a 24. Repeated 256 times, the loop would
    // run 6144 seconds, about 1.7 hours, while the intro stays at 24 seconds, so only the loop is
    // at fault.
    j["tempo"] = 20;
    j["rowsPerBeat"] = 1;
    j["loop"] = std::vector<std::string>(256, "a");
    try {
        MusicTrack::fromJson(j, "music/long.json");
        FAIL() << "accepted an hours-long loop";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("field 'loop'"), std::string::npos) << e.what();
    }
    j["loop"] = {"a", "b"};
    EXPECT_NO_THROW(MusicTrack::fromJson(j, "music/t.json")); // 48 seconds is fine
}

TEST(Tracker, IntroThenLoopLastTheirRows) {
    struct Case {
        double tempo;
        int rowsPerBeat;
        int rate;
    };
    // Most of these rates give rows that aren't whole samples. At tempo 97 a row is 6819.59
    // samples, so 8 rows round to 54557; rounding every row first would give 54560. The length
    // must be rounded once, over the whole part.
    for (const Case& c : {Case{105, 4, 44100}, Case{97, 4, 44100}, Case{133.3, 3, 22050}, Case{60, 1, 8000}}) {
        json j = smallTrack();
        j["tempo"] = c.tempo;
        j["rowsPerBeat"] = c.rowsPerBeat;
        const MusicTrack t = MusicTrack::fromJson(j, "music/t.json");
        const auto music = Tracker::render(t, c.rate);
        const double secondsPerRow = 60.0 / (c.tempo * c.rowsPerBeat);
        EXPECT_EQ(music.intro.size(), static_cast<size_t>(std::llround(8 * secondsPerRow * c.rate))) << c.tempo;
        EXPECT_EQ(music.loop.size(), static_cast<size_t>(std::llround(16 * secondsPerRow * c.rate))) << c.tempo;
    }
    // The intro is optional: a track without one loads, and its rendered intro is empty.
    json noIntro = smallTrack();
    noIntro.erase("intro");
    EXPECT_TRUE(Tracker::render(MusicTrack::fromJson(noIntro, "music/t.json")).intro.empty());
}

TEST(Tracker, LoopRepeatsWithoutASeam) {
    // At 105 bpm a row is exactly 6300 samples, so a loop played twice must sound the
    // same as the order written out twice: the second half of [a, b, a, b] carries the
    // tails of the first half exactly as [a, b] carries its own, wrapped round.
    json once = smallTrack();
    // Three rows are 18900 samples, so echoes of the last notes reach well past the loop's end and
    // have to wrap round to its start.
    once["voices"][0]["echo"] = {{"rows", 3}, {"feedback", 0.5}};
    json twice = once;
    twice["loop"] = {"a", "b", "a", "b"};
    const auto a = Tracker::render(MusicTrack::fromJson(once, "music/t.json")).loop;
    const auto b = Tracker::render(MusicTrack::fromJson(twice, "music/t.json")).loop;
    // Fatal, because the loop below reads b at a.size() + i.
    ASSERT_EQ(b.size(), 2 * a.size());
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::abs(b[a.size() + i] - a[i]));
    EXPECT_LE(worst, 4); // echoes are cut below -80 dB
    // Something rings over the seam, or the check above proves nothing.
    EXPECT_GT(std::abs(a.front()) + std::abs(a[10]) + std::abs(a[100]), 0);
}

TEST(Tracker, IntroHandsOverToTheLoopWithoutAJump) {
    json j = smallTrack();
    // Pattern a ends on a rest, whereas the loop ends on b's C5, so the two endings match only if
    // the renderer joins them.
    j["intro"] = {"a"}; // ends differently from the loop
    const auto music = Tracker::render(MusicTrack::fromJson(j, "music/t.json"));
    // Must stop here when empty: back() on an empty vector is undefined.
    ASSERT_FALSE(music.intro.empty());
    // The intro's end meets the loop's end, which runs on into the loop's start.
    EXPECT_NEAR(music.intro.back(), music.loop.back(), 64);
}

TEST(Tracker, RestsReleaseAndHoldsSustain) {
    json j = smallTrack();
    // The patterns are replaced below and b disappears; an intro still naming it would refer to an
    // unknown pattern.
    j.erase("intro");
    // At 0.01 seconds the release takes 441 samples, a small part of a 6300-sample row, so a rest
    // is quiet long before the window measured below.
    j["voices"][0]["release"] = 0.01;
    j["voices"][0]["sustain"] = 0.8;
    // Rows 0 to 3 hold one note; row 4 plays another, released from row 5 on. The drums are left
    // out and rest, so they add nothing to either measurement.
    j["patterns"] = {{"a", {{"lead", "C4 - - - C4 . . ."}}}};
    j["loop"] = {"a"};
    const auto s = Tracker::render(MusicTrack::fromJson(j, "music/t.json")).loop;
    const size_t row = 6300;
    const double held = rms(s, 2 * row, 3 * row);   // third row of the held note
    const double rested = rms(s, 6 * row, 7 * row); // third row after a one-row note
    // Shows that the held note really sounds. At this level the rest must stay under 30, a drop of
    // 40 dB.
    EXPECT_GT(held, 3000.0);
    EXPECT_LT(rested, held / 100.0);
}

// Exact equality, drums included: the noise voice has to produce the same samples on every render.
TEST(Tracker, SameTrackRendersSameSamples) {
    const MusicTrack t = MusicTrack::fromJson(smallTrack(), "music/t.json");
    const auto first = Tracker::render(t);
    const auto second = Tracker::render(t);
    EXPECT_EQ(first.intro, second.intro);
    EXPECT_EQ(first.loop, second.loop);
}

TEST(Tracker, ShippedTracksLoadAndSitUnderTheMusicPeak) {
    const std::filesystem::path dir = std::filesystem::path(LABIRINTO_SOURCE_CONTENT) / "music";
    for (const char* name : kShippedTracks) {
        SCOPED_TRACE(name);
        const std::filesystem::path file = dir / (std::string(name) + ".json");
        std::ifstream in(file);
        ASSERT_TRUE(in) << "missing " << file;
        // The real path is passed on, so a content error names the file to mend.
        const MusicTrack t = MusicTrack::fromJson(json::parse(in), file.string());
        EXPECT_GE(t.voices.size(), 3u);
        const auto music = Tracker::render(t);
        const double loopSeconds = static_cast<double>(music.loop.size()) / engine::Synth::kSampleRate;
        EXPECT_GE(loopSeconds, 20.0);
        EXPECT_LE(loopSeconds, 40.0);
        const int limit = static_cast<int>(std::ceil(Tracker::kMusicPeak * 32767));
        // Intro and loop are judged together, so a quiet intro is fine as long as one of the two
        // comes near the limit.
        const int peak = std::max(peakOf(music.intro), peakOf(music.loop));
        EXPECT_LE(peak, limit);
        // A lower bound as well, three quarters of the limit, so that no shipped track is much
        // quieter than the rest.
        EXPECT_GE(peak, limit * 3 / 4);
        if (std::string(name) == "story") {
            EXPECT_FALSE(music.intro.empty()) << "the story opens with an intro";
        }
    }
}

TEST(Tracker, RefusesTracksAndRatesItCannotRender) {
    const MusicTrack good = MusicTrack::fromJson(smallTrack(), "music/t.json");
    EXPECT_THROW(Tracker::render(good, 0), std::invalid_argument);
    // Each case starts again from the good track, so only one thing is wrong at a time.
    MusicTrack t = good;
    t.loop.push_back(7); // a track put together in code, naming a pattern it lacks
    EXPECT_THROW(Tracker::render(t), std::invalid_argument);
    t = good;
    // Voice 0 is now one step shorter than its pattern's row count.
    t.patterns[0].steps[0].pop_back();
    EXPECT_THROW(Tracker::render(t), std::invalid_argument);
    t = good;
    // fromJson refuses a zero tempo, but a track changed in code skips that check, so render must
    // refuse it too; the row length divides by the tempo.
    t.tempo = 0.0;
    EXPECT_THROW(Tracker::render(t), std::invalid_argument);
}
