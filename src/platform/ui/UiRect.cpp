/*
 * Keeps an element's anchored position in its transform's local x and y, leaves the screen
 * rectangle to the layout, and reads the authored fields over the values already held.
 */
#include "platform/ui/UiRect.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/LoadContext.h"
#include "platform/ui/UiLayout.h"

namespace vq {

Vec2 UiRect::anchoredPosition() const {
    Vec3 p = transform().localPosition();
    return {p.x, p.y};
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    // The old position is read first so that a move in the plane keeps the depth.
    Vec3 p = transform().localPosition();
    transform().SetLocalPosition({position.x, position.y, p.z});
}

ScreenRect UiRect::screenRect() const { return UiLayout::ScreenRectOf(gameObject()); }

void UiRect::Load(const Json& fields, const LoadContext& context) {
    Component::Load(fields, context);
    anchorMin_ = LoadContext::ReadVec2(fields["anchorMin"], anchorMin_);
    anchorMax_ = LoadContext::ReadVec2(fields["anchorMax"], anchorMax_);
    pivot_ = LoadContext::ReadVec2(fields["pivot"], pivot_);
    sizeDelta_ = LoadContext::ReadVec2(fields["sizeDelta"], sizeDelta_);
    // Without this field the local position stays as it was.
    if (const Json* p = fields.Find("anchoredPosition")) SetAnchoredPosition(LoadContext::ReadVec2(*p, anchoredPosition()));
}

}  // namespace vq
