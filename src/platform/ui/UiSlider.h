#pragma once
// A value between a minimum and a maximum (0 and 1 unless authored) set by pressing and dragging
// along the element. It moves its fill's far edge and its handle to the value by their anchors.
#include <functional>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerHandler.h"

namespace vq {

class UiRect;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
/// "LeftToRight" ... "TopToBottom"; LeftToRight for anything else.
SliderDirection SliderDirectionFromName(std::string_view name);

class UiSlider : public Component, public PointerHandler {
public:
    float value() const { return value_; }
    /// Clamps to the range, moves the fill and handle, and tells the listeners when it changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// 0..1 of the range.
    float normalizedValue() const;
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetRange(float min, float max);
    SliderDirection direction() const { return direction_; }
    void SetDirection(SliderDirection direction) { direction_ = direction; Refresh(); }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    /// The elements moved with the value: the fill stretches from the start to the value, the
    /// handle sits on it.
    void SetFillRect(UiRect* fill);
    void SetHandleRect(UiRect* handle);

    using Listener = std::function<void(float value)>;
    void AddValueChangedListener(Listener listener) { onChanged_.push_back(std::move(listener)); }

    void OnPointerDown(const PointerEvent& e) override { FollowPointer(e); }
    void OnDrag(const PointerEvent& e) override { FollowPointer(e); }
    bool takesDrags() const override { return true; }
    /// After the whole authored tree has read its fields: the fill's own anchors are read by then.
    void Awake() override { Refresh(); }
    void Load(const Json& fields, const LoadContext& context) override;

private:
    void FollowPointer(const PointerEvent& e);
    void Set(float value, bool notify);
    void Refresh();

    float value_ = 0, min_ = 0, max_ = 1;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    bool interactable_ = true;
    Ref<UiRect> fill_, handle_;
    std::vector<Listener> onChanged_;
};

}  // namespace vq
