/*
 * Turns authored alignment names into TextAnchor values and reads a label's own fields after those
 * of UiGraphic.
 */
#include "platform/ui/UiText.h"

#include <array>

namespace vq {
namespace {
// The order must match TextAnchor, because the index of a matching name is cast to it.
constexpr std::array<std::string_view, 9> kAnchorNames = {
    "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
    "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight",
};
}  // namespace

TextAnchor TextAnchorFromName(std::string_view name) {
    for (std::size_t i = 0; i < kAnchorNames.size(); ++i)
        if (kAnchorNames[i] == name) return static_cast<TextAnchor>(i);
    return TextAnchor::UpperLeft;
}

void UiText::Load(const Json& fields, const LoadContext& context) {
    UiGraphic::Load(fields, context);
    text_ = fields.Get("text", text_.c_str());
    // Goes through the setter so that an authored size below 1 becomes 1.
    SetFontSize(fields.Get("fontSize", fontSize_));
    if (const Json* a = fields.Find("alignment"); a && a->IsString()) alignment_ = TextAnchorFromName(a->AsString());
    wrap_ = fields.Get("wrap", wrap_);
}

}  // namespace vq
