#pragma once
// A straight strip between two world points ("LineRenderer" in scene files): a shot's tracer.
//   {"type": "LineRenderer", "width": 0.03, "color": [1, 0.9, 0.5, 1], "points": [[0,0,0], [0,0,10]]}
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace vq {

class LineRenderer : public Component {
public:
    void Load(const Json& fields, const LoadContext& context) override;
    void OnEnable() override;
    void OnDisable() override;

    void SetPosition(int index, Vec3 point) { (index == 0 ? from : to) = point; }
    Vec3 GetPosition(int index) const { return index == 0 ? from : to; }
    Vec3 from, to;
    float width = 0.03f;
    Color color = Color::White();
};

}  // namespace vq
