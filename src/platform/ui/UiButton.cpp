/*
 * Passes touches to the listeners registered for them, using pressed_ so that a release is told
 * only after an accepted press.
 */
#include "platform/ui/UiButton.h"

namespace vq {

void UiButton::RemoveAllListeners() {
    onPress_.clear();
    onRelease_.clear();
    onClick_.clear();
}

void UiButton::SetInteractable(bool interactable) {
    interactable_ = interactable;
    // Drops a press in progress, so its release is not told to listeners.
    if (!interactable) pressed_ = false;
}

// A copy: a listener may add listeners or close the panel the button sits on.
void UiButton::Tell(std::vector<Listener> listeners, const PointerEvent& e) {
    for (auto& l : listeners) l(e);
}

void UiButton::OnPointerDown(const PointerEvent& e) {
    if (!interactable_) return;
    pressed_ = true;
    Tell(onPress_, e);
}

void UiButton::OnPointerUp(const PointerEvent& e) {
    if (!pressed_) return;
    // Cleared before the listeners run, so they already see pressed() as false.
    pressed_ = false;
    Tell(onRelease_, e);
}

void UiButton::OnPointerClick(const PointerEvent& e) {
    if (interactable_) Tell(onClick_, e);
}

void UiButton::Load(const Json& fields, const LoadContext& context) {
    Component::Load(fields, context);
    interactable_ = fields.Get("interactable", interactable_);
}

}  // namespace vq
