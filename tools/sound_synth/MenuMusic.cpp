#include "MenuMusic.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Echo.h"
#include "Envelope.h"
#include "Oscillator.h"
#include "Reverb.h"
#include "Voices.h"

namespace vq::synth {
namespace {

// 72 beats a minute comes out at a whole number of samples per beat.
constexpr int kBeatSamples = kSampleRate * 60 / 72;
constexpr int kBeatsPerBar = 4;
constexpr int kBarSamples = kBeatSamples * kBeatsPerBar;
constexpr double kBeatSeconds = static_cast<double>(kBeatSamples) / kSampleRate;
constexpr double kBarSeconds = kBeatSeconds * kBeatsPerBar;

struct Bar {
    int bass;                  // MIDI root in the bass octave
    std::array<int, 3> chord;  // pad voicing
    std::array<int, 2> melody; // two half notes; 0 is a rest
};

// Am F C G | Am F Dm E | Am Dm F E: the last E leads back into the first A minor.
constexpr std::array<Bar, 12> kSong{{
    {45, {57, 60, 64}, {0, 0}},
    {41, {57, 60, 65}, {0, 0}},
    {48, {55, 60, 64}, {0, 0}},
    {43, {55, 59, 62}, {0, 0}},
    {45, {57, 60, 64}, {76, 72}},
    {41, {57, 60, 65}, {77, 76}},
    {38, {57, 62, 65}, {74, 77}},
    {40, {56, 59, 64}, {76, 71}},
    {45, {57, 60, 64}, {69, 72}},
    {38, {57, 62, 65}, {74, 72}},
    {41, {57, 60, 65}, {69, 72}},
    {40, {56, 59, 64}, {71, 68}},
}};

// A soft sine lead with a gentle vibrato that grows after the attack.
Signal MelodyNote(double hertz, double held) {
    const Adsr shape{0.12, 0.5, 0.7f, 0.7};
    Oscillator tone(Wave::Sine);
    Oscillator overtone(Wave::Triangle);
    Oscillator vibrato(Wave::Sine);
    return Render(shape.Length(held), [&](int, double t) {
        const double bend = 1.0 + 0.004 * std::min(1.0, t / 0.6) * vibrato.Next(5.0);
        return (tone.Next(hertz * bend) + 0.25f * overtone.Next(2.0 * hertz * bend)) * shape.At(t, held);
    });
}

void AddPad(Signal& loop, int barStart, const Bar& bar) {
    const Adsr swell{1.2, 1.0, 0.8f, 1.3};
    for (int note : bar.chord)
        for (double detune : {0.997, 1.003})
            MixLooped(loop, Note(Wave::Saw, NoteHertz(note) * detune, kBarSeconds, swell, 850.0), barStart, 0.05f);
}

void AddBass(Signal& loop, int barStart, const Bar& bar) {
    const Adsr pluck{0.01, 0.35, 0.55f, 0.2};
    const double root = NoteHertz(bar.bass);
    MixLooped(loop, Note(Wave::Triangle, root, 1.6 * kBeatSeconds, pluck, 700.0), barStart, 0.3f);
    MixLooped(loop, Note(Wave::Triangle, root, 0.8 * kBeatSeconds, pluck, 700.0), barStart + 2 * kBeatSamples, 0.25f);
    MixLooped(loop, Note(Wave::Triangle, root * 1.5, 0.4 * kBeatSeconds, pluck, 700.0),
              barStart + 3 * kBeatSamples + kBeatSamples / 2, 0.18f);
}

void AddArpeggio(Signal& loop, int barStart, const Bar& bar) {
    constexpr std::array<int, 8> kPattern{0, 1, 2, 3, 2, 1, 0, 1};  // 3 is the root an octave up
    for (std::size_t step = 0; step < kPattern.size(); ++step) {
        const int tone = kPattern[step] == 3 ? bar.chord[0] + 12 : bar.chord[static_cast<std::size_t>(kPattern[step])];
        MixLooped(loop, Bell(NoteHertz(tone + 12), 0.9, 0.15f), barStart + static_cast<int>(step) * kBeatSamples / 2,
                  step % 2 == 0 ? 0.07f : 0.05f);
    }
}

void AddMelody(Signal& loop, int barStart, const Bar& bar) {
    for (std::size_t half = 0; half < bar.melody.size(); ++half)
        if (bar.melody[half] != 0)
            MixLooped(loop, MelodyNote(NoteHertz(bar.melody[half]), 1.7 * kBeatSeconds),
                      barStart + static_cast<int>(half) * 2 * kBeatSamples, 0.1f);
}

}  // namespace

Signal MenuMusic() {
    const std::size_t length = kSong.size() * kBarSamples;
    Signal bed(length, 0.0f);
    Signal lead(length, 0.0f);
    for (std::size_t i = 0; i < kSong.size(); ++i) {
        const int barStart = static_cast<int>(i) * kBarSamples;
        AddPad(bed, barStart, kSong[i]);
        AddBass(bed, barStart, kSong[i]);
        AddArpeggio(lead, barStart, kSong[i]);
        AddMelody(lead, barStart, kSong[i]);
    }
    // A dotted-eighth echo on the lead, then one room for everything.
    lead = ApplyLooped(lead, Echo(0.75 * kBeatSeconds, 0.35f, 0.45f));
    for (std::size_t i = 0; i < length; ++i) bed[i] += lead[i];
    return ApplyLooped(bed, Reverb(0.8f, 0.3f));
}

}  // namespace vq::synth
