#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/AudioNote.h"
#include "engine/AudioWave.h"
#include "engine/Synth.h"

namespace engine {

// One voice of a track. Pitched voices (square, triangle, saw) play notes under an
// attack / decay / sustain / release envelope; the noise voice plays the drum kit.
struct TrackVoice {
    std::string name;
    AudioWaveform wave = AudioWaveform::Square;
    float volume = 0.5f;
    float duty = 0.5f;
    float attack = 0.005f;     // seconds to full level
    float decay = 0.1f;        // seconds from full level down to the sustain level
    float sustain = 0.7f;      // level held while the note is on
    float release = 0.05f;     // seconds to silence after the note ends
    float vibratoDepth = 0.0f; // semitones
    float vibratoRate = 0.0f;  // Hz
    float vibratoDelay = 0.0f; // seconds into a note before the vibrato sets in
    int echoRows = 0;          // 0 = no echo
    float echoFeedback = 0.0f;

    bool drums() const { return wave == AudioWaveform::Noise; }
};

struct TrackPattern {
    std::string name;
    int rows = 0;
    std::vector<std::vector<TrackStep>> steps; // [voice][row]; a voice the pattern leaves out rests
};

// A tracker song: voices, named patterns of rows, and an order list for an optional
// intro that plays once and the loop that repeats after it. Each pattern line is text
// such as "C4 . E4 - | G4 . . ." (see AudioNote.h), so tracks stay readable and diffable.
struct MusicTrack {
    double tempo = 120.0; // beats per minute
    int rowsPerBeat = 4;
    float volume = 1.0f; // 1 = the full music peak
    std::vector<TrackVoice> voices;
    std::vector<TrackPattern> patterns;
    std::vector<int> intro; // indices into patterns
    std::vector<int> loop;

    int introRows() const;
    int loopRows() const;
    double secondsPerRow() const { return 60.0 / (tempo * rowsPerBeat); }

    static MusicTrack fromJson(const nlohmann::json& j, const std::string& file);
};

struct RenderedMusic {
    std::vector<int16_t> intro;
    std::vector<int16_t> loop;
};

class Tracker {
public:
    // Music is normalised to this peak (times the track's volume) so it sits under
    // the effects.
    static constexpr float kMusicPeak = 0.45f;

    // The intro (may be empty) and the loop, mono. Each part lasts exactly its rows:
    // round(rows * 60 / (tempo * rowsPerBeat) * sampleRate) samples. Notes still
    // sounding at the loop's end ring on over its start, so the loop repeats without
    // a seam; at the intro's end they are faded out quickly.
    static RenderedMusic render(const MusicTrack& track, int sampleRate = Synth::kSampleRate);

    // Sample at which row `row` of a part starts.
    static size_t rowStart(const MusicTrack& track, int64_t row, int sampleRate);
};

} // namespace engine
