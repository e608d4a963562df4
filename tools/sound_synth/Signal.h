#pragma once
// A sound as mono float samples in [-1, 1] at the game's sound rate, and the few operations
// every recipe shares: placing one sound inside another, levels and fades.
#include <vector>

namespace vq::synth {

inline constexpr int kSampleRate = 22050;
inline constexpr double kPi = 3.14159265358979323846;

using Signal = std::vector<float>;

int SampleCount(double seconds);
double Seconds(const Signal& signal);
/// Seconds of sample i.
inline double TimeOf(int i) { return static_cast<double>(i) / kSampleRate; }

/// Adds sound into target starting at atSeconds, growing target when the sound runs past its end.
void MixAt(Signal& target, const Signal& sound, double atSeconds, float gain = 1.0f);
/// Adds sound into a loop starting at startSample; what runs past the end wraps to the start.
void MixLooped(Signal& loop, const Signal& sound, int startSample, float gain = 1.0f);

float Peak(const Signal& signal);
/// Scales so that the loudest sample has the given magnitude (silence stays silence).
void ScaleToPeak(Signal& signal, float peak);
/// Linear fade to zero over the last seconds, so a one-shot never ends on a step.
void FadeOut(Signal& signal, double seconds);

/// A sound of the given length whose sample i is voice(i, seconds of i).
template <typename Voice>
Signal Render(double seconds, Voice&& voice) {
    Signal signal(static_cast<std::size_t>(SampleCount(seconds)));
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const int index = static_cast<int>(i);
        signal[i] = voice(index, TimeOf(index));
    }
    return signal;
}

/// Runs every sample through a filter or effect (anything with float Process(float)).
template <typename Effect>
void Apply(Signal& signal, Effect& effect) {
    for (float& sample : signal) sample = effect.Process(sample);
}
template <typename Effect>
void Apply(Signal& signal, Effect&& effect) {
    Apply(signal, effect);
}

// Runs an effect over the loop twice and keeps the second pass, so the echoes and the room of
// the loop's end are already sounding at its start.
template <typename Effect>
Signal ApplyLooped(const Signal& loop, Effect effect) {
    Signal out(loop.size());
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const float processed = effect.Process(loop[i]);
            if (pass == 1) out[i] = processed;
        }
    return out;
}

}  // namespace vq::synth
