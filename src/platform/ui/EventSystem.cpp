/*
 * Loads the drag threshold through its setter, which turns negative values into 0.
 */
#include "platform/ui/EventSystem.h"

namespace vq {

void EventSystem::Load(const Json& fields, const LoadContext& context) {
    Component::Load(fields, context);
    SetPixelDragThreshold(fields.Get("pixelDragThreshold", pixelDragThreshold_));
}

}  // namespace vq
