/*
 * Mixes each input with what the ring buffer stored one delay ago, then overwrites that slot with
 * the damped sum of input and feedback; the delay is at least one sample.
 */
#include "Echo.h"

#include <algorithm>

#include "Signal.h"

namespace vq::synth {

Echo::Echo(double delaySeconds, float feedback, float wet)
    : line_(static_cast<std::size_t>(std::max(1, SampleCount(delaySeconds))), 0.0f),
      feedback_(feedback),
      wet_(wet),
      damping_(OnePole::LowPass(3500.0)) {}

float Echo::Process(float input) {
    const float delayed = line_[at_];
    line_[at_] = damping_.Process(input + feedback_ * delayed);
    if (++at_ == line_.size()) at_ = 0;
    return input + wet_ * delayed;
}

}  // namespace vq::synth
