#pragma once
// The cheapest smoothing filter: a 6 dB per octave low or high pass, retunable every sample.

namespace vq::synth {

class OnePole {
public:
    static OnePole LowPass(double cutoffHertz) { return OnePole(false, cutoffHertz); }
    static OnePole HighPass(double cutoffHertz) { return OnePole(true, cutoffHertz); }

    void SetCutoff(double cutoffHertz);
    float Process(float input);

private:
    OnePole(bool highPass, double cutoffHertz) : highPass_(highPass) { SetCutoff(cutoffHertz); }

    bool highPass_;
    float coefficient_ = 0.0f;
    float state_ = 0.0f;
};

}  // namespace vq::synth
