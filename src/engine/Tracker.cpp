/*
 * Reads a music track from JSON and renders it to 16-bit samples as an intro and a seamless loop.
 * Reading resolves names to indices in a fixed order: voices, then patterns, whose lines name
 * voices, then the intro and loop orders, which name patterns. Rendering checks the track again,
 * mixes each part in floats with a tail for ringing notes, folds the loop's tail onto its start,
 * fades the intro into the loop's end, and scales both parts by one gain.
 */
#include "engine/Tracker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/ContentError.h"
#include "engine/RecordReader.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Applies to the intro and the loop separately, and so bounds the size of each mix buffer.
constexpr double kMaxPartSeconds = 180.0;
// checkTrack spells this number out in its message, so the two change together.
constexpr int kMaxVoices = 4;
constexpr int kMaxPatternRows = 256;
constexpr size_t kMaxPatterns = 256;
constexpr size_t kMaxOrder = 256;
constexpr double kIntroCrossfadeSeconds = 0.015;
// At 44100 Hz this is an update about every 0.73 ms, which spares a sine and a power of two for
// each sample.
constexpr int kVibratoBlock = 32;     // samples between vibrato updates
constexpr double kVibratoRamp = 0.15; // seconds for the vibrato to reach full depth
constexpr double kEchoFloor = 1e-4;   // echo repeats below this are dropped

// ---- reading ---------------------------------------------------------------------

TrackVoice readVoice(RecordReader& r) {
    // Starts from the struct's own defaults; the optional fields pass them back as the fallback,
    // so an absent key leaves the default in place.
    TrackVoice v;
    v.name = r.text("name");
    if (v.name.empty()) r.fail("name", "expected a non-empty name");
    // The choice is cast straight to the enum, so the list of names has to keep the enum's order.
    v.wave = static_cast<AudioWaveform>(r.choice("wave", audioWaveNames()));
    v.volume = static_cast<float>(r.real("volume", 0.0, 1.0));
    v.duty = static_cast<float>(r.realOr("duty", v.duty, 0.01, 0.99));
    v.attack = static_cast<float>(r.realOr("attack", v.attack, 0.0, 2.0));
    v.decay = static_cast<float>(r.realOr("decay", v.decay, 0.0, 5.0));
    v.sustain = static_cast<float>(r.realOr("sustain", v.sustain, 0.0, 1.0));
    v.release = static_cast<float>(r.realOr("release", v.release, 0.0, 2.0));
    v.vibratoDepth = static_cast<float>(r.realOr("vibratoDepth", 0.0, 0.0, 2.0));
    v.vibratoRate = static_cast<float>(r.realOr("vibratoRate", 0.0, 0.0, 20.0));
    v.vibratoDelay = static_cast<float>(r.realOr("vibratoDelay", 0.0, 0.0, 5.0));
    // An absent echo leaves the defaults. The renderer takes zero rows or zero feedback as no
    // echo.
    if (auto e = r.optionalChild("echo")) {
        v.echoRows = e->wholeNumber("rows", 1, 64);
        v.echoFeedback = static_cast<float>(e->real("feedback", 0.0, 0.9));
    }
    r.finish();
    return v;
}

// A voice line: one string, or a list of strings read one after another (one bar a
// line keeps long patterns readable).
std::vector<TrackStep> readLine(const nlohmann::json& j, const std::string& file, const std::string& path, bool drums) {
    std::vector<std::string> parts;
    if (j.is_string()) {
        parts.push_back(j.get<std::string>());
    } else if (j.is_array() && !j.empty()) {
        for (const nlohmann::json& p : j) {
            if (!p.is_string())
                throw ContentError(file, "field '" + path + "': expected a string or a list of strings");
            parts.push_back(p.get<std::string>());
        }
    } else {
        throw ContentError(file, "field '" + path + "': expected a string or a list of strings");
    }
    std::vector<TrackStep> steps;
    for (const std::string& text : parts) {
        std::istringstream in(text);
        std::string token;
        while (in >> token) {
            // Bar lines are only for the eye and take no row: "C4 - | E4 ." is four rows.
            if (token == "|") continue;
            auto step = audioParseStep(token, drums);
            if (!step) {
                // The row in the message counts from 0 and runs on across the strings of a list.
                throw ContentError(file, "field '" + path + "': bad " + (drums ? "drum" : "note") + " '" + token +
                                             "' at row " + std::to_string(steps.size()) +
                                             (drums ? " (expected one of k s h o t c, '-' or '.')"
                                                    : " (expected a note such as C4, F#3 or Bb2, '-' or '.')"));
            }
            steps.push_back(*step);
            if (steps.size() > static_cast<size_t>(kMaxPatternRows))
                throw ContentError(file,
                                   "field '" + path + "': more than " + std::to_string(kMaxPatternRows) + " rows");
        }
    }
    // Reached by strings that are empty or hold only bar lines. Because of it a line has one row
    // or more, which lets readPattern use 0 rows as its mark for no line read yet.
    if (steps.empty()) throw ContentError(file, "field '" + path + "': expected at least one row");
    return steps;
}

// Reads the voice lines of one pattern into p.steps, which is indexed like the voices list
// whatever order the keys come in. The voices must therefore be complete before this is called.
TrackPattern readPattern(const std::string& name, const nlohmann::json& j, const std::string& file,
                         const std::vector<TrackVoice>& voices) {
    const std::string path = "patterns." + name;
    if (!j.is_object() || j.empty())
        throw ContentError(file, "field '" + path + "': expected an object of voice lines");
    TrackPattern p;
    p.name = name;
    p.steps.resize(voices.size());
    std::string firstVoice;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string linePath = path + "." + it.key();
        auto voice =
            std::find_if(voices.begin(), voices.end(), [&](const TrackVoice& v) { return v.name == it.key(); });
        if (voice == voices.end()) throw ContentError(file, "field '" + linePath + "': unknown voice");
        std::vector<TrackStep> steps = readLine(it.value(), file, linePath, voice->drums());
        const int rows = static_cast<int>(steps.size());
        // The first line met sets the length the others must match; its name is kept for the error
        // message. nlohmann::json walks an object in key order, so this is the first name
        // alphabetically, not the first one written.
        if (p.rows == 0) {
            p.rows = rows;
            firstVoice = it.key();
        } else if (rows != p.rows) {
            throw ContentError(file, "field '" + linePath + "': has " + std::to_string(rows) + " rows but '" +
                                         firstVoice + "' has " + std::to_string(p.rows));
        }
        p.steps[static_cast<size_t>(voice - voices.begin())] = std::move(steps);
    }
    // A voice the pattern does not mention gets default steps for the full length, since
    // forEachRow reads a line for each voice and checkTrack demands equal lengths.
    for (auto& line : p.steps) {
        if (line.empty()) line.assign(static_cast<size_t>(p.rows), TrackStep{});
    }
    return p;
}

// Turns pattern names into indices into the patterns list, so the patterns must already be read
// and must not be reordered afterwards. Names may repeat: with patterns a and b, the list a, b, a
// gives 0, 1, 0. An optional order that is absent comes back empty.
std::vector<int> readOrder(RecordReader& r, const std::string& key, const std::vector<TrackPattern>& patterns,
                           bool required) {
    std::vector<int> order;
    if (!required && !r.has(key)) return order;
    const nlohmann::json& list = r.raw(key);
    if (!list.is_array() || list.size() > kMaxOrder || (required && list.empty()))
        r.fail(key, std::string("expected a list of ") + (required ? "1" : "0") + " to " + std::to_string(kMaxOrder) +
                        " pattern names");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = key + "[" + std::to_string(i) + "]";
        if (!list[i].is_string()) r.fail(at, "expected a pattern name");
        const std::string name = list[i].get<std::string>();
        auto it = std::find_if(patterns.begin(), patterns.end(), [&](const TrackPattern& p) { return p.name == name; });
        if (it == patterns.end()) r.fail(at, "unknown pattern '" + name + "'");
        order.push_back(static_cast<int>(it - patterns.begin()));
    }
    return order;
}

// Repeated patterns count each time: with patterns of 16 and 32 rows, the order 0, 1, 0 has 64
// rows. The indices are used unchecked, so they must be valid already.
int64_t orderRows(const MusicTrack& t, const std::vector<int>& order) {
    int64_t rows = 0;
    for (int i : order) rows += t.patterns[static_cast<size_t>(i)].rows;
    return rows;
}

// ---- rendering -------------------------------------------------------------------

std::array<SoundEffect, kTrackDrumCount> drumKit() {
    // Takes attack, sustain and decay in seconds, the start and end frequency, then the volume.
    // What it does not set, such as vibrato and arpeggio, stays at the SoundSegment defaults.
    auto piece = [](AudioWaveform wave, float a, float s, float d, float f0, float f1, float vol) {
        SoundEffect fx;
        fx.wave = wave;
        fx.attack = a;
        fx.sustain = s;
        fx.decay = d;
        fx.startFrequency = f0;
        fx.endFrequency = f1;
        fx.volume = vol;
        return fx;
    };
    // A drum step's value is an index into this array, so the order of the pieces is part of the
    // note format.
    std::array<SoundEffect, kTrackDrumCount> kit;
    // Kick: a fast falling triangle thump with a little noise click on top.
    kit[0] = piece(AudioWaveform::Triangle, 0.001f, 0.015f, 0.16f, 170.0f, 42.0f, 1.0f);
    kit[0].second = piece(AudioWaveform::Noise, 0.0f, 0.002f, 0.012f, 6000.0f, 2000.0f, 0.25f);
    // Snare: bright noise over a short falling tone body.
    kit[1] = piece(AudioWaveform::Noise, 0.001f, 0.02f, 0.14f, 14000.0f, 6000.0f, 0.6f);
    kit[1].second = piece(AudioWaveform::Triangle, 0.001f, 0.01f, 0.07f, 230.0f, 150.0f, 0.5f);
    // A noise tick of 39 ms; at the default sample rate a new random level is drawn for each
    // sample.
    kit[2] = piece(AudioWaveform::Noise, 0.0f, 0.004f, 0.035f, 44100.0f, 44100.0f, 0.35f);
    // The same kind of noise left to ring for 0.23 s, its rate falling slightly.
    kit[3] = piece(AudioWaveform::Noise, 0.0f, 0.03f, 0.2f, 44100.0f, 30000.0f, 0.3f);
    // A triangle tone gliding down from 200 to 90 Hz.
    kit[4] = piece(AudioWaveform::Triangle, 0.001f, 0.02f, 0.2f, 200.0f, 90.0f, 0.8f);
    // At 0.952 s this is the longest piece, so it sets the least tail that render() leaves after a
    // part.
    kit[5] = piece(AudioWaveform::Noise, 0.002f, 0.05f, 0.9f, 30000.0f, 12000.0f, 0.3f);
    return kit;
}

// One note in sample positions: it is held over start up to but not including gateEnd, and its
// release follows from there.
struct NoteEvent {
    size_t start;
    size_t gateEnd;
    int midi;
};

// Mixes one order list, intro or loop, into a float buffer. It keeps references to the track and
// the drum kit, so both must outlive it, and it expects a track that passed checkTrack because it
// indexes without checks of its own.
class PartRenderer {
public:
    PartRenderer(const MusicTrack& track, int sampleRate, const std::vector<std::vector<float>>& kit)
        : track_(track), sr_(sampleRate), kit_(kit) {}

    // Renders the rows of `order`; the result is longer than the part by the tails of
    // its last notes, drums and echoes.
    std::vector<float> render(const std::vector<int>& order, size_t& partLength) const {
        const int64_t rows = orderRows(track_, order);
        partLength = Tracker::rowStart(track_, rows, sr_);
        // The voices overlap rather than follow one another, so the buffer needs room for the
        // longest tail, not for their sum.
        size_t tail = 0;
        for (const auto& piece : kit_) tail = std::max(tail, piece.size());
        for (const TrackVoice& v : track_.voices) tail = std::max(tail, voiceTail(v));
        std::vector<float> mix(partLength + tail + 1, 0.0f);
        // Scratch buffer for voices with an echo: rendered apart from the mix, such a voice
        // repeats only itself and not the voices mixed before it.
        std::vector<float> own;
        for (size_t vi = 0; vi < track_.voices.size(); ++vi) {
            const TrackVoice& v = track_.voices[vi];
            const bool echo = v.echoRows > 0 && v.echoFeedback > 0.0f;
            std::vector<float>* out = &mix;
            if (echo) {
                own.assign(mix.size(), 0.0f);
                out = &own;
            }
            if (v.drums()) renderDrums(vi, order, *out);
            else renderNotes(vi, order, *out);
            if (echo) {
                // At least one sample, since a delay of 0 would make each sample feed on itself.
                const size_t delay = std::max<size_t>(1, Tracker::rowStart(track_, v.echoRows, sr_));
                // Runs forward in place, so own[i - delay] already holds its earlier echoes and
                // each repeat feeds the next. With a feedback of 0.5, a peak of 1 returns as 0.5,
                // 0.25 and 0.125 at one, two and three delays.
                for (size_t i = delay; i < own.size(); ++i) own[i] += v.echoFeedback * own[i - delay];
                for (size_t i = 0; i < own.size(); ++i) mix[i] += own[i];
            }
        }
        return mix;
    }

private:
    size_t voiceTail(const TrackVoice& v) const {
        size_t tail = Synth::samplesFor(v.release, sr_) + 1;
        if (v.echoRows > 0 && v.echoFeedback > 0.0f) {
            // The number of repeats until feedback to that power falls to kEchoFloor: 0.5 needs
            // 13.3, rounded up to 14. The feedback must lie strictly between 0 and 1, which the
            // condition above and the 0.9 limit ensure.
            const double repeats = std::ceil(std::log(kEchoFloor) / std::log(static_cast<double>(v.echoFeedback)));
            tail += static_cast<size_t>(repeats) * Tracker::rowStart(track_, v.echoRows, sr_);
        }
        return tail;
    }

    // Calls fn for each row of one voice. The row number runs on across patterns, so rowStart
    // turns it into a position within the whole part.
    template <typename Fn>
    void forEachRow(size_t voice, const std::vector<int>& order, Fn fn) const {
        int64_t row = 0;
        for (int pi : order) {
            const TrackPattern& p = track_.patterns[static_cast<size_t>(pi)];
            for (const TrackStep& step : p.steps[voice]) fn(row++, step);
        }
    }

    void renderDrums(size_t voice, const std::vector<int>& order, std::vector<float>& out) const {
        const float volume = track_.voices[voice].volume;
        forEachRow(voice, order, [&](int64_t row, const TrackStep& step) {
            if (step.kind != TrackStep::Kind::Drum) return;
            const std::vector<float>& piece = kit_[static_cast<size_t>(step.value)];
            const size_t at = Tracker::rowStart(track_, row, sr_);
            // The tail is at least as long as the longest piece, so a hit on the last row still
            // rings out in full.
            const size_t n = std::min(piece.size(), out.size() - at);
            for (size_t i = 0; i < n; ++i) out[at + i] += volume * piece[i];
        });
    }

    // First turns the steps into note events, then renders them, because a note's length is known
    // only once a later row ends it. A note on row 0 held on rows 1 and 2, with another note on
    // row 3, gets a gate from the start of row 0 to the start of row 3.
    void renderNotes(size_t voice, const std::vector<int>& order, std::vector<float>& out) const {
        std::vector<NoteEvent> notes;
        bool sounding = false;
        forEachRow(voice, order, [&](int64_t row, const TrackStep& step) {
            const size_t at = Tracker::rowStart(track_, row, sr_);
            // A hold extends whatever is sounding; with nothing sounding it has no effect.
            if (step.kind == TrackStep::Kind::Hold) return;
            // Any step other than a hold ends the current note, a new note included, so gates
            // within a voice never overlap, though releases can.
            if (sounding) {
                notes.back().gateEnd = at;
                sounding = false;
            }
            if (step.kind == TrackStep::Kind::Note) {
                notes.push_back({at, at, step.value});
                sounding = true;
            }
        });
        // A note still sounding after the last row is gated at the end of the part, and its
        // release goes into the tail.
        if (sounding) notes.back().gateEnd = Tracker::rowStart(track_, orderRows(track_, order), sr_);
        for (const NoteEvent& n : notes) renderNote(track_.voices[voice], n, out);
    }

    void renderNote(const TrackVoice& v, const NoteEvent& note, std::vector<float>& out) const {
        const double sr = sr_;
        const size_t gate = note.gateEnd - note.start;
        const size_t nAttack = Synth::samplesFor(v.attack, sr_);
        const size_t nDecay = Synth::samplesFor(v.decay, sr_);
        const size_t nRelease = Synth::samplesFor(v.release, sr_);
        const double attackStep = nAttack > 0 ? 1.0 / static_cast<double>(nAttack) : 0.0;
        const double decayStep = nDecay > 0 ? (1.0 - v.sustain) / static_cast<double>(nDecay) : 0.0;
        // Envelope level while the note is held. With an attack of 100 samples, a decay of 100 and
        // a sustain of 0.5, sample 50 gives 0.5, sample 150 gives 0.75, and from sample 200 on it
        // stays at 0.5. A stage of zero length is skipped, so its step of 0 is never used.
        auto held = [&](size_t i) {
            if (i < nAttack) return static_cast<double>(i) * attackStep;
            if (i < nAttack + nDecay) return 1.0 - static_cast<double>(i - nAttack) * decayStep;
            return static_cast<double>(v.sustain);
        };
        // The release falls from the level reached at the gate, not from the sustain level. A gate
        // of 50 samples inside a 100-sample attack releases from 0.5, so the level does not jump.
        const double levelAtGate = held(gate);
        const double releaseStep = nRelease > 0 ? levelAtGate / static_cast<double>(nRelease) : 0.0;
        const size_t length = std::min(gate + nRelease, out.size() - note.start);

        const double baseIncrement = audioNoteFrequency(note.midi) / sr;
        const bool vibrato = v.vibratoDepth > 0.0f && v.vibratoRate > 0.0f;
        const size_t vibratoStart = Synth::samplesFor(v.vibratoDelay, sr_);
        const double vibratoRamp = kVibratoRamp * sr;
        double increment = baseIncrement;

        // Local to the note, so no oscillator state carries over from the note before.
        AudioOscillator osc;
        float* dst = out.data() + note.start;
        const float volume = v.volume;
        for (size_t i = 0; i < length; ++i) {
            // Between updates the increment keeps its last value; before the vibrato delay has
            // passed it is the plain note pitch.
            if (vibrato && i >= vibratoStart && (i - vibratoStart) % kVibratoBlock == 0) {
                const double into = static_cast<double>(i - vibratoStart);
                const double depth = v.vibratoDepth * std::min(1.0, into / vibratoRamp);
                // The time runs from the vibrato's start, so the sine and the depth both begin at
                // 0 and the pitch leaves the note without a step.
                const double wobble = std::sin(2.0 * std::numbers::pi * v.vibratoRate * into / sr);
                // The depth is in semitones, twelve to a doubling: a full swing of 1 multiplies
                // the pitch by about 1.0595, taking 440 Hz to about 466 Hz.
                increment = baseIncrement * std::exp2(depth * wobble / 12.0);
            }
            const double level = i < gate ? held(i) : levelAtGate - static_cast<double>(i - gate) * releaseStep;
            dst[i] += volume * static_cast<float>(level) * osc.next(v.wave, increment, v.duty);
        }
    }

    const MusicTrack& track_;
    int sr_;
    const std::vector<std::vector<float>>& kit_;
};

// Converts the first length samples, so the mix must hold at least that many. The clamp is
// symmetric and leaves -32768 unused.
std::vector<int16_t> toSamples(const std::vector<float>& mix, size_t length, float gain) {
    std::vector<int16_t> out(length);
    for (size_t i = 0; i < length; ++i) {
        const long v = std::lround(mix[i] * gain * 32767.0f);
        out[i] = static_cast<int16_t>(std::clamp(v, -32767L, 32767L));
    }
    return out;
}

// fromJson guarantees all of this; a track put together in code gets the same checks
// before anything indexes with its numbers.
void checkTrack(const MusicTrack& t) {
    auto fail = [](const std::string& what) { throw std::invalid_argument("music track: " + what); };
    // The ranges are written as negated tests so that a NaN, which fails every comparison, is
    // refused too.
    if (!(t.tempo >= 20.0 && t.tempo <= 400.0) || t.rowsPerBeat < 1 || t.rowsPerBeat > 16)
        fail("tempo or rows per beat out of range");
    if (!(t.volume >= 0.0f && t.volume <= 1.0f)) fail("volume out of range");
    if (t.voices.empty() || t.voices.size() > static_cast<size_t>(kMaxVoices)) fail("expected 1 to 4 voices");
    for (const TrackVoice& v : t.voices) {
        if (v.echoRows < 0 || v.echoRows > 64 || !(v.echoFeedback >= 0.0f && v.echoFeedback <= 0.9f))
            fail("voice '" + v.name + "': echo out of range");
        if (!(v.attack >= 0.0f && v.attack <= 2.0f && v.decay >= 0.0f && v.decay <= 5.0f && v.release >= 0.0f &&
              v.release <= 2.0f && v.sustain >= 0.0f && v.sustain <= 1.0f && v.vibratoDelay >= 0.0f &&
              v.vibratoDelay <= 5.0f))
            fail("voice '" + v.name + "': envelope out of range");
    }
    for (const TrackPattern& p : t.patterns) {
        // The voices were counted above, so from here a line's index is also a valid index into
        // t.voices.
        if (p.rows < 1 || p.rows > kMaxPatternRows || p.steps.size() != t.voices.size())
            fail("pattern '" + p.name + "' does not match the voices");
        for (size_t vi = 0; vi < p.steps.size(); ++vi) {
            if (p.steps[vi].size() != static_cast<size_t>(p.rows)) fail("pattern '" + p.name + "': rows differ");
            for (const TrackStep& step : p.steps[vi]) {
                const bool drums = t.voices[vi].drums();
                // Notes belong to pitched voices and drum hits to drum voices; renderDrums uses
                // the value as a kit index, so its range matters as much as its kind.
                if (step.kind == TrackStep::Kind::Note && (drums || step.value < 0 || step.value > 127))
                    fail("pattern '" + p.name + "': bad note");
                if (step.kind == TrackStep::Kind::Drum && (!drums || step.value < 0 || step.value >= kTrackDrumCount))
                    fail("pattern '" + p.name + "': bad drum");
            }
        }
    }
    // The loop must have at least one pattern, while the intro may be empty.
    if (t.loop.empty() || t.loop.size() > kMaxOrder || t.intro.size() > kMaxOrder) fail("bad order list");
    for (const std::vector<int>* order : {&t.intro, &t.loop}) {
        for (int i : *order) {
            if (i < 0 || static_cast<size_t>(i) >= t.patterns.size()) fail("order names a missing pattern");
        }
        // Must follow the index check above, since orderRows looks the patterns up unchecked.
        if (static_cast<double>(orderRows(t, *order)) * t.secondsPerRow() > kMaxPartSeconds) fail("part too long");
    }
}

} // namespace

// Gives 0 for a track without an intro.
int MusicTrack::introRows() const { return static_cast<int>(orderRows(*this, intro)); }
int MusicTrack::loopRows() const { return static_cast<int>(orderRows(*this, loop)); }

// Each stage needs the result of the one before, so the reading order is fixed. Problems are
// reported against the field where they occur, and keys left unread are refused at the end.
MusicTrack MusicTrack::fromJson(const nlohmann::json& j, const std::string& file) {
    RecordReader r(j, file);
    MusicTrack t;
    t.tempo = r.real("tempo", 20.0, 400.0);
    t.rowsPerBeat = r.wholeNumberOr("rowsPerBeat", 4, 1, 16);
    t.volume = static_cast<float>(r.realOr("volume", 1.0, 0.0, 1.0));

    const nlohmann::json& voices = r.raw("voices");
    if (!voices.is_array() || voices.empty() || voices.size() > static_cast<size_t>(kMaxVoices))
        r.fail("voices", "expected a list of 1 to " + std::to_string(kMaxVoices) + " voices");
    std::vector<RecordReader> voiceRecords = r.children("voices");
    for (size_t i = 0; i < voiceRecords.size(); ++i) {
        TrackVoice v = readVoice(voiceRecords[i]);
        // Pattern lines find their voice by name and take the first match, so a second voice with
        // the same name could never be given a line.
        for (const TrackVoice& other : t.voices) {
            if (other.name == v.name)
                throw ContentError(file,
                                   "field 'voices[" + std::to_string(i) + "].name': '" + v.name + "' is used twice");
        }
        t.voices.push_back(std::move(v));
    }

    // Pattern and line keys are names the record chooses, so the lines are read here.
    const nlohmann::json& patterns = r.raw("patterns");
    if (!patterns.is_object() || patterns.empty() || patterns.size() > kMaxPatterns)
        r.fail("patterns", "expected an object of 1 to " + std::to_string(kMaxPatterns) + " named patterns");
    for (auto it = patterns.begin(); it != patterns.end(); ++it)
        t.patterns.push_back(readPattern(it.key(), it.value(), file, t.voices));

    t.intro = readOrder(r, "intro", t.patterns, false);
    t.loop = readOrder(r, "loop", t.patterns, true);
    const std::pair<const char*, const std::vector<int>*> parts[] = {{"intro", &t.intro}, {"loop", &t.loop}};
    for (const auto& [key, order] : parts) {
        // The length depends on the tempo as well as the rows, so it can be checked only once the
        // orders are resolved.
        const double seconds = static_cast<double>(orderRows(t, *order)) * t.secondsPerRow();
        if (seconds > kMaxPartSeconds) {
            std::ostringstream what;
            what << "lasts " << seconds << " seconds; at most " << kMaxPartSeconds;
            r.fail(key, what.str());
        }
    }
    r.finish();
    return t;
}

// Works from the row number each time instead of adding up a rounded row length, so rounding
// errors do not pile up. With rows of 0.125 s at 44100 Hz, which is 5512.5 samples, row 1 starts
// at 5513 and row 2 at 11025.
size_t Tracker::rowStart(const MusicTrack& track, int64_t row, int sampleRate) {
    return static_cast<size_t>(std::llround(static_cast<double>(row) * track.secondsPerRow() * sampleRate));
}

RenderedMusic Tracker::render(const MusicTrack& track, int sampleRate) {
    Synth::checkSampleRate(sampleRate);
    // Comes before any rendering, because the code below trusts the track's indices and sizes.
    checkTrack(track);
    std::vector<std::vector<float>> kit;
    // The kit is rendered once at the output rate and shared by both parts; each hit only adds a
    // scaled copy.
    for (const SoundEffect& piece : drumKit()) kit.push_back(Synth::renderFloat(piece, sampleRate));
    PartRenderer part(track, sampleRate, kit);

    // The loop is circular: whatever rings past its end is laid back over its start,
    // exactly as it sounds when the loop comes round again.
    size_t loopLength = 0;
    std::vector<float> loop = part.render(track.loop, loopLength);
    if (loopLength > 0) {
        // The modulo lets a tail longer than the loop wrap several times: with a loop of 1000
        // samples, sample 2300 lands on sample 300. It reads only past the end and writes only
        // before it, so nothing is added twice.
        for (size_t i = loopLength; i < loop.size(); ++i) loop[i % loopLength] += loop[i];
    }
    // Cuts the tail only after it has been folded in.
    loop.resize(loopLength);

    // The intro's own tails are cut; its last moments cross-fade into the loop's end,
    // which continues without a seam into the loop's first sample.
    size_t introLength = 0;
    std::vector<float> intro;
    if (!track.intro.empty()) {
        intro = part.render(track.intro, introLength);
        intro.resize(introLength);
        // A part shorter than the fade limits it, which keeps both index calculations below from
        // going negative.
        const size_t fade = std::min({Synth::samplesFor(kIntroCrossfadeSeconds, sampleRate), introLength, loopLength});
        for (size_t k = 0; k < fade; ++k) {
            // The weight stays strictly between 0 and 1: a fade of 3 samples uses 0.25, 0.5 and
            // 0.75, and the loop's first sample then follows at full weight.
            const float w = static_cast<float>(k + 1) / static_cast<float>(fade + 1);
            float& s = intro[introLength - fade + k];
            s = (1.0f - w) * s + w * loop[loopLength - fade + k];
        }
    }

    // One peak is taken over both parts, so they share a gain and the level does not jump where
    // the loop takes over. It is measured after the fold and the fade, as both change the samples.
    float peak = 0.0f;
    for (float v : intro) peak = std::max(peak, std::abs(v));
    for (float v : loop) peak = std::max(peak, std::abs(v));
    // The loudest sample ends up at kMusicPeak times the track's volume, however many voices add
    // up. A silent track gets a gain of 0 instead of a division by zero.
    const float gain = peak > 0.0f ? kMusicPeak * track.volume / peak : 0.0f;

    RenderedMusic out;
    out.intro = toSamples(intro, introLength, gain);
    out.loop = toSamples(loop, loopLength, gain);
    return out;
}

} // namespace engine
