/*
 * Builds short sounds as layered recipes: a first layer is made, then MixAt adds others at a start
 * time and gain, lengthening the result where needed. Some recipes finish by sending the whole mix
 * through one reverb, so that the layers share a space. Only the balance between layers matters
 * here, because RenderSound later scales the finished mix to the level of its kind.
 */
#include "InterfaceSounds.h"

#include <vector>

#include "Reverb.h"
#include "Voices.h"

namespace vq::synth {
namespace {

// A chord of soft held notes under a sting, one voice per MIDI note.
Signal Chord(Wave wave, const std::vector<int>& midiNotes, double held, const Adsr& shape, double cutoffHertz) {
    Signal chord;
    // MixAt grows the empty chord to fit its first note. Voices add up: four notes of peak 1 at
    // gain 0.4 can reach 1.6, which RenderSound brings back down.
    for (int note : midiNotes) MixAt(chord, Note(wave, NoteHertz(note), held, shape, cutoffHertz), 0.0, 0.4f);
    return chord;
}

// Takes the sound by value, so the caller's copy stays dry. Apply keeps the length, so the reverb
// tail rings only until the dry sound ends.
Signal InRoom(Signal sound, float room, float wet) {
    Apply(sound, Reverb(room, wet));
    return sound;
}

}  // namespace

Signal ButtonClick() {
    Signal click = Tone(Wave::Sine, 1900.0, 1300.0, 0.06, 0.0005, 0.012);
    MixAt(click, Click(401, 3500.0, 0.003, 0.0f), 0.0, 0.3f);
    return click;
}

Signal BackClick() { return Tone(Wave::Sine, 1100.0, 650.0, 0.08, 0.0005, 0.016); }

Signal PanelOpen() {
    Signal open = NoiseSweep(402, 400.0, 2400.0, 1.5, 0.25, 0.12, 0.06);
    MixAt(open, Tone(Wave::Sine, 600.0, 900.0, 0.2, 0.05, 0.06), 0.05, 0.3f);
    return open;
}

Signal PanelClose() {
    // Mirrors PanelOpen by swapping the 400/2400 and 600/900 pairs; change both together to keep
    // them matched.
    Signal close = NoiseSweep(403, 2400.0, 400.0, 1.5, 0.22, 0.05, 0.06);
    MixAt(close, Tone(Wave::Sine, 900.0, 600.0, 0.18, 0.02, 0.05), 0.0, 0.3f);
    return close;
}

Signal Denied() {
    const Adsr buzz{0.005, 0.05, 0.8f, 0.03};
    Signal denied = Note(Wave::Square, 185.0, 0.11, buzz, 1400.0);
    MixAt(denied, Note(Wave::Square, 147.0, 0.16, buzz, 1400.0), 0.16);
    return denied;
}

Signal Purchase() {
    Signal purchase = ClickSequence(404, {0.0, 0.05}, {1500.0, 2100.0});
    MixAt(purchase, Bell(NoteHertz(96), 0.8, 0.8f), 0.08);
    MixAt(purchase, Bell(NoteHertz(100), 0.7, 0.8f), 0.14, 0.8f);
    return purchase;
}

Signal CoinTick() { return Bell(NoteHertz(100), 0.12, 0.8f); }

Signal RewardCollect() { return InRoom(Arpeggio({84, 88, 91, 96, 100}, 0.055, 0.5, 0.7f), 0.4f, 0.2f); }

Signal RouletteTick() {
    Signal tick = Click(405, 3000.0, 0.004, 0.2f);
    MixAt(tick, Tone(Wave::Sine, 1500.0, 1400.0, 0.03, 0.0005, 0.006), 0.0, 0.5f);
    return tick;
}

Signal RoulettePrize() {
    Signal prize = Arpeggio({72, 76, 79, 84, 88, 91}, 0.08, 0.9, 0.6f);
    MixAt(prize, Chord(Wave::Triangle, {72, 76, 79, 84}, 0.7, {0.03, 0.3, 0.6f, 0.5}, 3000.0), 0.4);
    return InRoom(prize, 0.5f, 0.2f);
}

Signal StageClear() {
    Signal clear = Arpeggio({60, 64, 67, 72}, 0.12, 0.8, 0.5f);
    MixAt(clear, Chord(Wave::Saw, {60, 64, 67, 72, 76}, 1.0, {0.05, 0.4, 0.6f, 0.7}, 2200.0), 0.48, 0.7f);
    MixAt(clear, Bell(NoteHertz(84), 1.2, 0.6f), 0.48, 0.5f);
    return InRoom(clear, 0.6f, 0.25f);
}

Signal GameOver() {
    const Adsr mournful{0.04, 0.3, 0.7f, 0.35};
    Signal over;
    const int falling[] = {69, 67, 65, 64};
    // Notes start at 0, 0.38, 0.76 and 1.14 s. A hold of 0.3 s plus the 0.35 s release outlasts
    // the 0.38 s step, so neighbours overlap; the last is held for 1 s to close the phrase.
    for (int i = 0; i < 4; ++i)
        MixAt(over, Note(Wave::Triangle, NoteHertz(falling[i]), i == 3 ? 1.0 : 0.3, mournful, 2000.0), 0.38 * i, 0.6f);
    MixAt(over, Note(Wave::Saw, NoteHertz(45), 2.2, {0.3, 0.5, 0.8f, 0.6}, 400.0), 0.0, 0.5f);
    return InRoom(over, 0.7f, 0.25f);
}

Signal StageStart() {
    const Adsr horn{0.04, 0.2, 0.8f, 0.2};
    Signal start = Chord(Wave::Saw, {62, 69}, 0.25, horn, 1600.0);
    // Enters at 0.32 s, while the first chord (0.25 s held, 0.2 s release) is still fading, so the
    // two calls join without a gap.
    MixAt(start, Chord(Wave::Saw, {69, 74}, 0.45, horn, 1800.0), 0.32);
    return InRoom(start, 0.5f, 0.2f);
}

Signal WeaponUpgrade() {
    Signal upgrade = NoiseSweep(406, 500.0, 3500.0, 3.0, 0.35, 0.25, 0.05);
    MixAt(upgrade, Tone(Wave::Triangle, 400.0, 1200.0, 0.35, 0.2, 0.1), 0.0, 0.4f);
    MixAt(upgrade, Chord(Wave::Triangle, {79, 83, 86, 91}, 0.3, {0.005, 0.2, 0.5f, 0.4}, 5000.0), 0.33);
    return InRoom(upgrade, 0.4f, 0.2f);
}

// The hit markers: short and high, so they cut through a fight without standing over the shots.
// A hit is a dry tick; a head shot rings a bright glassy ping over the tick; a kill adds a low
// knock under a falling two-note ping, a little longer.
Signal HitMarker() {
    Signal tick = Click(407, 4200.0, 0.004, 0.1f);
    MixAt(tick, Tone(Wave::Sine, 2600.0, 2300.0, 0.035, 0.0003, 0.008), 0.0, 0.6f);
    return tick;
}

Signal HeadShotMarker() {
    // Starts from the plain hit tick, as KillMarker does, so retuning HitMarker changes all three
    // markers.
    Signal ping = HitMarker();
    MixAt(ping, Bell(NoteHertz(100), 0.18, 0.9f), 0.004, 0.8f);
    return ping;
}

Signal KillMarker() {
    Signal kill = HitMarker();
    MixAt(kill, Thud(408, 220.0, 120.0, 0.03, 0.3f), 0.0, 0.6f);
    MixAt(kill, Bell(NoteHertz(96), 0.2, 0.7f), 0.01, 0.7f);
    MixAt(kill, Bell(NoteHertz(91), 0.25, 0.6f), 0.07, 0.6f);
    return kill;
}

}  // namespace vq::synth
