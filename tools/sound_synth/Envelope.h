#pragma once
// Loudness shapes over time t in seconds.
#include <cmath>

namespace vq::synth {

/// Starts at 1 and falls by e every tau seconds.
inline float Decay(double t, double tau) { return static_cast<float>(std::exp(-t / tau)); }

/// Rises linearly over attack seconds, then decays with time constant tau.
inline float AttackDecay(double t, double attack, double tau) {
    if (t < attack) return static_cast<float>(t / attack);
    return Decay(t - attack, tau);
}

/// A held note: attack, decay to the sustain level, held for `held` seconds, then release.
struct Adsr {
    double attack = 0.01;
    double decay = 0.1;
    float sustain = 0.7f;
    double release = 0.2;

    float At(double t, double held) const {
        const float level = WhileHeld(t < held ? t : held);
        if (t < held) return level;
        const double r = (t - held) / release;
        return r >= 1.0 ? 0.0f : level * static_cast<float>(1.0 - r);
    }
    float WhileHeld(double t) const {
        if (t < attack) return static_cast<float>(t / attack);
        return sustain + (1.0f - sustain) * Decay(t - attack, decay);
    }
    double Length(double held) const { return held + release; }
};

}  // namespace vq::synth
