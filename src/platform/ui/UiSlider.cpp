/*
 * Turns a press or drag along the element into a value of the range, and that value into anchors
 * for the fill and the handle. Pointer events, range changes and loading meet in Set, which
 * clamps, stores, calls Refresh and only then tells the listeners. Refresh writes the anchors
 * along the slider's axis and keeps those across it.
 */
#include "platform/ui/UiSlider.h"

#include <array>

#include "platform/scene/GameObject.h"
#include "platform/scene/LoadContext.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRect.h"

namespace vq {
namespace {
// In the order of SliderDirection, because the index of a matching name is cast to it.
constexpr std::array<std::string_view, 4> kDirectionNames = {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};

bool Vertical(SliderDirection d) { return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom; }
bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }

void SetAxis(Vec2& v, bool vertical, float value) { (vertical ? v.y : v.x) = value; }
}  // namespace

SliderDirection SliderDirectionFromName(std::string_view name) {
    for (std::size_t i = 0; i < kDirectionNames.size(); ++i)
        if (kDirectionNames[i] == name) return static_cast<SliderDirection>(i);
    return SliderDirection::LeftToRight;
}

// A range of no length gives 0 instead of a division by zero.
float UiSlider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void UiSlider::SetValue(float value) { Set(value, true); }
void UiSlider::SetValueWithoutNotify(float value) { Set(value, false); }

void UiSlider::SetRange(float min, float max) {
    min_ = min;
    // A maximum below the minimum collapses the range onto the minimum: SetRange(5, 2) leaves
    // 5..5, so a value of 3 becomes 5 and the listeners hear of it.
    max_ = max < min ? min : max;
    Set(value_, true);
}

void UiSlider::Set(float value, bool notify) {
    float clamped = Clamp(value, min_, max_);
    bool changed = clamped != value_;
    value_ = clamped;
    // Needed even for an unchanged value, since the range may have moved: 5 lies at 0.5 of 0..10
    // but at 0.25 of 0..20.
    Refresh();
    if (!changed || !notify) return;
    auto listeners = onChanged_;  // a listener may add another
    for (auto& l : listeners) l(value_);
}

void UiSlider::SetFillRect(UiRect* fill) {
    fill_ = fill;
    Refresh();
}

void UiSlider::SetHandleRect(UiRect* handle) {
    handle_ = handle;
    Refresh();
}

void UiSlider::Refresh() {
    bool vertical = Vertical(direction_);
    float n = normalizedValue();
    // The anchor coordinate counts from the low edge in every direction. At a normalized 0.25,
    // RightToLeft puts the handle at 0.75 and the fill over 0.75..1; LeftToRight gives 0.25 and
    // 0..0.25.
    float at = Reversed(direction_) ? 1 - n : n;
    if (UiRect* fill = fill_.Get()) {
        Vec2 low = fill->anchorMin(), high = fill->anchorMax();
        SetAxis(low, vertical, Reversed(direction_) ? at : 0.0f);
        SetAxis(high, vertical, Reversed(direction_) ? 1.0f : at);
        fill->SetAnchors(low, high);
    }
    if (UiRect* handle = handle_.Get()) {
        Vec2 low = handle->anchorMin(), high = handle->anchorMax();
        SetAxis(low, vertical, at);
        SetAxis(high, vertical, at);
        handle->SetAnchors(low, high);
    }
}

void UiSlider::FollowPointer(const PointerEvent& e) {
    if (!interactable_) return;
    ScreenRect r = UiLayout::ScreenRectOf(gameObject());
    bool vertical = Vertical(direction_);
    float length = vertical ? r.height : r.width;
    if (length <= 0) return;
    // On a range of 0..10 and a width of 200, a pointer 50 from the left gives 0.25 and so 2.5, or
    // 7.5 when reversed. Beyond the ends it holds the nearest limit.
    float along = Clamp01(((vertical ? e.position.y - r.y : e.position.x - r.x)) / length);
    if (Reversed(direction_)) along = 1 - along;
    SetValue(Lerp(min_, max_, along));
}

void UiSlider::Load(const Json& fields, const LoadContext& context) {
    Component::Load(fields, context);
    min_ = fields.Get("minValue", min_);
    max_ = fields.Get("maxValue", max_);
    if (max_ < min_) max_ = min_;
    if (const Json* d = fields.Find("direction"); d && d->IsString()) direction_ = SliderDirectionFromName(d->AsString());
    interactable_ = fields.Get("interactable", interactable_);
    if (GameObject* o = context.Object(fields, "fillRect")) fill_ = o->GetComponent<UiRect>();
    if (GameObject* o = context.Object(fields, "handleRect")) handle_ = o->GetComponent<UiRect>();
    // Comes last, so that the value is clamped to the range read above and placed by the direction
    // read above.
    SetValueWithoutNotify(fields.Get("value", value_));
}

}  // namespace vq
