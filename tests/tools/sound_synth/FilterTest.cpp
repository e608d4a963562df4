// The filters and oscillators the recipes are built from pass, cut and pitch what they say.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "Biquad.h"
#include "OnePole.h"
#include "Oscillator.h"
#include "Signal.h"

namespace vq::synth {
namespace {

// Steady-state gain of a filter for a sine at the given frequency.
double GainAt(const std::function<float(float)>& filter, double hertz) {
    Oscillator sine(Wave::Sine);
    // The first 0.2 s are run but not measured, because a filter starting from rest answers with a
    // transient that would distort the ratio. The 0.3 s that count hold whole cycles of each
    // frequency in the table below, for example 15 at 50 Hz, so a cut-off cycle does not skew the
    // sums.
    const int settle = SampleCount(0.2), measure = SampleCount(0.3);
    double in = 0.0, out = 0.0;
    for (int i = 0; i < settle + measure; ++i) {
        const float x = sine.Next(hertz);
        const float y = filter(x);
        if (i >= settle) {
            in += static_cast<double>(x) * x;
            out += static_cast<double>(y) * y;
        }
    }
    // Both sums cover the same samples, so their count cancels out. The root turns the energy
    // ratio into an amplitude ratio: 1 means passed unchanged, 0.5 means halved.
    return std::sqrt(out / in);
}

TEST(FilterTest, FiltersPassAndCutTheBandsTheyName) {
    struct Case {
        std::string name;
        std::function<std::function<float(float)>()> make;
        double hertz, lowest, highest;
    };
    // Wraps a filter as a maker of processors. Each call of the outer lambda copies the stored
    // filter into a fresh closure, which keeps its own state from sample to sample, so measuring
    // one case cannot disturb the stored filter.
    auto biquad = [](Biquad filter) {
        return [filter]() mutable -> std::function<float(float)> {
            return [filter](float x) mutable { return filter.Process(x); };
        };
    };
    auto onePole = [](OnePole filter) {
        return [filter]() mutable -> std::function<float(float)> {
            return [filter](float x) mutable { return filter.Process(x); };
        };
    };
    // The bounds are amplitude ratios, not decibels. The corner case brackets 0.707, the gain 3 dB
    // down.
    const Case cases[] = {
        {"low pass 1 kHz, 100 Hz", biquad(Biquad::LowPass(1000.0)), 100.0, 0.97, 1.03},
        {"low pass 1 kHz, 8 kHz", biquad(Biquad::LowPass(1000.0)), 8000.0, 0.0, 0.05},
        {"low pass 1 kHz, corner", biquad(Biquad::LowPass(1000.0)), 1000.0, 0.65, 0.76},
        {"high pass 1 kHz, 100 Hz", biquad(Biquad::HighPass(1000.0)), 100.0, 0.0, 0.03},
        {"high pass 1 kHz, 8 kHz", biquad(Biquad::HighPass(1000.0)), 8000.0, 0.95, 1.05},
        {"band pass 1 kHz, centre", biquad(Biquad::BandPass(1000.0, 4.0)), 1000.0, 0.95, 1.05},
        {"band pass 1 kHz, 250 Hz", biquad(Biquad::BandPass(1000.0, 4.0)), 250.0, 0.0, 0.1},
        {"band pass 1 kHz, 4 kHz", biquad(Biquad::BandPass(1000.0, 4.0)), 4000.0, 0.0, 0.1},
        {"one-pole low pass 500 Hz, 50 Hz", onePole(OnePole::LowPass(500.0)), 50.0, 0.95, 1.01},
        {"one-pole low pass 500 Hz, 5 kHz", onePole(OnePole::LowPass(500.0)), 5000.0, 0.0, 0.2},
        {"one-pole high pass 500 Hz, 50 Hz", onePole(OnePole::HighPass(500.0)), 50.0, 0.0, 0.15},
        {"one-pole high pass 500 Hz, 5 kHz", onePole(OnePole::HighPass(500.0)), 5000.0, 0.85, 1.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double gain = GainAt(c.make(), c.hertz);
        EXPECT_GE(gain, c.lowest);
        EXPECT_LE(gain, c.highest);
    }
}

TEST(FilterTest, OscillatorsRunAtTheAskedPitchWithinFullScale) {
    for (Wave wave : {Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Square}) {
        SCOPED_TRACE(static_cast<int>(wave));
        Oscillator oscillator(wave, 0.25);
        const double hertz = 441.0;
        int upward = 0;
        // The first sample serves as the left half of the first pair, which is why the loop starts
        // at 1.
        float previous = oscillator.Next(hertz), peak = 0.0f;
        for (int i = 1; i < kSampleRate; ++i) {
            const float sample = oscillator.Next(hertz);
            // Counts one crossing per cycle. A sample of exactly zero belongs to the upper side,
            // so -0.1, 0, 0.1 counts once and not twice.
            if (previous < 0.0f && sample >= 0.0f) ++upward;
            previous = sample;
            peak = std::max(peak, std::fabs(sample));
        }
        // About one second is scanned, so the count equals the pitch in hertz; the slack of 2
        // covers crossings cut off at either end.
        EXPECT_NEAR(upward, 441, 2);
        EXPECT_GT(peak, 0.9f);
        EXPECT_LT(peak, 1.2f);  // band-limited edges may overshoot a little
    }
}

}  // namespace
}  // namespace vq::synth
