#pragma once
#include <cstdint>

namespace engine {

// The one shared random source. The platform seeds it (clock or --seed); the game
// only draws from it, so a seed reproduces a whole session.
class Random {
public:
    static Random& shared();

    void seed(uint64_t seed);
    uint64_t seedValue() const { return seed_; }

    // Uniform integer with a <= v < b; returns a when b <= a.
    int range(int a, int b);
    // Uniform float with both ends included.
    float range(float a, float b);
    // Uniform float in [0, 1].
    float value();

    uint64_t nextU64();

private:
    uint64_t state_[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, 0x2545F4914F6CDD1Dull};
    uint64_t seed_ = 0;
};

} // namespace engine
