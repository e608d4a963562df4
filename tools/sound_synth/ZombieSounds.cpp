/*
 * Builds the zombie cues from three sources: Voice passed through a light reverb for throat
 * sounds, Bubbles for wet ones, and thuds and noise sweeps for blows, falls and steps. Throat
 * sounds are positional rows of numbers in the field order of Throat, so reordering that struct
 * would silently change them. Where cues combine sources, the first signal is the base and the
 * others are mixed in at offsets in seconds.
 */
#include "ZombieSounds.h"

#include "Noise.h"
#include "Reverb.h"
#include "Voices.h"

namespace vq::synth {
namespace {

// A throat in a little room, so cues read as coming from the map and not from the head.
Signal Throated(const Throat& throat, float room = 0.4f) {
    // The reverb goes on before the caller adds further layers, so bubbles and spray mixed in
    // later stay dry.
    Signal voice = Voice(throat);
    Apply(voice, Reverb(room, 0.12f));
    return voice;
}

// Short wet pops rising in pitch, the sound of acid and burst flesh.
Signal Bubbles(std::uint32_t seed, int count, double spread) {
    Noise chance(seed);
    Signal out;
    for (int i = 0; i < count; ++i) {
        // The window widens with i, so pops thicken early but may land out of order. With count 4,
        // spread 0.2 and a draw of 0, the second pop falls at 0.2 * 0.5 * 2 / 4 = 0.05 s.
        const double at = spread * (0.5 + 0.5 * chance.Next()) * (i + 1.0) / count;
        // A draw of 0 gives 900 Hz, which the tone below then sweeps up to 1620. The two draws per
        // pop must keep their order, or existing sounds change.
        const double pitch = 500.0 + 400.0 * (1.0 + chance.Next());
        MixAt(out, Tone(Wave::Sine, pitch, pitch * 1.8, 0.05, 0.002, 0.012), at, 0.5f);
    }
    return out;
}

}  // namespace

//                                     pitch from/to  wobble Hz depth  formants     breath  len   att   rel  seed
Signal WalkerGroan() { return Throated({95, 72, 3.0, 0.10, 480, 1150, 0.45f, 1.9, 0.25, 0.6, 201}); }
Signal RunnerGroan() { return Throated({130, 105, 5.5, 0.12, 620, 1500, 0.50f, 1.2, 0.10, 0.35, 202}); }
Signal CrawlerGroan() { return Throated({85, 78, 2.2, 0.07, 420, 1800, 0.75f, 2.2, 0.35, 0.7, 203}); }
// The larger room of 0.6 goes with the lowest groan pitch, 62 falling to 48 Hz.
Signal BruteGroan() { return Throated({62, 48, 1.8, 0.08, 340, 850, 0.35f, 2.4, 0.4, 0.8, 204}, 0.6f); }

Signal SpitterGroan() {
    Signal groan = Throated({110, 90, 4.0, 0.09, 550, 1300, 0.55f, 1.6, 0.2, 0.5, 205});
    // The pops start 0.15 s in, once the voice has risen.
    MixAt(groan, Bubbles(206, 9, 1.3), 0.15, 0.6f);
    return groan;
}

Signal ZombieRoar() { return Throated({150, 95, 7.0, 0.12, 720, 1550, 0.60f, 1.0, 0.05, 0.35, 207}); }

Signal ClawSwipe() {
    Signal swipe = NoiseSweep(208, 900.0, 3200.0, 1.2, 0.28, 0.08, 0.06);
    // The second sweep falls while the first rises, marking the claw's contact at 0.12 s.
    MixAt(swipe, NoiseSweep(209, 3800.0, 2600.0, 3.0, 0.1, 0.003, 0.03), 0.12, 0.8f);
    return swipe;
}

Signal ZombieSpit() {
    // Zero wobble depth cancels the random wander as well, leaving a plain glide from 180 to 120
    // Hz, mostly breath.
    Signal spit = Throated({180, 120, 0.0, 0.0, 900, 2200, 0.85f, 0.3, 0.02, 0.12, 210}, 0.2f);
    // Runs from 0.05 to 0.40 s and so outlasts the 0.3 s voice as the spray leaves the mouth.
    MixAt(spit, NoiseSweep(211, 2400.0, 700.0, 1.5, 0.35, 0.01, 0.1), 0.05, 0.7f);
    MixAt(spit, Bubbles(212, 4, 0.2), 0.08, 0.5f);
    return spit;
}

Signal SpitSplash() {
    Signal splash = Thud(213, 200.0, 90.0, 0.03, 1.0f);
    MixAt(splash, NoiseSweep(214, 1800.0, 600.0, 1.0, 0.4, 0.003, 0.12), 0.0, 0.8f);
    MixAt(splash, Bubbles(215, 8, 0.35), 0.04, 0.7f);
    return splash;
}

Signal BodyHit() { return Thud(216, 115.0, 45.0, 0.06, 0.35f); }
// Lower and slower than BodyHit: 0.63 s against 0.39 s.
Signal HeavyBodyHit() { return Thud(217, 85.0, 35.0, 0.1, 0.25f); }

Signal HeadShotHit() {
    Signal hit = Thud(218, 160.0, 60.0, 0.045, 0.9f);
    // A gain of 1.2 puts the splat above the thud it is mixed onto.
    MixAt(hit, NoiseSweep(219, 1900.0, 1200.0, 1.5, 0.08, 0.0005, 0.018), 0.0, 1.2f);
    MixAt(hit, Bubbles(220, 3, 0.12), 0.03, 0.4f);
    return hit;
}

// Half of the 1.8 s is release, so the voice trails off while the pitch is still sinking to 48 Hz.
Signal ZombieDeath() { return Throated({115, 48, 2.5, 0.12, 520, 1250, 0.45f, 1.8, 0.05, 0.9, 221}); }
Signal BruteDeath() { return Throated({78, 36, 1.6, 0.10, 380, 900, 0.40f, 2.3, 0.05, 1.1, 222}, 0.6f); }

Signal BodyFall() {
    Signal fall = Thud(223, 95.0, 40.0, 0.07, 0.4f);
    // A second, softer thud 0.15 s later, together with the rustle, reads as the rest of the body
    // landing.
    MixAt(fall, Thud(224, 80.0, 35.0, 0.09, 0.3f), 0.15, 0.8f);
    MixAt(fall, NoiseSweep(225, 600.0, 300.0, 0.8, 0.3, 0.02, 0.08), 0.15, 0.4f);
    return fall;
}

Signal ZombieStep() {
    Signal step = Thud(226, 90.0, 55.0, 0.03, 0.3f);
    MixAt(step, NoiseSweep(227, 700.0, 400.0, 1.0, 0.15, 0.01, 0.04), 0.02, 0.5f);
    return step;
}

}  // namespace vq::synth
