#include "engine/Random.h"

namespace engine {

namespace {
uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
} // namespace

Random& Random::shared() {
    static Random instance;
    return instance;
}

void Random::seed(uint64_t seed) {
    seed_ = seed;
    uint64_t x = seed;
    for (auto& s : state_) s = splitmix(x);
}

uint64_t Random::nextU64() {
    // xoshiro256**: fast, small state, and the same stream on every platform.
    const uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

int Random::range(int a, int b) {
    if (b <= a) return a;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    // Rejection keeps the draw unbiased for any span.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do {
        r = nextU64();
    } while (r >= limit);
    return static_cast<int>(a + static_cast<int64_t>(r % span));
}

float Random::value() {
    // 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come out.
    return static_cast<float>(nextU64() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::range(float a, float b) { return a + (b - a) * value(); }

} // namespace engine
