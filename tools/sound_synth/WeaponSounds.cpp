/*
 * Makes the weapon noises from two kinds of recipe. A shot is a row of numbers that Shot renders
 * as layered noise and a falling sine, then sends through echo and reverb. The handling, knife and
 * grenade noises instead layer clicks, thuds and noise sweeps from Voices at fixed offsets, the
 * second argument of MixAt being seconds from the start and the last one the gain. Explosion
 * renders its own mix in one pass. Layers carry different seeds so that their noise is not the
 * same.
 */
#include "WeaponSounds.h"

#include <cstdint>

#include "Biquad.h"
#include "Echo.h"
#include "Envelope.h"
#include "Noise.h"
#include "OnePole.h"
#include "Reverb.h"
#include "Voices.h"

namespace vq::synth {
namespace {

// One gun: a snap of bright noise, a low body that drops in pitch, a muffled noise tail, an
// optional rocket whoosh, and the space it is fired in.
struct Gunshot {
    // Rendered length, which also has to leave time for the body and tail to die away.
    double seconds;
    double crackHertz, crackQ;
    float crackGain;
    double crackTau;
    // The sine body falls from the first pitch towards the second at the pace of thumpTau, which
    // also sets how fast it fades.
    double thumpStartHertz, thumpEndHertz;
    float thumpGain;
    double thumpTau;
    // Opening brightness of the tail, added to a floor of 200 Hz.
    double tailCutoffHertz;
    float tailGain;
    double tailTau;
    // 0 leaves the whoosh layer out.
    float whooshGain;
    double echoDelay;
    float echoFeedback;
    float room, roomWet;
    // The whoosh, when there is one, uses seed + 1.
    std::uint32_t seed;
};

//                                  len   crack Hz  Q   gain  tau    thump Hz     gain  tau    tail Hz gain tau  whoosh echo  fb    room wet  seed
constexpr Gunshot kHandGun{         0.45, 2200, 1.2, 1.0f, 0.012, 180, 70, 0.6f, 0.035, 3000, 0.5f, 0.06, 0.0f, 0.11, 0.25f, 0.3f, 0.15f, 11};
// The shortest gun, with the highest crack and the quickest decays, so rapid fire stays distinct.
constexpr Gunshot kSubMachineGun{   0.30, 3200, 1.5, 0.9f, 0.007, 240, 95, 0.4f, 0.020, 4200, 0.4f, 0.035, 0.0f, 0.08, 0.20f, 0.2f, 0.10f, 12};
constexpr Gunshot kRifle{           0.70, 1800, 1.0, 1.0f, 0.015, 150, 55, 0.8f, 0.055, 2500, 0.6f, 0.09, 0.0f, 0.16, 0.30f, 0.5f, 0.20f, 13};
// The slowest and deepest thump of the table, ending at 38 Hz.
constexpr Gunshot kShotgun{         0.95, 1100, 0.7, 0.9f, 0.022, 105, 38, 1.0f, 0.100, 1700, 0.9f, 0.15, 0.0f, 0.20, 0.30f, 0.6f, 0.25f, 14};
// Longest sound, widest echo spacing and biggest room of the table, which make it read as a
// distant-carrying shot.
constexpr Gunshot kSniper{          1.50, 2700, 0.9, 1.0f, 0.018, 130, 45, 0.9f, 0.070, 3500, 0.6f, 0.11, 0.0f, 0.32, 0.45f, 0.9f, 0.30f, 15};
constexpr Gunshot kMachineGun{      0.40, 1500, 1.0, 0.9f, 0.012, 140, 60, 0.8f, 0.045, 2200, 0.6f, 0.055, 0.0f, 0.10, 0.20f, 0.3f, 0.12f, 16};
// Thump over crack, 1.0 against 0.3, gives a hollow launch instead of a bang.
constexpr Gunshot kGrenadeLauncher{ 0.60,  900, 0.8, 0.3f, 0.010, 170, 45, 1.0f, 0.080,  900, 0.5f, 0.09, 0.0f, 0.18, 0.20f, 0.4f, 0.15f, 17};
// The one row with a whoosh.
constexpr Gunshot kRocketLauncher{  1.30, 1000, 0.7, 0.6f, 0.020, 120, 40, 0.9f, 0.090, 1500, 0.4f, 0.15, 0.8f, 0.25, 0.25f, 0.6f, 0.20f, 18};

Signal Shot(const Gunshot& gun) {
    Noise noise(gun.seed);
    Biquad crack = Biquad::BandPass(gun.crackHertz, gun.crackQ);
    OnePole tail = OnePole::LowPass(gun.tailCutoffHertz);
    Oscillator thump(Wave::Sine);
    Signal shot = Render(gun.seconds, [&](int, double t) {
        // Snap, crack and tail share one noise draw per sample, so they come from the same burst
        // and not from three separate ones.
        const float white = noise.Next();
        const float snap = white * Decay(t, 0.0008);
        const float crackle = 3.0f * gun.crackGain * crack.Process(white) * AttackDecay(t, 0.0003, gun.crackTau);
        const double pitch = gun.thumpEndHertz + (gun.thumpStartHertz - gun.thumpEndHertz) * Decay(t, gun.thumpTau);
        const float body = gun.thumpGain * thump.Next(pitch) * AttackDecay(t, 0.0005, gun.thumpTau);
        // The tail darkens as it fades: the rifle starts near 2700 Hz and sinks towards 200. This
        // replaces the constructor's cutoff from the first sample on.
        tail.SetCutoff(200.0 + gun.tailCutoffHertz * Decay(t, 0.25));
        const float rumble = gun.tailGain * tail.Process(white) * AttackDecay(t, 0.002, gun.tailTau);
        return snap + crackle + body + rumble;
    });
    // The whoosh starts 20 ms in and is 20 ms shorter than the shot, so both end together: 0.02 +
    // 1.28 = 1.30 s for the rocket launcher.
    if (gun.whooshGain > 0.0f)
        MixAt(shot, NoiseSweep(gun.seed + 1, 500.0, 2400.0, 1.2, gun.seconds - 0.02, 0.12, 0.45), 0.02,
              gun.whooshGain);
    // Echo comes before reverb so that its repeats ring in the room too.
    Apply(shot, Echo(gun.echoDelay, gun.echoFeedback, 0.5f));
    Apply(shot, Reverb(gun.room, gun.roomWet));
    return shot;
}

// A gun part sliding against another, heard between the clicks of a reload.
Signal Scrape(std::uint32_t seed, double seconds) {
    // Rise and decay scale with the length, so it swells instead of striking: 0.25 s rises for 0.1
    // s.
    return NoiseSweep(seed, 1400.0, 2600.0, 2.5, seconds, 0.4 * seconds, 0.3 * seconds);
}

}  // namespace

Signal HandGunShot() { return Shot(kHandGun); }
Signal SubMachineGunShot() { return Shot(kSubMachineGun); }
Signal RifleShot() { return Shot(kRifle); }
Signal ShotgunShot() { return Shot(kShotgun); }
Signal SniperShot() { return Shot(kSniper); }
Signal MachineGunShot() { return Shot(kMachineGun); }
Signal GrenadeLauncherShot() { return Shot(kGrenadeLauncher); }
Signal RocketLauncherShot() { return Shot(kRocketLauncher); }

Signal MagazineOut() {
    Signal out = ClickSequence(101, {0.0, 0.14}, {2400.0, 1700.0});
    // Runs from 0.03 to 0.13 s and so ends just before the second click.
    MixAt(out, Scrape(102, 0.1), 0.03, 0.3f);
    return out;
}

Signal MagazineIn() {
    // The first click waits until 0.06 s because here the scrape leads, sliding in before the part
    // catches.
    Signal out = ClickSequence(103, {0.06, 0.12}, {1300.0, 2900.0});
    MixAt(out, Scrape(104, 0.08), 0.0, 0.35f);
    return out;
}

Signal SlideRack() {
    Signal out = ClickSequence(105, {0.0, 0.13, 0.22}, {2000.0, 1500.0, 3100.0});
    MixAt(out, Scrape(106, 0.1), 0.02, 0.3f);
    return out;
}

Signal ShellInsert() {
    Signal out = Scrape(107, 0.09);
    // Lands in the last 10 ms of the scrape, so the slide seems to end in the click.
    MixAt(out, Click(108, 1100.0, 0.015, 1.0f), 0.08);
    MixAt(out, Click(109, 2300.0, 0.008, 0.3f), 0.15, 0.6f);
    return out;
}

Signal ShotgunPump() {
    Signal out = ClickSequence(110, {0.0, 0.18}, {900.0, 1300.0});
    MixAt(out, Scrape(111, 0.14), 0.03, 0.45f);
    // Placed with the second click at 0.18 s to give the closing stroke weight.
    MixAt(out, Thud(112, 160.0, 90.0, 0.02, 0.5f), 0.18, 0.4f);
    return out;
}

Signal RocketLoad() {
    Signal out = Scrape(113, 0.25);
    // Thud and click both fall at 0.22 s, under the end of the scrape, and are heard as one heavy
    // seat; a lighter latch follows at 0.36 s.
    MixAt(out, Thud(114, 130.0, 70.0, 0.05, 0.3f), 0.22, 0.9f);
    MixAt(out, Click(115, 520.0, 0.03, 1.0f), 0.22);
    MixAt(out, Click(116, 1900.0, 0.01, 0.4f), 0.36, 0.7f);
    return out;
}

Signal EmptyClick() { return Click(117, 2800.0, 0.009, 0.15f); }

Signal WeaponDraw() {
    Signal out = NoiseSweep(118, 1800.0, 4200.0, 2.0, 0.28, 0.12, 0.08);
    MixAt(out, Click(119, 2600.0, 0.01, 0.4f), 0.22);
    return out;
}

Signal SniperZoom() {
    // A Q of 9 narrows the noise until it sounds almost like a pitched whirr.
    Signal out = NoiseSweep(120, 700.0, 1500.0, 9.0, 0.26, 0.05, 0.12);
    MixAt(out, Click(121, 3300.0, 0.006, 0.1f), 0.2, 0.7f);
    return out;
}

Signal KnifeSwing() { return NoiseSweep(122, 450.0, 2400.0, 1.6, 0.32, 0.15, 0.05); }

Signal KnifeHit() {
    Signal out = Thud(123, 150.0, 60.0, 0.04, 0.7f);
    MixAt(out, NoiseSweep(124, 5000.0, 2500.0, 1.0, 0.12, 0.002, 0.02), 0.0, 0.8f);
    // A body of 0 removes the click's low thump, leaving the blade's ring 4 ms after the hit.
    MixAt(out, Click(125, 3600.0, 0.02, 0.0f), 0.004, 0.4f);
    return out;
}

Signal GrenadePin() {
    Signal out = Click(126, 4100.0, 0.035, 0.1f);
    MixAt(out, Click(127, 2900.0, 0.02, 0.3f), 0.16, 0.8f);
    return out;
}

Signal GrenadeThrow() {
    Signal out = NoiseSweep(128, 300.0, 1300.0, 1.3, 0.42, 0.2, 0.07);
    MixAt(out, Thud(129, 200.0, 120.0, 0.015, 0.2f), 0.0, 0.3f);
    return out;
}

Signal GrenadeBounce() {
    // The bounces come closer together and weaker: gaps of 0.2 and 0.12 s, gains of 1, 0.55 and
    // 0.3, with shorter rings.
    Signal out = Click(130, 1800.0, 0.025, 0.9f);
    MixAt(out, Click(131, 1950.0, 0.02, 0.7f), 0.2, 0.55f);
    MixAt(out, Click(132, 2050.0, 0.015, 0.5f), 0.32, 0.3f);
    return out;
}

Signal Explosion() {
    Noise noise(133);
    Noise sparks(134);
    OnePole roar = OnePole::LowPass(4000.0);
    OnePole crackle = OnePole::HighPass(1500.0);
    Oscillator boom(Wave::Sine);
    Signal blast = Render(2.3, [&](int, double t) {
        roar.SetCutoff(150.0 + 4000.0 * Decay(t, 0.3));
        const float rumble = roar.Process(noise.Next()) * AttackDecay(t, 0.002, 0.55);
        const float low = boom.Next(25.0 + 50.0 * Decay(t, 0.25)) * AttackDecay(t, 0.001, 0.35);
        // A draw above 0.985 lets a second draw through as a spark. Other samples still feed zero,
        // so the high pass keeps running and finishes the previous spark.
        const float debris = sparks.Next() > 0.985f ? crackle.Process(sparks.Next()) : crackle.Process(0.0f);
        return 1.4f * rumble + low + 2.0f * debris * Decay(t, 0.5);
    });
    Apply(blast, Reverb(0.9f, 0.35f));
    return blast;
}

Signal BulletImpact() {
    Signal out = NoiseSweep(135, 2600.0, 1200.0, 1.2, 0.12, 0.0005, 0.02);
    // Kept at 0.15 so that the falling whine colours the impact without reading as a note.
    MixAt(out, Tone(Wave::Sine, 3200.0, 1700.0, 0.28, 0.01, 0.08), 0.01, 0.15f);
    MixAt(out, Thud(136, 300.0, 150.0, 0.01, 0.8f), 0.0, 0.5f);
    return out;
}

}  // namespace vq::synth
