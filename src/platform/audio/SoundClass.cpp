#include "platform/audio/SoundClass.h"

#include <array>

namespace vq {
namespace {

// Shots lead, voices sit under them and over the steps, the beds lie low: the levels the mix
// was tuned by (bench_sound_mix) so a full fight peaks near -3 dB before the limiter.
constexpr std::array<SoundClassRule, kSoundClassCount> kRules{{
    {"interface", 0.55f, 8, 0.0f, 0.0f},
    {"music", 0.4f, 4, 0.0f, 0.0f},
    {"ambience", 0.3f, 4, 0.0f, 0.0f},
    {"shot", 0.6f, 10, 0.02f, 0.0f},
    {"voice", 0.4f, 8, 0.04f, 1.5f},
    {"footstep", 0.3f, 8, 0.06f, 0.0f},
    {"effect", 0.45f, 16, 0.04f, 0.0f},
    {"explosion", 0.75f, 3, 0.03f, 0.0f},
}};

}  // namespace

const SoundClassRule& RuleOf(SoundClass soundClass) { return kRules[static_cast<std::size_t>(soundClass)]; }

std::optional<SoundClass> SoundClassNamed(std::string_view name) {
    for (std::size_t i = 0; i < kRules.size(); ++i)
        if (kRules[i].name == name) return static_cast<SoundClass>(i);
    return std::nullopt;
}

}  // namespace vq
