#pragma once
// Where an element sits inside its parent's rectangle. Anchors (0..1 of the parent) pin the
// element's corners; between unequal anchors it stretches with the parent. The size delta is
// added to the anchored span, the pivot (0..1 of the element) is the point the anchored position
// places, relative to the pivot-weighted anchor point. All in reference units of the canvas.
//
// The anchored position is the object's local position (x, y), so moving an element, by code or
// by a tween, moves it relative to its anchors; the local scale scales it about its pivot.
// An object under a canvas without a UiRect fills its parent.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/ScreenRect.h"

namespace vq {

class UiRect : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void SetAnchorMin(Vec2 anchor) { anchorMin_ = anchor; }
    void SetAnchorMax(Vec2 anchor) { anchorMax_ = anchor; }
    void SetAnchors(Vec2 min, Vec2 max) { anchorMin_ = min; anchorMax_ = max; }
    Vec2 pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot) { pivot_ = pivot; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 size) { sizeDelta_ = size; }
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// The element's rectangle on the screen now, in pixels (from the canvas above it; the
    /// whole screen's size as reference units when there is none).
    ScreenRect screenRect() const;

    void Load(const Json& fields, const LoadContext& context) override;

private:
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
};

}  // namespace vq
