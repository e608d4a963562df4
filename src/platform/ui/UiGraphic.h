#pragma once
// Something the user interface draws: a colour, and whether touches stop at it. A graphic that is
// not a raycast target lets touches through to what lies behind it.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace vq {

class UiGraphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    void Load(const Json& fields, const LoadContext& context) override;

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace vq
