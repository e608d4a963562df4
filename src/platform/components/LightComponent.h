#pragma once
// A light on a scene object ("Light" in scene files). A directional light shines along its
// object's forward direction; a point light from its position.
//   {"type": "Light", "kind": "directional" | "point", "color": [1, 0.9, 0.8, 1],
//    "intensity": 1, "range": 10, "baked": false}
// A baked point light is in the lightmaps already (a map's lamps): it lights only what has none.
#include "platform/render/Lighting.h"
#include "platform/scene/Component.h"

namespace vq {

class LightComponent : public Component {
public:
    void Load(const Json& fields, const LoadContext& context) override;
    void OnEnable() override;
    void OnDisable() override;

    bool directional() const { return directional_; }
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;
    bool baked = false;

private:
    bool directional_ = false;
};

}  // namespace vq
