/*
 * Turns a shape, frequency and q into coefficients and filters one sample at a time, remembering
 * two past inputs and outputs that Retune leaves alone.
 */
#include "Biquad.h"

#include <algorithm>
#include <cmath>

#include "Signal.h"

namespace vq::synth {

void Biquad::Retune(double hertz) {
    // The clamp keeps w between 0 and 0.9 pi, so its sine, and with it alpha, stays positive for a
    // positive q.
    const double w = 2.0 * kPi * std::clamp(hertz, 10.0, 0.45 * kSampleRate) / kSampleRate;
    const double cosW = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * q_);
    const double a0 = 1.0 + alpha;
    switch (shape_) {
        case Shape::LowPass:
            b0_ = (1.0 - cosW) / 2.0;
            b1_ = 1.0 - cosW;
            b2_ = b0_;
            break;
        case Shape::HighPass:
            b0_ = (1.0 + cosW) / 2.0;
            b1_ = -(1.0 + cosW);
            b2_ = b0_;
            break;
        case Shape::BandPass:
            b0_ = alpha;
            b1_ = 0.0;
            b2_ = -alpha;
            break;
    }
    b0_ /= a0;
    b1_ /= a0;
    b2_ /= a0;
    a1_ = -2.0 * cosW / a0;
    a2_ = (1.0 - alpha) / a0;
}

float Biquad::Process(float input) {
    const double y = b0_ * input + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value moves first; otherwise x1_ would be overwritten before x2_ took it.
    x2_ = x1_;
    x1_ = input;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

}  // namespace vq::synth
