/*
 * Follows each finger from press to release and tells the handlers under it what happened.
 * Process() feeds it once from the touches, or from the mouse when there are none; Down(), Move()
 * and Up() can also be driven directly. The objects to notify are chosen at the press and kept as
 * Refs, so later events go to them wherever the finger moves. Handlers may destroy objects or
 * change the pointer map, so the code works on copies and looks entries up again after calling
 * them.
 */
#include "platform/ui/UiPointerInput.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiGraphic.h"
#include "platform/ui/UiLayout.h"

namespace vq {
namespace {

// One enabled graphic that takes touches is enough, whatever the object's other graphics say.
bool IsRaycastTarget(const GameObject& object) {
    for (const UiGraphic* g : object.GetComponents<UiGraphic>())
        if (g->raycastTarget() && g->isActiveAndEnabled()) return true;
    return false;
}

std::vector<PointerHandler*> HandlersOf(const GameObject& object, bool drags) {
    std::vector<PointerHandler*> out;
    for (const auto& c : object.components())
        if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->isActiveAndEnabled() && (!drags || h->takesDrags()))
            out.push_back(h);
    return out;
}

// The nearest object from `hit` upwards with handlers (of drags, when asked).
GameObject* HandlerObject(GameObject* hit, bool drags) {
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (!HandlersOf(t->gameObject(), drags).empty()) return &t->gameObject();
    return nullptr;
}

// Tells every handler of `target`, stopping if one of them destroys it.
void Deliver(const Ref<GameObject>& target, bool drags, void (PointerHandler::*hook)(const PointerEvent&),
             const PointerEvent& e) {
    GameObject* object = target.Get();
    if (!object) return;
    for (PointerHandler* h : HandlersOf(*object, drags)) {
        // Checked before each handler, since the one before may have destroyed the object they
        // share.
        if (!target || object->destroyed()) return;
        (h->*hook)(e);
    }
}

}  // namespace

GameObject* UiPointerInput::HitTest(const std::vector<UiNode>& nodes, Vec2 position) {
    // From the end, because the nodes are in drawing order and the last one is in front. The
    // object's state is checked again, as it may have changed since the layout.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if (it->rect.Contains(position) && !it->object->destroyed() && it->object->activeInHierarchy() &&
            IsRaycastTarget(*it->object))
            return it->object;
    return nullptr;
}

GameObject* UiPointerInput::PressedBy(int finger) const {
    auto it = pointers_.find(finger);
    return it == pointers_.end() ? nullptr : it->second.pressed.Get();
}

GameObject* UiPointerInput::Down(const std::vector<UiNode>& nodes, int finger, Vec2 position) {
    // A second press of a tracked finger first cancels the old one, so its handlers still get
    // their release but no click.
    if (IsTracking(finger)) Up(nodes, finger, pointers_[finger].lastPosition, true, 0);
    GameObject* hit = HitTest(nodes, position);
    Pointer p;
    p.pressPosition = p.lastPosition = position;
    p.pressed = HandlerObject(hit, false);
    // May be another object than `pressed`: in a list that takes drags, a press on a button goes
    // to the button and a drag to the list.
    p.dragTarget = HandlerObject(hit, true);
    pointers_[finger] = p;
    Deliver(p.pressed, false, &PointerHandler::OnPointerDown, {position, finger, {}, position, false, true});
    return p.pressed.Get();
}

void UiPointerInput::Move(int finger, Vec2 position, float dragThreshold) {
    auto it = pointers_.find(finger);
    if (it == pointers_.end() || it->second.lastPosition == position) return;
    Pointer& p = it->second;
    PointerEvent e{position, finger, position - p.lastPosition, p.pressPosition, p.dragging, false};
    p.lastPosition = position;
    // Measured from the press, not from the last position, so slow movement adds up. Once begun, a
    // drag lasts until the release, even back at the start.
    bool begins = !p.dragging && (position - p.pressPosition).Length() > dragThreshold;
    if (begins) p.dragging = e.dragging = true;
    if (!p.dragging) return;
    Ref<GameObject> target = p.dragTarget;  // `p` may go while handlers run
    if (begins) Deliver(target, true, &PointerHandler::OnBeginDrag, e);
    Deliver(target, true, &PointerHandler::OnDrag, e);
}

void UiPointerInput::Up(const std::vector<UiNode>& nodes, int finger, Vec2 position, bool canceled, float dragThreshold) {
    // The last stretch counts as movement first, so a fast swipe can begin its drag here and then
    // gives no click.
    Move(finger, position, dragThreshold);
    auto it = pointers_.find(finger);
    if (it == pointers_.end()) return;
    Pointer p = it->second;
    // Removed before any handler runs, so a handler that releases the same finger again finds
    // nothing.
    pointers_.erase(it);
    // Compares the objects that handle the touch, not the ones hit, so pressing a button's label
    // and releasing on its background is still a click.
    bool over = p.pressed && HandlerObject(HitTest(nodes, position), false) == p.pressed.Get();
    PointerEvent e{position, finger, {}, p.pressPosition, p.dragging, over};
    Deliver(p.pressed, false, &PointerHandler::OnPointerUp, e);
    if (!p.dragging && over && !canceled) Deliver(p.pressed, false, &PointerHandler::OnPointerClick, e);
    if (p.dragging) Deliver(p.dragTarget, true, &PointerHandler::OnEndDrag, e);
}

void UiPointerInput::Process(const std::vector<UiNode>& nodes, float dragThreshold) {
    const std::vector<Touch>& touches = Input::touches();
    if (!touches.empty()) {
        for (const Touch& t : touches) {
            // A finger that went down and up between two frames is still a tap.
            if (t.phase == TouchPhase::Began || !IsTracking(t.fingerId)) Down(nodes, t.fingerId, t.position);
            if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
                Up(nodes, t.fingerId, t.position, t.phase == TouchPhase::Canceled, dragThreshold);
            else
                Move(t.fingerId, t.position, dragThreshold);
        }
    }
    // Fingers that vanished without lifting (input reset) are canceled.
    std::vector<int> lost;
    // Negative ids, such as the injected finger's, do not come from the touch list and are left
    // alone.
    for (const auto& [finger, p] : pointers_)
        if (finger >= 0 && std::none_of(touches.begin(), touches.end(), [f = finger](const Touch& t) { return t.fingerId == f; }))
            lost.push_back(finger);
    // Collected first because Up() erases from the map, which must not happen while looping over
    // it.
    for (int finger : lost) Up(nodes, finger, pointers_[finger].lastPosition, true, dragThreshold);
    // While there are touches the mouse is ignored.
    if (!touches.empty()) return;

    Vec2 mouse = Input::mousePosition();
    if (Input::GetMouseButtonDown(MouseButton::Left)) Down(nodes, kMouseFinger, mouse);
    if (!IsTracking(kMouseFinger)) return;
    // A button no longer held without a release reported this frame cancels the press, so there is
    // no click.
    if (Input::GetMouseButton(MouseButton::Left)) Move(kMouseFinger, mouse, dragThreshold);
    else Up(nodes, kMouseFinger, mouse, !Input::GetMouseButtonUp(MouseButton::Left), dragThreshold);
}

}  // namespace vq
