/*
 * Sends each sample through four parallel damped delay loops, averages them, passes the result
 * through two all-passes in series and adds it to the dry input. Every line is a ring buffer that
 * keeps its state between calls, so one Reverb serves one continuous signal.
 */
#include "Reverb.h"

#include "Signal.h"

namespace vq::synth {
namespace {

// Mutually prime lengths (in samples at the game's rate) keep the echoes from lining up.
constexpr std::array<int, 4> kCombLengths{773, 839, 919, 997};
constexpr std::array<int, 2> kAllPassLengths{307, 113};
constexpr float kAllPassGain = 0.5f;
constexpr float kDamping = 0.3f;

}  // namespace

// For room 0 to 1 the feedback runs from 0.7 to 0.95; it must stay below 1 or the loops would
// never die away. Comb lengths scale by 0.6 to 1.4.
Reverb::Reverb(float room, float wet) : feedback_(0.7f + 0.25f * room), wet_(wet) {
    const float scale = 0.6f + 0.8f * room;
    for (std::size_t i = 0; i < combs_.size(); ++i)
        combs_[i].samples.assign(static_cast<std::size_t>(kCombLengths[i] * scale), 0.0f);
    for (std::size_t i = 0; i < allPasses_.size(); ++i)
        allPasses_[i].samples.assign(static_cast<std::size_t>(kAllPassLengths[i]), 0.0f);
}

float Reverb::Process(float input) {
    float room = 0.0f;
    for (Line& comb : combs_) {
        const float delayed = comb.samples[comb.at];
        // Keeps 0.3 of the previous value and takes 0.7 of the new one, so high frequencies fade
        // faster with each trip round the loop.
        comb.memory = delayed + kDamping * (comb.memory - delayed);
        comb.samples[comb.at] = input + feedback_ * comb.memory;
        if (++comb.at == comb.samples.size()) comb.at = 0;
        room += delayed;
    }
    room *= 0.25f;
    for (Line& pass : allPasses_) {
        const float delayed = pass.samples[pass.at];
        pass.samples[pass.at] = room + kAllPassGain * delayed;
        if (++pass.at == pass.samples.size()) pass.at = 0;
        room = delayed - kAllPassGain * room;
    }
    return input + wet_ * room;
}

}  // namespace vq::synth
