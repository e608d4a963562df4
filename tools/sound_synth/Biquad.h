#pragma once
// A second-order filter (the audio-cookbook low, high and band pass) for formants, resonant
// metal pings and the sharper cuts a one-pole cannot make. Band pass peaks at 0 dB.

namespace vq::synth {

class Biquad {
public:
    enum class Shape { LowPass, HighPass, BandPass };

    Biquad(Shape shape, double hertz, double q) : shape_(shape), q_(q) { Retune(hertz); }
    static Biquad LowPass(double hertz, double q = 0.7071) { return Biquad(Shape::LowPass, hertz, q); }
    static Biquad HighPass(double hertz, double q = 0.7071) { return Biquad(Shape::HighPass, hertz, q); }
    static Biquad BandPass(double hertz, double q) { return Biquad(Shape::BandPass, hertz, q); }

    /// Moves the corner or centre frequency and keeps the filter's memory, for sweeps.
    void Retune(double hertz);
    float Process(float input);

private:
    Shape shape_;
    double q_;
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace vq::synth
