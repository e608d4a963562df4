/*
 * Moves a running state part of the way towards each input; the high pass returns what is left
 * over.
 */
#include "OnePole.h"

#include <algorithm>
#include <cmath>

#include "Signal.h"

namespace vq::synth {

void OnePole::SetCutoff(double cutoffHertz) {
    // The range 1 to 10804.5 Hz keeps the coefficient strictly between 0 and 1, so the state never
    // overshoots its input.
    const double hertz = std::clamp(cutoffHertz, 1.0, 0.49 * kSampleRate);
    coefficient_ = static_cast<float>(1.0 - std::exp(-2.0 * kPi * hertz / kSampleRate));
}

float OnePole::Process(float input) {
    state_ += coefficient_ * (input - state_);
    return highPass_ ? input - state_ : state_;
}

}  // namespace vq::synth
