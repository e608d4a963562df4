#pragma once
// A picture or a plain panel: a sprite from an atlas (by atlas path and sprite name) or none, a
// tint, rounded corners for plain panels, and a fill that shows part of it: horizontal from the
// left, vertical from the bottom, or radial, clockwise from the top like a cooldown dial.
#include <string>
#include <string_view>

#include "platform/ui/UiGraphic.h"

namespace vq {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
/// "None", "Horizontal", "Vertical", "Radial360"; None for anything else.
FillMethod FillMethodFromName(std::string_view name);

class UiImage : public UiGraphic {
public:
    const std::string& atlas() const { return atlas_; }
    const std::string& sprite() const { return sprite_; }
    bool hasSprite() const { return !sprite_.empty(); }
    /// Shows sprite `spriteName` of atlas `atlasPath`; an empty name shows a plain panel.
    void SetSprite(std::string atlasPath, std::string spriteName);
    void ClearSprite() { SetSprite({}, {}); }
    /// The renderer's id of the sprite, -1 when it has none (or no renderer answers).
    int spriteId() const;
    /// Sets the size delta of the element's UiRect to the sprite's size in pixels.
    void SetNativeSize();

    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }
    /// Corner radius in reference units.
    float cornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius) { cornerRadius_ = radius < 0 ? 0 : radius; }

    void Load(const Json& fields, const LoadContext& context) override;

private:
    std::string atlas_;
    std::string sprite_;
    FillMethod fillMethod_ = FillMethod::None;
    float fillAmount_ = 1.0f;
    float cornerRadius_ = 0;
    mutable int spriteId_ = -1;
    mutable unsigned resolvedGeneration_ = 0;  // the resolver generation that gave spriteId_
};

}  // namespace vq
