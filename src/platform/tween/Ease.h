#pragma once
// Easing curves: how a tween's progress 0..1 maps to the share of the way travelled.
// Back overshoots the end a little, Elastic springs around it, Bounce drops onto it.
#include <optional>
#include <string_view>

namespace vq {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

/// The curve used when a tween names none, and by looping tweens.
constexpr Ease kDefaultEase = Ease::Linear;

/// The curve's value at progress `t` (0..1): 0 at 0, 1 at 1.
float Evaluate(Ease ease, float t);
/// The names as written in authored files: "Linear", "InQuad", "OutBack", ...
std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace vq
