#pragma once
// A pressable element that tells its listeners of presses, releases and clicks. It needs a
// raycast-target graphic on itself or a child to be touched.
#include <functional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"

namespace vq {

class UiButton : public Component, public PointerHandler {
public:
    using Listener = std::function<void(const PointerEvent&)>;
    void AddPressListener(Listener listener) { onPress_.push_back(std::move(listener)); }
    /// Told of every release; the event says whether it was a drag or off the button.
    void AddReleaseListener(Listener listener) { onRelease_.push_back(std::move(listener)); }
    void AddClickListener(Listener listener) { onClick_.push_back(std::move(listener)); }
    void RemoveAllListeners();

    /// A button that is not interactable ignores touches (they stop at it all the same).
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    /// Between its press and its release.
    bool pressed() const { return pressed_; }

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;
    void OnDisable() override { pressed_ = false; }
    void Load(const Json& fields, const LoadContext& context) override;

private:
    static void Tell(std::vector<Listener> listeners, const PointerEvent& e);
    std::vector<Listener> onPress_, onRelease_, onClick_;
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace vq
