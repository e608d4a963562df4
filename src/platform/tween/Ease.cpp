/*
 * Maps a tween's progress to the share of the way travelled by looking the ease up in one table,
 * which pairs each enumerator with its authored name and its tweeny curve. Evaluation and both
 * name conversions read that table, so a new ease needs an enumerator and a row here. The table is
 * constant, and no state is kept between calls.
 */
#include "platform/tween/Ease.h"

#include <array>
#include <tweeny.h>

namespace vq {
namespace {

using Curve = float (*)(float position, float start, float end);
struct Entry {
    Ease ease;
    std::string_view name;
    Curve curve;
};

using E = tweeny::easing;
// The array size must grow with the rows: a surplus row does not compile, while a missing one
// would be value-initialized with a null curve.
const std::array<Entry, 25> kCurves = {{
    {Ease::Linear, "Linear", E::linear.run<float>},
    {Ease::InQuad, "InQuad", E::quadraticIn.run<float>},
    {Ease::OutQuad, "OutQuad", E::quadraticOut.run<float>},
    {Ease::InOutQuad, "InOutQuad", E::quadraticInOut.run<float>},
    {Ease::InCubic, "InCubic", E::cubicIn.run<float>},
    {Ease::OutCubic, "OutCubic", E::cubicOut.run<float>},
    {Ease::InOutCubic, "InOutCubic", E::cubicInOut.run<float>},
    {Ease::InQuart, "InQuart", E::quarticIn.run<float>},
    {Ease::OutQuart, "OutQuart", E::quarticOut.run<float>},
    {Ease::InOutQuart, "InOutQuart", E::quarticInOut.run<float>},
    {Ease::InSine, "InSine", E::sinusoidalIn.run<float>},
    {Ease::OutSine, "OutSine", E::sinusoidalOut.run<float>},
    {Ease::InOutSine, "InOutSine", E::sinusoidalInOut.run<float>},
    {Ease::InExpo, "InExpo", E::exponentialIn.run<float>},
    {Ease::OutExpo, "OutExpo", E::exponentialOut.run<float>},
    {Ease::InOutExpo, "InOutExpo", E::exponentialInOut.run<float>},
    {Ease::InBack, "InBack", E::backIn.run<float>},
    {Ease::OutBack, "OutBack", E::backOut.run<float>},
    {Ease::InOutBack, "InOutBack", E::backInOut.run<float>},
    {Ease::InElastic, "InElastic", E::elasticIn.run<float>},
    {Ease::OutElastic, "OutElastic", E::elasticOut.run<float>},
    {Ease::InOutElastic, "InOutElastic", E::elasticInOut.run<float>},
    {Ease::InBounce, "InBounce", E::bounceIn.run<float>},
    {Ease::OutBounce, "OutBounce", E::bounceOut.run<float>},
    {Ease::InOutBounce, "InOutBounce", E::bounceInOut.run<float>},
}};

const Entry& Find(Ease ease) {
    for (const Entry& e : kCurves)
        if (e.ease == ease) return e;
    // An ease without a row falls back to the first row, so Linear has to stay first.
    return kCurves[0];
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Pins both ends exactly, whatever the curve's rounding, and clamps progress outside 0..1; in
    // between, InQuad at 0.5 gives 0.25.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return Find(ease).curve(t, 0.0f, 1.0f);
}

std::string_view EaseName(Ease ease) { return Find(ease).name; }

// Matches exactly, case included: "inquad" gives nullopt.
std::optional<Ease> EaseFromName(std::string_view name) {
    for (const Entry& e : kCurves)
        if (e.name == name) return e.ease;
    return std::nullopt;
}

}  // namespace vq
