#pragma once
// A view into the world on a scene object ("Camera" in scene files); the object tagged
// "MainCamera" is the main one.
//   {"type": "Camera", "fieldOfView": 60, "near": 0.1, "far": 200, "depth": 0,
//    "clearFlags": "sky" | "color" | "depth" | "nothing", "backgroundColor": [0,0,0,1],
//    "viewport": [0, 0, 1, 1], "cullingMask": ["Default", "Zombie"] (or absent: everything)}
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"

namespace vq {

class CameraComponent : public Component {
public:
    /// The active camera on an object tagged "MainCamera", else the first active camera.
    static CameraComponent* main();

    void Load(const Json& fields, const LoadContext& context) override;
    void OnEnable() override;
    void OnDisable() override;

    /// The camera's settings at its object's present pose.
    Camera camera() const;
    Camera& settings() { return camera_; }
    float fieldOfView() const { return camera_.fieldOfView; }
    void SetFieldOfView(float degrees) { camera_.fieldOfView = degrees; }

    /// Whether an active camera that draws `layer` may see the sphere (true with no camera at all,
    /// as nothing tells otherwise).
    static bool AnySees(Vec3 center, float radius, int layer);

    /// Screen pixels (y from the bottom) and distance in front (negative behind).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Ray ScreenPointToRay(Vec2 screen) const;

private:
    Camera camera_;
};

}  // namespace vq
