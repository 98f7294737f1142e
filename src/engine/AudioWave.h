#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class AudioWaveform { Square, Triangle, Saw, Noise };

// The "wave" names of sound and music records, in AudioWaveform's order.
inline const std::vector<std::string>& audioWaveNames() {
    static const std::vector<std::string> names{"square", "triangle", "saw", "noise"};
    return names;
}

// Audio's own noise source (xorshift32). It never touches the game's shared random
// source, so rendering a sound can't change a seeded run, and the same record always
// renders the same samples.
class AudioNoise {
public:
    explicit AudioNoise(uint32_t seed = 0x2F6B1D35u) : state_(seed != 0 ? seed : 1u) {}

    // Uniform in [-1, 1).
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(static_cast<int32_t>(state_)) * (1.0f / 2147483648.0f);
    }

private:
    uint32_t state_;
};

// Band-limited step correction: softens the jump of a square or saw edge over one
// sample on each side, which removes most of the harsh aliasing of high notes.
inline double audioPolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// One oscillator: a phase in [0, 1) advanced by frequency / sample rate per sample.
// Every tone starts at phase 0 and, with an envelope starting at 0, without a click.
class AudioOscillator {
public:
    explicit AudioOscillator(uint32_t noiseSeed = 0x2F6B1D35u) : noise_(noiseSeed) { held_ = noise_.next(); }

    // increment = frequency / sample rate; duty only shapes the square.
    float next(AudioWaveform wave, double increment, double duty) {
        const double dt = std::clamp(increment, 1e-9, 0.5);
        const double p = phase_;
        double out = 0.0;
        switch (wave) {
        case AudioWaveform::Square: {
            if (duty != duty_) setDuty(duty);
            double v = p < d_ ? 1.0 : -1.0;
            v += audioPolyBlep(p, dt);
            double q = p - d_;
            if (q < 0.0) q += 1.0;
            v -= audioPolyBlep(q, dt);
            out = (v - dcOffset_) * peakScale_;
            break;
        }
        case AudioWaveform::Triangle: out = p < 0.25 ? 4.0 * p : (p < 0.75 ? 2.0 - 4.0 * p : 4.0 * p - 4.0); break;
        case AudioWaveform::Saw: out = 2.0 * p - 1.0 - audioPolyBlep(p, dt); break;
        case AudioWaveform::Noise: out = held_; break;
        }
        phase_ += increment;
        if (phase_ >= 1.0) {
            phase_ -= std::floor(phase_);
            if (wave == AudioWaveform::Noise) held_ = noise_.next();
        }
        return static_cast<float>(out);
    }

private:
    // Removes the pulse's DC offset and keeps its peak at 1: narrow pulses then sit
    // centred like wide ones and never thump when a note starts or stops.
    void setDuty(double duty) {
        duty_ = duty;
        d_ = std::clamp(duty, 0.01, 0.99);
        dcOffset_ = 2.0 * d_ - 1.0;
        peakScale_ = 1.0 / (2.0 * std::max(d_, 1.0 - d_));
    }

    double phase_ = 0.0;
    double duty_ = -1.0;
    double d_ = 0.5;
    double dcOffset_ = 0.0;
    double peakScale_ = 1.0;
    float held_ = 0.0f;
    AudioNoise noise_;
};

} // namespace engine
