/*
 * Converts between seconds and samples and does the mixing, levelling and fading that the recipes
 * build on. MixAt lengthens its target, while MixLooped keeps the length and wraps, which is what
 * makes a loop seamless.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>

namespace vq::synth {

int SampleCount(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

double Seconds(const Signal& signal) { return static_cast<double>(signal.size()) / kSampleRate; }

void MixAt(Signal& target, const Signal& sound, double atSeconds, float gain) {
    // A negative start is moved to 0, not cut from the front of the sound.
    const std::size_t start = static_cast<std::size_t>(std::max(0, SampleCount(atSeconds)));
    if (target.size() < start + sound.size()) target.resize(start + sound.size(), 0.0f);
    for (std::size_t i = 0; i < sound.size(); ++i) target[start + i] += gain * sound[i];
}

void MixLooped(Signal& loop, const Signal& sound, int startSample, float gain) {
    if (loop.empty()) return;
    const std::size_t length = loop.size();
    // Brings a start beyond the end back into the loop. startSample must not be negative, since
    // the cast would turn it into a huge index.
    std::size_t at = static_cast<std::size_t>(startSample) % length;
    for (float sample : sound) {
        loop[at] += gain * sample;
        if (++at == length) at = 0;
    }
}

float Peak(const Signal& signal) {
    float peak = 0.0f;
    for (float sample : signal) peak = std::max(peak, std::fabs(sample));
    return peak;
}

void ScaleToPeak(Signal& signal, float peak) {
    const float current = Peak(signal);
    // Silence has no peak to scale from, and dividing by it would fail.
    if (current <= 0.0f) return;
    const float gain = peak / current;
    for (float& sample : signal) sample *= gain;
}

void FadeOut(Signal& signal, double seconds) {
    const std::size_t fade = std::min(signal.size(), static_cast<std::size_t>(SampleCount(seconds)));
    if (fade == 0) return;
    const std::size_t start = signal.size() - fade;
    // The factor ends at exactly 0: a fade of 4 samples multiplies by 0.75, 0.5, 0.25 and 0.
    for (std::size_t i = 0; i < fade; ++i)
        signal[start + i] *= static_cast<float>(fade - 1 - i) / static_cast<float>(fade);
}

}  // namespace vq::synth
