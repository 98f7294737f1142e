/*
 * Reads sound effect records from JSON and renders them to mono samples. Reading checks the ranges
 * and fills one or two segments; rendering sizes a float buffer for both, adds each segment at its
 * own offset, and finally converts to 16 bits with the peak held down. Lengths go through the same
 * seconds-to-samples rounding when the buffer is sized and when it is filled, which keeps the
 * writes inside it.
 */
#include "engine/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/RecordReader.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

constexpr double kMaxSegmentSeconds = 10.0;
constexpr double kMaxToneFrequency = 20000.0;
constexpr double kMaxNoiseRate = 100000.0;
constexpr size_t kControlBlock = 16;
constexpr uint32_t kNoiseSeeds[2] = {0x2F6B1D35u, 0x6C8E9CF5u};

void readArpeggio(RecordReader& parent, SoundSegment& s) {
    RecordReader r = parent.child("arpeggio");
    s.arpeggio = r.integers("steps", 1, 32, -48, 48);
    s.arpeggioStep = static_cast<float>(r.real("stepTime", 0.001, kMaxSegmentSeconds));
    s.arpeggioRepeat = r.booleanOr("repeat", s.arpeggioRepeat);
    // Refuses keys that were not read, so it has to come after the last read.
    r.finish();
}

// Leaves finish() to the caller, because the same record may hold further keys such as "second" or
// "start".
SoundSegment readSegment(RecordReader& r) {
    SoundSegment s;
    s.wave = static_cast<AudioWaveform>(r.choice("wave", audioWaveNames()));
    s.attack = static_cast<float>(r.real("attack", 0.0, kMaxSegmentSeconds));
    s.sustain = static_cast<float>(r.real("sustain", 0.0, kMaxSegmentSeconds));
    s.decay = static_cast<float>(r.real("decay", 0.0, kMaxSegmentSeconds));
    const double total = static_cast<double>(s.attack) + s.sustain + s.decay;
    // Written as a negation so that a NaN total fails too.
    if (!(total > 0.0)) r.fail("decay", "attack + sustain + decay must be above 0 seconds");
    if (total > kMaxSegmentSeconds) r.fail("decay", "attack + sustain + decay must be at most 10 seconds");
    const double maxFrequency = s.wave == AudioWaveform::Noise ? kMaxNoiseRate : kMaxToneFrequency;
    s.startFrequency = static_cast<float>(r.real("startFrequency", 1.0, maxFrequency));
    // Without an end frequency the pitch stays at the start frequency.
    s.endFrequency = static_cast<float>(r.realOr("endFrequency", s.startFrequency, 1.0, maxFrequency));
    s.vibratoDepth = static_cast<float>(r.realOr("vibratoDepth", 0.0, 0.0, 24.0));
    s.vibratoRate = static_cast<float>(r.realOr("vibratoRate", 0.0, 0.0, 100.0));
    s.duty = static_cast<float>(r.realOr("duty", 0.5, 0.05, 0.95));
    s.dutySweep = static_cast<float>(r.realOr("dutySweep", 0.0, -10.0, 10.0));
    s.volume = static_cast<float>(r.real("volume", 0.0, 1.0));
    if (r.has("arpeggio")) readArpeggio(r, s);
    return s;
}

// Adds one segment into mix from sample `offset`; mix is already long enough.
void renderSegment(const SoundSegment& s, std::vector<float>& mix, size_t offset, int sampleRate, uint32_t seed) {
    const size_t n = Synth::samplesFor(s.duration(), sampleRate);
    if (n == 0 || s.volume <= 0.0f) return;
    // Attack and sustain are clipped to what is left and decay takes the rest, so the three add up
    // to exactly n despite rounding. Attack and sustain of 1.5 samples each with no decay give n =
    // 3, split as 2, 1 and 0.
    const size_t nAttack = std::min(n, Synth::samplesFor(s.attack, sampleRate));
    const size_t nSustain = std::min(n - nAttack, Synth::samplesFor(s.sustain, sampleRate));
    const size_t nDecay = n - nAttack - nSustain;
    const double sr = sampleRate;

    // Exponential glide: the same musical interval per second from start to end.
    const double ratio = std::pow(static_cast<double>(s.endFrequency) / s.startFrequency, 1.0 / static_cast<double>(n));
    // Multiplied by ratio after each sample, so n steps lead from the start to the end frequency.
    double frequency = s.startFrequency;

    // Semitones become frequency factors: 12 gives 2, -12 gives 0.5.
    std::vector<double> arpeggio;
    for (int step : s.arpeggio) arpeggio.push_back(std::exp2(step / 12.0));
    // At least 1, or the countdown below would wrap around from zero.
    const size_t arpeggioSamples = std::max<size_t>(1, Synth::samplesFor(s.arpeggioStep, sampleRate));

    const bool vibrato = s.vibratoDepth > 0.0f && s.vibratoRate > 0.0f;
    const double invAttack = nAttack > 0 ? 1.0 / static_cast<double>(nAttack) : 0.0;
    const double invDecay = nDecay > 0 ? 1.0 / static_cast<double>(nDecay) : 0.0;
    const double invRate = 1.0 / sr;

    // Vibrato and pulse width move slowly: updating them every kControlBlock samples
    // is inaudible and keeps sin/exp2 out of the per-sample path.
    double vibratoFactor = 1.0;
    double duty = s.duty;
    size_t arpeggioIndex = 0;
    size_t arpeggioLeft = arpeggioSamples;
    AudioOscillator osc(seed);
    for (size_t i = 0; i < n; ++i) {
        if (i % kControlBlock == 0) {
            const double t = static_cast<double>(i) * invRate;
            if (vibrato)
                vibratoFactor = std::exp2(s.vibratoDepth * std::sin(2.0 * std::numbers::pi * s.vibratoRate * t) / 12.0);
            // The clamp stops a long sweep: a duty of 0.5 rising by 2 per second reaches 0.95
            // after 0.225 s and stays there.
            duty = std::clamp(s.duty + s.dutySweep * t, 0.05, 0.95);
        }
        double level;
        if (i < nAttack) {
            // Starts from silence: an attack of 4 samples gives 0, 0.25, 0.5, 0.75, and the next
            // phase begins at full level.
            level = static_cast<double>(i) * invAttack;
        } else if (i < nAttack + nSustain) {
            level = 1.0;
        } else {
            // Squared fall: percussive sounds die away quickly, like struck things do.
            const double x = 1.0 - static_cast<double>(i - nAttack - nSustain) * invDecay;
            // Halfway through the decay x is 0.5 and the level 0.25.
            level = x * x;
        }
        double f = frequency * vibratoFactor;
        if (!arpeggio.empty()) {
            f *= arpeggio[arpeggioIndex];
            // Counted down after the factor is used, so a step lasts exactly arpeggioSamples.
            // Steps 0, 4, 7 then return to 0 when repeating, or else stay on 7.
            if (--arpeggioLeft == 0) {
                arpeggioLeft = arpeggioSamples;
                if (arpeggioIndex + 1 < arpeggio.size()) ++arpeggioIndex;
                else if (s.arpeggioRepeat) arpeggioIndex = 0;
            }
        }
        // The oscillator is given the pitch as cycles per sample. Adding rather than assigning
        // lets the two segments overlap.
        mix[offset + i] += static_cast<float>(s.volume * level) * osc.next(s.wave, f * invRate, duty);
        frequency *= ratio;
    }
}

} // namespace

float SoundEffect::duration() const {
    // The qualified name is needed: a plain duration() would call this method again. A first
    // segment of 0.3 s and a second of 0.4 s starting at 0.2 s last 0.6 s.
    float total = SoundSegment::duration();
    if (second) total = std::max(total, secondStart + second->duration());
    return total;
}

SoundEffect SoundEffect::fromJson(const nlohmann::json& j, const std::string& file) {
    RecordReader r(j, file);
    SoundEffect fx;
    static_cast<SoundSegment&>(fx) = readSegment(r);
    if (auto s = r.optionalChild("second")) {
        fx.second = readSegment(*s);
        fx.secondStart = static_cast<float>(s->realOr("start", 0.0, 0.0, kMaxSegmentSeconds));
        s->finish();
    }
    r.finish();
    return fx;
}

void Synth::checkSampleRate(int sampleRate) {
    if (sampleRate < 8000 || sampleRate > 192000)
        throw std::invalid_argument("sample rate must be from 8000 to 192000 Hz, got " + std::to_string(sampleRate));
}

size_t Synth::samplesFor(double seconds, int sampleRate) {
    // Negative and NaN durations also count as no samples.
    if (!(seconds > 0.0)) return 0;
    return static_cast<size_t>(std::llround(seconds * sampleRate));
}

std::vector<float> Synth::renderFloat(const SoundEffect& fx, int sampleRate) {
    checkSampleRate(sampleRate);
    // fromJson bounds every record; one put together in code must not ask for hours.
    const float length = fx.duration();
    // The limit of 20 seconds is a latest start of 10 plus a longest segment of 10. The negated
    // comparisons reject NaN as well.
    if (!(length >= 0.0f && length <= 2.0f * kMaxSegmentSeconds) || !(fx.secondStart >= 0.0f))
        throw std::invalid_argument("sound effect: duration out of range");
    const size_t first = samplesFor(fx.SoundSegment::duration(), sampleRate);
    size_t total = first;
    size_t secondOffset = 0;
    if (fx.second) {
        secondOffset = samplesFor(fx.secondStart, sampleRate);
        total = std::max(total, secondOffset + samplesFor(fx.second->duration(), sampleRate));
    }
    std::vector<float> mix(total, 0.0f);
    renderSegment(fx, mix, 0, sampleRate, kNoiseSeeds[0]);
    if (fx.second) renderSegment(*fx.second, mix, secondOffset, sampleRate, kNoiseSeeds[1]);
    return mix;
}

std::vector<int16_t> Synth::render(const SoundEffect& fx, int sampleRate) {
    const std::vector<float> mix = renderFloat(fx, sampleRate);
    float peak = 0.0f;
    for (float v : mix) peak = std::max(peak, std::abs(v));
    // Only lowers the level: a peak of 1.78 gives a gain of 0.5, while a quiet effect keeps its
    // volume.
    const float gain = peak > kPeakLimit ? kPeakLimit / peak : 1.0f;
    std::vector<int16_t> out(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) {
        const long v = std::lround(mix[i] * gain * 32767.0f);
        out[i] = static_cast<int16_t>(std::clamp(v, -32767L, 32767L));
    }
    return out;
}

} // namespace engine
