/*
 * Loads the base component's fields first, then the colour and touch flag, with the current values
 * as defaults.
 */
#include "platform/ui/UiGraphic.h"

#include "platform/scene/LoadContext.h"

namespace vq {

void UiGraphic::Load(const Json& fields, const LoadContext& context) {
    Component::Load(fields, context);
    color_ = LoadContext::ReadColor(fields["color"], color_);
    raycastTarget_ = fields.Get("raycastTarget", raycastTarget_);
}

}  // namespace vq
