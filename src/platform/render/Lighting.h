#pragma once
// The lights and the air of a scene: one key light, a few point lights, ambient, fog and sky.
#include "platform/core/Math.h"

namespace vq {

struct DirectionalLight {
    Vec3 direction{0.4f, -0.8f, 0.45f};  // where the light travels
    Color color{1.0f, 0.92f, 0.8f, 1.0f};
    float intensity = 1.0f;
};

struct PointLight {
    Vec3 position;
    Color color = Color::White();
    float range = 10.0f;  // no light beyond this distance
    float intensity = 1.0f;
    bool baked = false;  // already in the lightmaps: lightmapped surfaces leave it out
};

struct Fog {
    bool enabled = false;
    Color color{0.5f, 0.55f, 0.65f, 1.0f};
    float start = 10.0f;  // distances from the camera
    float end = 60.0f;
};

struct Environment {
    Color skyColor{0.35f, 0.45f, 0.6f, 1.0f};
    Color ambientSky{0.28f, 0.32f, 0.42f, 1.0f};     // fill light from above: the cool fill
    Color ambientGround{0.14f, 0.13f, 0.12f, 1.0f};  // and from below
    DirectionalLight sun;
    Fog fog;
};

}  // namespace vq
