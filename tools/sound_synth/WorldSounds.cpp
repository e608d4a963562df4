/*
 * Makes footsteps and bullet impacts by layering two or three short sounds per surface. The first
 * layer sets the opening of the sound and the others are mixed onto it at offsets of a few
 * milliseconds or none. Hard surfaces get brighter thuds, clicks or ringing tones, soft ones
 * slower and darker noise. Where there is reverb, it is applied after the mixing so that the
 * layers share one room.
 */
#include "WorldSounds.h"

#include "Biquad.h"
#include "Reverb.h"
#include "Voices.h"

namespace vq::synth {

// A heel and a scuff: the thud says how hard the ground is, the grit what it is made of.
Signal StepOnAsphalt() {
    Signal step = Thud(501, 110.0, 70.0, 0.018, 0.25f);
    // The grit ends at 0.094 s, inside the thud's 0.138 s, so the low tone closes the step.
    MixAt(step, NoiseSweep(502, 1400.0, 700.0, 1.1, 0.09, 0.003, 0.025), 0.004, 0.55f);
    return step;
}

Signal StepOnConcrete() {
    Signal step = Thud(503, 140.0, 85.0, 0.014, 0.45f);
    MixAt(step, NoiseSweep(504, 2200.0, 1200.0, 1.4, 0.07, 0.002, 0.015), 0.003, 0.5f);
    Apply(step, Reverb(0.6f, 0.2f));
    return step;
}

Signal StepOnDirt() {
    Signal step = Thud(505, 85.0, 55.0, 0.025, 0.05f);
    // The slow 10 ms rise and low band make the ground give way instead of snap.
    MixAt(step, NoiseSweep(506, 700.0, 400.0, 0.8, 0.16, 0.01, 0.05), 0.01, 0.7f);
    return step;
}

Signal StepOnTile() {
    // Starts with a click where the other steps start with a thud; the heel is mixed under it at
    // 0.6.
    Signal step = Click(507, 2600.0, 0.012, 0.3f);
    MixAt(step, Thud(508, 150.0, 90.0, 0.012, 0.5f), 0.0, 0.6f);
    Apply(step, Reverb(0.5f, 0.25f));
    return step;
}

Signal StepOnMetal() {
    Signal step = Thud(509, 120.0, 80.0, 0.015, 0.4f);
    // The two tones, about 1.7 apart in ratio, are not harmonics of each other, which makes them
    // sound like a plate and not a note.
    MixAt(step, Tone(Wave::Sine, 780.0, 760.0, 0.25, 0.001, 0.06), 0.0, 0.25f);
    MixAt(step, Tone(Wave::Sine, 1310.0, 1290.0, 0.2, 0.001, 0.04), 0.0, 0.15f);
    return step;
}

Signal CrawlerDrag() {
    Signal drag = NoiseSweep(510, 450.0, 1100.0, 0.9, 0.45, 0.12, 0.15);
    MixAt(drag, Thud(511, 90.0, 60.0, 0.03, 0.1f), 0.0, 0.5f);
    return drag;
}

Signal BruteStomp() {
    // A tau of 0.09 stretches this thud to 0.57 s, about four times the asphalt step.
    Signal stomp = Thud(512, 75.0, 32.0, 0.09, 0.3f);
    MixAt(stomp, NoiseSweep(513, 900.0, 300.0, 0.9, 0.25, 0.004, 0.06), 0.005, 0.5f);
    Apply(stomp, Reverb(0.6f, 0.2f));
    return stomp;
}

Signal BulletHitsMetal() {
    Signal hit = Click(514, 3100.0, 0.05, 0.2f);
    // The 0.3 s tone fits within the click's 0.312 s.
    MixAt(hit, Tone(Wave::Sine, 2100.0, 1900.0, 0.3, 0.001, 0.07), 0.0, 0.3f);
    return hit;
}

Signal BulletHitsWood() {
    Signal hit = Thud(515, 260.0, 150.0, 0.025, 0.8f);
    MixAt(hit, NoiseSweep(516, 1800.0, 900.0, 2.0, 0.08, 0.001, 0.02), 0.0, 0.5f);
    return hit;
}

Signal BulletHitsDirt() {
    Signal hit = NoiseSweep(517, 900.0, 350.0, 0.7, 0.25, 0.002, 0.06);
    MixAt(hit, Thud(518, 100.0, 60.0, 0.02, 0.2f), 0.0, 0.6f);
    return hit;
}

}  // namespace vq::synth
