#include "Oscillator.h"

#include <cmath>

#include "Signal.h"

namespace vq::synth {
namespace {

// Smooths the jump of a naive saw or square around phase 0 (t in cycles, dt cycles per sample).
double PolyBlep(double t, double dt) {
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

}  // namespace

float Oscillator::Next(double hertz) {
    const double dt = std::fabs(hertz) / kSampleRate;
    double value = 0.0;
    switch (wave_) {
        case Wave::Sine: value = std::sin(2.0 * kPi * phase_); break;
        case Wave::Triangle: value = 1.0 - 4.0 * std::fabs(phase_ - 0.5); break;
        case Wave::Saw: value = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt); break;
        case Wave::Square: {
            value = phase_ < 0.5 ? 1.0 : -1.0;
            value += PolyBlep(phase_, dt);
            value -= PolyBlep(std::fmod(phase_ + 0.5, 1.0), dt);
            break;
        }
    }
    phase_ += dt;
    phase_ -= std::floor(phase_);
    return static_cast<float>(value);
}

}  // namespace vq::synth
