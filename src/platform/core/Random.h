#pragma once
// The engine's seedable random source.
#include <cstdint>

namespace vq {

class Random {
public:
    /// The shared game random source; seeded by --seed (or from the clock).
    static Random& Shared();

    explicit Random(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);

    /// An integer in [a, b): a inclusive, b exclusive; a when b <= a.
    int Range(int a, int b);
    /// A float in [a, b], both inclusive.
    float Range(float a, float b);

private:
    std::uint64_t Next();
    std::uint64_t state_[4] = {};
};

}  // namespace vq
