#pragma once
// What a sound is, for the mix: each class has its own loudness (a gain under the sources'
// own volumes) and a most it may sound at once, so a crowd of zombies or a long burst of fire
// stays inside the mix. Interface sounds, music and ambience are heard from no place.
#include <optional>
#include <string_view>

namespace vq {

enum class SoundClass { Interface, Music, Ambience, Shot, Voice, Footstep, Effect, Explosion };
inline constexpr int kSoundClassCount = 8;

struct SoundClassRule {
    std::string_view name;
    float gain;          // the class's loudness in the mix, 0 to 1
    int mostAtOnce;      // sounds beyond this many of the class are not started
    float pitchSpread;   // each play's pitch varies by up to this share either way
    float restSeconds;   // a source rests at least this long (and up to twice) between two of these
};

const SoundClassRule& RuleOf(SoundClass soundClass);
/// By name ("shot", "voice", ...); nothing for an unknown name.
std::optional<SoundClass> SoundClassNamed(std::string_view name);

}  // namespace vq
