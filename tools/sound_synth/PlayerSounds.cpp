/*
 * Builds the player's sounds by layering thuds, voices, noise and notes with MixAt, where later
 * layers are placed in seconds from the start of the first. Levels are relative, as RenderSound
 * sets the final one.
 */
#include "PlayerSounds.h"

#include "Reverb.h"
#include "Voices.h"

namespace vq::synth {

Signal PlayerHurt() {
    Signal hurt = Voice({165, 115, 0.0, 0.0, 650, 1150, 0.3f, 0.38, 0.015, 0.18, 301});
    MixAt(hurt, Thud(302, 120.0, 60.0, 0.04, 0.5f), 0.0, 0.6f);
    return hurt;
}

Signal PlayerDeath() {
    Signal death = Voice({150, 65, 1.5, 0.05, 600, 1100, 0.35f, 1.5, 0.03, 0.8, 303});
    MixAt(death, Thud(304, 90.0, 35.0, 0.1, 0.3f), 1.1, 0.35f);
    // Runs after the thud is mixed in, so voice and fall share one room.
    Apply(death, Reverb(0.5f, 0.2f));
    return death;
}

Signal HealthKit() {
    Signal kit = NoiseSweep(305, 600.0, 2400.0, 2.0, 0.4, 0.2, 0.1);
    MixAt(kit, Arpeggio({76, 79, 84, 88}, 0.08, 0.7, 0.3f), 0.05, 0.7f);
    return kit;
}

Signal PlayerStep() {
    Signal step = Thud(306, 100.0, 70.0, 0.02, 0.2f);
    MixAt(step, NoiseSweep(307, 900.0, 500.0, 1.2, 0.1, 0.005, 0.03), 0.005, 0.5f);
    return step;
}

Signal PlayerLand() {
    Signal land = Thud(308, 110.0, 45.0, 0.05, 0.35f);
    MixAt(land, NoiseSweep(309, 800.0, 400.0, 1.0, 0.2, 0.005, 0.05), 0.0, 0.6f);
    return land;
}

Signal Heartbeat() {
    Signal beat = Thud(310, 70.0, 45.0, 0.05, 0.0f);
    // The second beat follows 0.24 s later at three quarters of the gain, giving the uneven double
    // pulse.
    MixAt(beat, Thud(311, 62.0, 42.0, 0.06, 0.0f), 0.24, 0.75f);
    return beat;
}

}  // namespace vq::synth
