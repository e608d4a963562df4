#pragma once
// Building blocks the sound recipes share: swept tones, noise bursts, mechanical clicks, bells
// and vocal-like buzzes.
#include <cstdint>
#include <vector>

#include "Envelope.h"
#include "Oscillator.h"
#include "Signal.h"

namespace vq::synth {

/// Frequency of a MIDI note number (69 is A 440 Hz).
double NoteHertz(int midiNote);

/// A tone gliding exponentially from startHertz to endHertz, shaped by attack and decay tau.
Signal Tone(Wave wave, double startHertz, double endHertz, double seconds, double attack, double tau);

/// White noise through a band pass whose centre glides from startHertz to endHertz.
Signal NoiseSweep(std::uint32_t seed, double startHertz, double endHertz, double q, double seconds,
                  double attack, double tau);

/// A short mechanical click: a tick of bright noise and a metallic ring at pingHertz.
Signal Click(std::uint32_t seed, double pingHertz, double ringTau, float body = 0.5f);

/// Clicks placed at the given times (seconds), each a little different.
Signal ClickSequence(std::uint32_t seed, const std::vector<double>& times, const std::vector<double>& pings);

/// A struck bell or glass: inharmonic partials falling at their own rates.
Signal Bell(double hertz, double seconds, float brightness = 0.5f);

/// Notes struck one after another every step seconds, each ringing for ring seconds.
Signal Arpeggio(const std::vector<int>& midiNotes, double step, double ring, float brightness = 0.5f);

/// A dull body impact: a falling low tone and a muffled noise burst; brightness 0..1 adds snap.
Signal Thud(std::uint32_t seed, double startHertz, double endHertz, double tau, float brightness);

/// A played note: an oscillator through a low pass, shaped by the envelope, held for `held` seconds.
Signal Note(Wave wave, double hertz, double held, const Adsr& shape, double cutoffHertz);

/// A throat sound: a buzz at a wobbling pitch with breath noise, through two formants.
struct Throat {
    double pitchStart = 90.0;   // hertz at the start
    double pitchEnd = 70.0;     // hertz at the end
    double wobbleHertz = 4.0;   // slow pitch wobble
    double wobbleDepth = 0.08;  // as a share of the pitch
    double formant1 = 500.0;
    double formant2 = 1200.0;
    float breath = 0.5f;        // share of noise against the buzz
    double seconds = 1.5;
    double attack = 0.15;
    double release = 0.4;
    std::uint32_t seed = 1;
};
Signal Voice(const Throat& throat);

}  // namespace vq::synth
