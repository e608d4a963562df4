#pragma once
// A phase-accumulating oscillator, so the frequency may change every sample (pitch sweeps,
// vibrato) without clicks. Saw and square are band-limited with polyBLEP steps.

namespace vq::synth {

enum class Wave { Sine, Triangle, Saw, Square };

class Oscillator {
public:
    explicit Oscillator(Wave wave, double phase = 0.0) : wave_(wave), phase_(phase) {}

    /// The next sample at the given frequency in hertz.
    float Next(double hertz);

private:
    Wave wave_;
    double phase_;  // in cycles, [0, 1)
};

}  // namespace vq::synth
