#pragma once
// A feedback delay: repeats that fall by `feedback` each time, darkened a little per repeat.
#include <cstddef>
#include <vector>

#include "OnePole.h"

namespace vq::synth {

class Echo {
public:
    Echo(double delaySeconds, float feedback, float wet);
    float Process(float input);

private:
    std::vector<float> line_;
    std::size_t at_ = 0;
    float feedback_;
    float wet_;
    OnePole damping_;
};

}  // namespace vq::synth
