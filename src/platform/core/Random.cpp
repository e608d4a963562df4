/*
 * Produces repeatable pseudo-random numbers: Seed fills the four state words, and both Range
 * overloads draw from Next, which advances them.
 */
#include "platform/core/Random.h"

namespace vq {
namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

Random& Random::Shared() {
    static Random shared(1);
    return shared;
}

void Random::Seed(std::uint64_t seed) {
    // SplitMix moves the local seed on at each call, so the words differ even for seed 0; an
    // all-zero state would yield zeros for ever.
    for (auto& s : state_) s = SplitMix(seed);
}

// xoshiro256**
std::uint64_t Random::Next() {
    std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    // Subtracting in 64 bits keeps the span from overflowing, even from INT_MIN to INT_MAX.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(a + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float a, float b) {
    // 24 random bits over 2^24 - 1 steps, so both ends can come up.
    float t = static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
    return a + (b - a) * t;
}

}  // namespace vq
