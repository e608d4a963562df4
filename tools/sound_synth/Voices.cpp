/*
 * Builds the shared raw sounds sample by sample: a function sets up its noise, filters and
 * oscillators, then hands Render a lambda that returns the sample for time t. Those parts live
 * outside the lambda because their state must carry over from one sample to the next. Tone,
 * NoiseSweep and Bell run for a given time and fade their cut end, while Click and Thud derive
 * their length from the decay time. Note and Voice close with the release of an Adsr.
 * ClickSequence and Arpeggio lay whole sounds over one another with MixAt.
 */
#include "Voices.h"

#include <algorithm>
#include <cmath>

#include "Biquad.h"
#include "Envelope.h"
#include "Noise.h"
#include "OnePole.h"

namespace vq::synth {
namespace {

// Equal times give equal frequency ratios: from 100 to 400 Hz the halfway point is 200, not 250.
// Both ends must be above zero, and past `seconds` the pitch stays at `to`.
double Glide(double from, double to, double t, double seconds) {
    return from * std::pow(to / from, std::min(1.0, t / seconds));
}

// Decays are cut where a sound's length ends: taper the cut so it does not click.
Signal Tapered(Signal signal) {
    // The fade is 20 ms but at most a fifth of the sound, so a 0.05 s pop fades over its last 10
    // ms.
    FadeOut(signal, std::min(0.02, 0.2 * Seconds(signal)));
    return signal;
}

}  // namespace

// Twelve semitones double the frequency: 81 gives 880 Hz and 57 gives 220 Hz.
double NoteHertz(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

Signal Tone(Wave wave, double startHertz, double endHertz, double seconds, double attack, double tau) {
    Oscillator oscillator(wave);
    return Tapered(Render(seconds, [&](int, double t) {
        return oscillator.Next(Glide(startHertz, endHertz, t, seconds)) * AttackDecay(t, attack, tau);
    }));
}

Signal NoiseSweep(std::uint32_t seed, double startHertz, double endHertz, double q, double seconds,
                  double attack, double tau) {
    Noise noise(seed);
    Biquad band = Biquad::BandPass(startHertz, q);
    return Tapered(Render(seconds, [&](int, double t) {
        band.Retune(Glide(startHertz, endHertz, t, seconds));
        return band.Process(noise.Next()) * AttackDecay(t, attack, tau);
    }));
}

Signal Click(std::uint32_t seed, double pingHertz, double ringTau, float body) {
    Noise noise(seed);
    OnePole bright = OnePole::HighPass(2500.0);
    Biquad ring = Biquad::BandPass(pingHertz, 18.0);
    Biquad thump = Biquad::BandPass(pingHertz * 0.31, 3.0);
    // The tick gets 12 ms and the ring six times ringTau to die away, so 0.012 gives 0.084 s
    // without an end fade.
    const double seconds = 0.012 + 6.0 * ringTau;
    return Render(seconds, [&](int, double t) {
        // One short burst drives the three filters, so tick, ring and thump start together.
        const float excite = noise.Next() * Decay(t, 0.0015);
        const float tick = bright.Process(excite);
        return tick + 4.0f * ring.Process(excite) * Decay(t, ringTau) + body * 3.0f * thump.Process(excite);
    });
}

Signal ClickSequence(std::uint32_t seed, const std::vector<double>& times, const std::vector<double>& pings) {
    Signal out;
    for (std::size_t i = 0; i < times.size(); ++i) {
        // Stepping the seed gives each click its own noise. Pings repeat when there are more times
        // than pings, so that list must not be empty.
        const Signal click = Click(seed + static_cast<std::uint32_t>(i) * 7919u, pings[i % pings.size()], 0.012);
        MixAt(out, click, times[i], i + 1 == times.size() ? 1.0f : 0.8f);
    }
    return out;
}

Signal Bell(double hertz, double seconds, float brightness) {
    struct Partial {
        double ratio;
        float gain;
        double tau;
    };
    // brightness scales the upper three partials; 0 leaves the fundamental and its octave.
    const Partial partials[] = {{1.0, 1.0f, 0.45}, {2.0, 0.5f, 0.3}, {2.76, 0.35f * brightness, 0.18},
                                {5.4, 0.25f * brightness, 0.08}, {8.93, 0.15f * brightness, 0.04}};
    std::vector<Oscillator> oscillators(std::size(partials), Oscillator(Wave::Sine));
    return Tapered(Render(seconds, [&](int, double t) {
        float sum = 0.0f;
        for (std::size_t p = 0; p < std::size(partials); ++p) {
            const Partial& partial = partials[p];
            // The table's decays suit a 0.6 s bell and stretch with the length: at 1.2 s the
            // fundamental's 0.45 becomes 0.9.
            sum += partial.gain * oscillators[p].Next(hertz * partial.ratio) *
                   AttackDecay(t, 0.002, partial.tau * seconds / 0.6);
        }
        return sum;
    }));
}

Signal Arpeggio(const std::vector<int>& midiNotes, double step, double ring, float brightness) {
    Signal out;
    for (std::size_t i = 0; i < midiNotes.size(); ++i)
        MixAt(out, Bell(NoteHertz(midiNotes[i]), ring, brightness), step * static_cast<double>(i));
    return out;
}

Signal Thud(std::uint32_t seed, double startHertz, double endHertz, double tau, float brightness) {
    Noise noise(seed);
    OnePole muffle = OnePole::LowPass(400.0 + 3000.0 * brightness);
    Oscillator body(Wave::Sine);
    // The pitch settles after 4 tau while the sound runs on: tau 0.1 glides for 0.4 s of 0.63 s.
    const double seconds = 0.03 + 6.0 * tau;
    return Render(seconds, [&](int, double t) {
        const double pitch = Glide(startHertz, endHertz, t, 4.0 * tau);
        const float tone = body.Next(pitch) * AttackDecay(t, 0.001, tau);
        const float slap = muffle.Process(noise.Next()) * AttackDecay(t, 0.0005, 0.25 * tau + 0.004);
        return tone + (0.6f + brightness) * slap;
    });
}

Signal Note(Wave wave, double hertz, double held, const Adsr& shape, double cutoffHertz) {
    Oscillator oscillator(wave);
    Biquad tone = Biquad::LowPass(cutoffHertz);
    return Render(shape.Length(held), [&](int, double t) {
        return tone.Process(oscillator.Next(hertz)) * shape.At(t, held);
    });
}

Signal Voice(const Throat& throat) {
    Noise noise(throat.seed);
    Noise drift(throat.seed * 31u + 5u);
    Oscillator buzz(Wave::Saw);
    Oscillator wobble(Wave::Sine);
    OnePole wander = OnePole::LowPass(1.5);
    Biquad formant1 = Biquad::BandPass(throat.formant1, 4.0);
    Biquad formant2 = Biquad::BandPass(throat.formant2, 6.0);
    OnePole rasp = OnePole::LowPass(2500.0);
    const Adsr shape{throat.attack, 0.5, 0.75f, throat.release};
    // The release is taken out of the total length, so it must be shorter than `seconds`: 1.9 with
    // a release of 0.6 holds for 1.3 s.
    const double held = throat.seconds - throat.release;
    return Render(throat.seconds, [&](int, double t) {
        // Slow wobble plus a random wander so no two groans sit on a steady pitch.
        const double bend = 1.0 + throat.wobbleDepth * (wobble.Next(throat.wobbleHertz) + 3.0 * wander.Process(drift.Next()));
        const double pitch = Glide(throat.pitchStart, throat.pitchEnd, t, throat.seconds) * bend;
        // A breath of 0.45 mixes 0.55 of buzz with 0.72 of noise.
        const float source = (1.0f - throat.breath) * buzz.Next(pitch) + throat.breath * 1.6f * noise.Next();
        // The formants follow a tenth of the bend, so a pitch pushed up 10% moves them by 1% and
        // the throat keeps its character.
        formant1.Retune(throat.formant1 * (0.9 + 0.1 * bend));
        formant2.Retune(throat.formant2 * (0.9 + 0.1 * bend));
        const float voiced = 1.6f * formant1.Process(source) + formant2.Process(source);
        return rasp.Process(voiced) * shape.At(t, held);
    });
}

}  // namespace vq::synth
