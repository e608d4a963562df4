#pragma once
// Every numbered sound of the game: its number in the sound manager's list, what it is, how it
// is mixed and how long it should be heard. The generator writes sounds/<number>.wav from it.
#include <span>
#include <string>
#include <string_view>

#include "Signal.h"

namespace vq::synth {

enum class SoundKind { Silence, Interface, Shot, Weapon, Zombie, Player, Music };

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

/// The peak level of a kind: shots sit under the zombie cues so danger is heard first.
float KindPeak(SoundKind kind);
std::string_view KindName(SoundKind kind);

/// The finished sound: synthesised, levelled for its kind and, unless it loops, faded to zero.
Signal RenderSound(const SoundEntry& entry);

/// The Markdown list of every number and its meaning (assets/sounds/INDEX.md).
std::string IndexMarkdown();

}  // namespace vq::synth
