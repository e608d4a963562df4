#include "platform/audio/SoundClass.h"

#include <array>

namespace vq {
namespace {

// On top of each sound's own level (set when it is made, tools/sound_synth): tuned with
// bench_sound_mix so the player's shots lead, the zombies' voices sit some 6 dB under them,
// steps and the beds lie low, and a fight leans on the limiter only at its loudest moments.
constexpr std::array<SoundClassRule, kSoundClassCount> kRules{{
    {"interface", 0.8f, 8, 0.0f, 0.0f},
    {"music", 1.0f, 4, 0.0f, 0.0f},
    {"ambience", 0.5f, 4, 0.0f, 0.0f},
    {"shot", 0.4f, 10, 0.02f, 0.0f},
    {"voice", 1.0f, 8, 0.04f, 1.5f},
    {"footstep", 0.5f, 8, 0.06f, 0.0f},
    {"effect", 0.8f, 16, 0.04f, 0.0f},
    {"explosion", 0.45f, 3, 0.03f, 0.0f},
}};

}  // namespace

const SoundClassRule& RuleOf(SoundClass soundClass) { return kRules[static_cast<std::size_t>(soundClass)]; }

std::optional<SoundClass> SoundClassNamed(std::string_view name) {
    for (std::size_t i = 0; i < kRules.size(); ++i)
        if (kRules[i].name == name) return static_cast<SoundClass>(i);
    return std::nullopt;
}

}  // namespace vq
