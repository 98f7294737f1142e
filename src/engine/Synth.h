#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/AudioWave.h"

namespace engine {

// One synthesised tone: a waveform under an attack / sustain / decay envelope, its
// pitch gliding exponentially from startFrequency to endFrequency, with optional
// vibrato, a pulse width that can sweep, and an arpeggio of semitone steps on top.
// For noise the frequency is the rate at which a new random level is drawn.
struct SoundSegment {
    AudioWaveform wave = AudioWaveform::Square;
    float attack = 0.0f;  // seconds
    float sustain = 0.0f; // seconds at full level
    float decay = 0.1f;   // seconds from full level to silence
    float startFrequency = 440.0f;
    float endFrequency = 440.0f;
    float vibratoDepth = 0.0f; // semitones
    float vibratoRate = 0.0f;  // Hz
    float duty = 0.5f;         // fraction of the period the square is high
    float dutySweep = 0.0f;    // change of duty per second
    float volume = 0.5f;       // 0..1
    std::vector<int> arpeggio; // semitone offsets, one per arpeggioStep seconds
    float arpeggioStep = 0.05f;
    bool arpeggioRepeat = false; // cycle the steps instead of holding the last one

    float duration() const { return attack + sustain + decay; }
};

// A sound effect record: one segment, plus an optional second one mixed in from
// secondStart seconds (a double knock, a blast's rumble under its crack).
struct SoundEffect : SoundSegment {
    std::optional<SoundSegment> second;
    float secondStart = 0.0f;

    float duration() const;

    static SoundEffect fromJson(const nlohmann::json& j, const std::string& file);
};

class Synth {
public:
    static constexpr int kSampleRate = 44100;
    // Effects are scaled down to this peak when their segments add up above it
    // (just under -1 dBFS), so no effect ever clips.
    static constexpr float kPeakLimit = 0.89f;

    // Mono 16-bit samples; the length is the effect's duration at sampleRate.
    // Throws std::invalid_argument for a sample rate outside 8000..192000.
    static std::vector<int16_t> render(const SoundEffect& fx, int sampleRate = kSampleRate);

    // The raw mix in floats before the peak limit (the tracker builds its drums on it).
    static std::vector<float> renderFloat(const SoundEffect& fx, int sampleRate = kSampleRate);

    // Sample count of a duration in seconds (rounded to the nearest sample).
    static size_t samplesFor(double seconds, int sampleRate);

    static void checkSampleRate(int sampleRate);
};

} // namespace engine
