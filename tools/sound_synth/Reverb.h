#pragma once
// A small Schroeder room (four combs into two all-passes): enough to put a shot or a roar in a
// space without blurring it.
#include <array>
#include <cstddef>
#include <vector>

namespace vq::synth {

class Reverb {
public:
    /// room 0..1 scales the delay lengths and the decay; wet is the share of the room sound.
    Reverb(float room, float wet);
    float Process(float input);

private:
    struct Line {
        std::vector<float> samples;
        std::size_t at = 0;
        float memory = 0.0f;  // comb damping state
    };
    std::array<Line, 4> combs_;
    std::array<Line, 2> allPasses_;
    float feedback_;
    float wet_;
};

}  // namespace vq::synth
