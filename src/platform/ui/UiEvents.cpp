/*
 * Turns a point, or the centre of an object, into a tap by driving the UI system's own pointer
 * tracker with a reserved finger id, the press first and the release right after it.
 */
#include "platform/ui/UiEvents.h"

#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiPointerInput.h"
#include "platform/ui/UiSystem.h"

namespace vq {

GameObject* UiEvents::HitTest(Vec2 position) {
    return UiPointerInput::HitTest(UiSystem::Instance().LayOut(), position);
}

GameObject* UiEvents::PressAt(Vec2 position) {
    UiSystem& ui = UiSystem::Instance();
    const std::vector<UiNode>& nodes = ui.LayOut();
    GameObject* taker = ui.pointers().Down(nodes, kInjectedFinger, position);
    // Handlers run by the release may destroy the taker, so it is held through a Ref. The release
    // gets a new layout because the press may have changed the interface.
    Ref<GameObject> kept = taker;
    ui.pointers().Up(ui.LayOut(), kInjectedFinger, position, false, static_cast<float>(ui.dragThreshold()));
    return kept.Get();
}

bool UiEvents::PressObject(GameObject& object) {
    Vec2 centre = UiLayout::ScreenRectOf(object).Center();
    GameObject* hit = HitTest(centre);
    PressAt(centre);
    return hit && (hit == &object || hit->transform().IsChildOf(object.transform()));
}

}  // namespace vq
