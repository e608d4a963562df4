#pragma once
// A text label: a UTF-8 string drawn at a font size (reference units), colour and one of nine
// alignments within the element's rectangle, wrapped at its width or left on one line. Text
// too big for the rectangle is drawn smaller until it fits (FontLibrary::FitSize): a long
// translation never spills out of its button.
#include <string>
#include <string_view>

#include "platform/ui/UiGraphic.h"

namespace vq {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
/// "UpperLeft" ... "LowerRight"; UpperLeft for anything else.
TextAnchor TextAnchorFromName(std::string_view name);

class UiText : public UiGraphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string utf8) { text_ = std::move(utf8); }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size < 1 ? 1 : size; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    bool wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }

    void Load(const Json& fields, const LoadContext& context) override;

private:
    std::string text_;
    float fontSize_ = 24;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
};

}  // namespace vq
