#pragma once
// Every numbered sound of the game: its number in the sound manager's list, what it is, how it
// is mixed and how long it should be heard. The generator writes sounds/<number>.wav from it.
#include <span>
#include <string>
#include <string_view>

#include "Signal.h"

namespace vq::synth {

// The mix classes the game plays them in (its SoundClass), and silence.
enum class SoundKind { Silence, Interface, Music, Ambience, Shot, Voice, Footstep, Effect, Explosion };

struct SoundEntry {
    int number;
    std::string_view name;
    SoundKind kind;
    double shortestSeconds;  // rough length in which the sound is heard
    double longestSeconds;
    Signal (*make)();
};

/// All sounds, in number order from 0 with no gaps.
std::span<const SoundEntry> SoundCatalog();

/// How loud a kind is made: its loudest tenth of a second at `loudness` RMS, its peak no
/// higher than `peak`. Shots stand above the zombies' voices, steps and beds lie low.
struct KindLevel {
    float loudness;
    float peak;
};
KindLevel LevelOf(SoundKind kind);
std::string_view KindName(SoundKind kind);
/// Music and ambience loop; everything else is played once.
bool Loops(SoundKind kind);
/// RMS of the loudest tenth of a second.
float Loudness(const Signal& sound);

/// The finished sound: synthesised, levelled for its kind and, unless it loops, faded to zero.
Signal RenderSound(const SoundEntry& entry);

/// The Markdown list of every number and its meaning (assets/sounds/INDEX.md).
std::string IndexMarkdown();

}  // namespace vq::synth
