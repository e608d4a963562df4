#include "Ambience.h"

#include <cmath>

#include "Biquad.h"
#include "Envelope.h"
#include "Noise.h"
#include "OnePole.h"
#include "Oscillator.h"
#include "Reverb.h"
#include "Voices.h"

namespace vq::synth {
namespace {

constexpr double kLoopSeconds = 20.0;

// A swell that repeats `cycles` times a loop, between low and 1.
float Swell(double t, double loopSeconds, int cycles, double phase, float low) {
    const double s = 0.5 + 0.5 * std::sin(2.0 * kPi * (cycles * t / loopSeconds + phase));
    return low + (1.0f - low) * static_cast<float>(s);
}

// Wind: noise through a band whose centre and loudness drift with slow gusts.
Signal Wind(std::uint32_t seed, double centre, double loopSeconds, int gusts, float gustDepth) {
    Noise noise(seed);
    Signal raw = Render(loopSeconds, [&](int, double) { return noise.Next(); });
    Biquad band = Biquad::BandPass(centre, 0.8);
    Signal wind(raw.size());
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < raw.size(); ++i) {
            const double t = TimeOf(static_cast<int>(i));
            band.Retune(centre * (0.7 + 0.6 * Swell(t, loopSeconds, gusts + 1, 0.3, 0.0f)));
            const float sample = band.Process(raw[i]) * Swell(t, loopSeconds, gusts, 0.0, 1.0f - gustDepth);
            if (pass == 1) wind[i] = sample;
        }
    return wind;
}

// A two-tone siren far away: a sine wailing between two pitches, dulled and in a big space.
Signal FarSiren(double seconds) {
    Oscillator tone(Wave::Triangle);
    Signal siren = Render(seconds, [&](int, double t) {
        const double wail = 0.5 + 0.5 * std::sin(2.0 * kPi * 0.22 * t);
        const float shape = static_cast<float>(std::sin(kPi * std::min(1.0, t / seconds)));
        return tone.Next(620.0 + 280.0 * wail) * shape * shape;
    });
    Apply(siren, Biquad::LowPass(900.0));
    Apply(siren, Reverb(0.9f, 0.5f));
    return siren;
}

// A crow's call: a harsh, falling buzz in a nasal formant, two or three times.
Signal Crow(std::uint32_t seed, int caws) {
    Signal call;
    for (int i = 0; i < caws; ++i) {
        Signal caw = Voice({820.0 - 30.0 * i, 600.0, 9.0, 0.05, 1400, 2600, 0.55f, 0.28, 0.02, 0.12,
                            seed + static_cast<std::uint32_t>(i)});
        MixAt(call, caw, 0.36 * i);
    }
    Apply(call, Reverb(0.7f, 0.35f));
    return call;
}

// A drop into water in a big room: a quick rising plink.
Signal Drip(double hertz) {
    Signal drip = Tone(Wave::Sine, hertz, hertz * 1.9, 0.09, 0.001, 0.02);
    Apply(drip, Reverb(0.95f, 0.55f));
    return drip;
}

void Place(Signal& loop, const Signal& sound, double at, float gain) { MixLooped(loop, sound, SampleCount(at), gain); }

}  // namespace

Signal StreetAmbience() {
    Signal street = Wind(401, 380.0, kLoopSeconds, 3, 0.6f);
    Place(street, FarSiren(6.0), 2.5, 0.18f);
    Place(street, FarSiren(5.0), 13.0, 0.12f);
    return street;
}

Signal WarehouseAmbience() {
    Oscillator mains(Wave::Sine), second(Wave::Sine), third(Wave::Saw);
    // 60 Hz divides the loop exactly, so the hum wraps in phase.
    Signal room = Render(kLoopSeconds, [&](int, double t) {
        return 0.5f * mains.Next(60.0) + 0.25f * second.Next(120.0) + 0.05f * third.Next(180.0) * Swell(t, kLoopSeconds, 5, 0.0, 0.6f);
    });
    Signal low = ApplyLooped(room, Biquad::LowPass(400.0));
    Noise chance(402);
    double at = 0.4;
    while (at < kLoopSeconds) {
        Place(low, Drip(1300.0 + 500.0 * chance.Next()), at, 0.5f + 0.2f * chance.Next());
        at += 1.6 + 1.2 * (1.0 + chance.Next());
    }
    return low;
}

Signal GraveyardAmbience() {
    Signal yard = Wind(403, 520.0, kLoopSeconds, 4, 0.75f);
    Place(yard, Crow(404, 3), 3.0, 0.35f);
    Place(yard, Crow(407, 2), 11.5, 0.25f);
    Place(yard, Crow(409, 1), 16.8, 0.2f);
    return yard;
}

Signal LaboratoryAmbience() {
    Oscillator buzz(Wave::Saw), hum(Wave::Sine);
    Signal lab = Render(kLoopSeconds, [&](int, double t) {
        return 0.35f * buzz.Next(100.0) * Swell(t, kLoopSeconds, 7, 0.0, 0.7f) + 0.5f * hum.Next(50.0);
    });
    lab = ApplyLooped(lab, Biquad::BandPass(1800.0, 0.9));
    Noise chance(410);
    for (double at : {2.2, 7.9, 8.15, 14.6}) {
        Signal crackle = NoiseSweep(411 + static_cast<std::uint32_t>(at * 10), 3000.0, 1500.0, 1.0, 0.12, 0.001, 0.02);
        Place(lab, crackle, at, 0.5f + 0.2f * chance.Next());
    }
    return lab;
}

Signal RooftopAmbience() {
    // Traffic far below: a low rumble with slow swells, under a light wind.
    Signal city = Wind(420, 160.0, kLoopSeconds, 2, 0.35f);
    Signal wind = Wind(421, 700.0, kLoopSeconds, 5, 0.8f);
    MixLooped(city, wind, 0, 0.35f);
    Signal horn = Note(Wave::Square, 330.0, 0.5, Adsr{0.02, 0.1, 0.8f, 0.15}, 900.0);
    MixAt(horn, Note(Wave::Square, 392.0, 0.5, Adsr{0.02, 0.1, 0.8f, 0.15}, 900.0), 0.0, 0.7f);
    Apply(horn, Reverb(0.9f, 0.6f));
    Place(city, horn, 6.5, 0.12f);
    Place(city, horn, 15.2, 0.08f);
    return city;
}

Signal PlayMusicBed() {
    // Four bars of a low minor drone (D, then B flat), each bar one swell, saws kept dark.
    constexpr double kBar = 6.0;
    Signal bed(static_cast<std::size_t>(SampleCount(4 * kBar)), 0.0f);
    const int chords[4][3] = {{38, 45, 50}, {38, 45, 50}, {34, 41, 46}, {36, 43, 48}};
    for (int bar = 0; bar < 4; ++bar)
        for (int note : chords[bar])
            for (double detune : {0.996, 1.004})
                MixLooped(bed, Note(Wave::Saw, NoteHertz(note) * detune, kBar, Adsr{1.5, 1.5, 0.8f, 1.8}, 420.0),
                          SampleCount(bar * kBar), 0.08f);
    return ApplyLooped(bed, Reverb(0.9f, 0.35f));
}

}  // namespace vq::synth
