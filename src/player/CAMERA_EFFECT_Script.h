#pragma once
// Shakes the camera it sits on: a random walk of pitch and yaw for the shake's time, then a snap
// back to the rest orientation. A new shake replaces the one in progress.
#include "platform/scene/Component.h"

namespace vq {
class CameraComponent;
}

class CAMERA_EFFECT_Script : public vq::Component {
public:
    void Awake() override;
    void LateUpdate() override;

    void Shake_Start(float _Shake_Time, float _Shake_Scale);
    bool Shaking() const { return Shake_Time > 0; }

private:
    vq::CameraComponent* Main_Camera = nullptr;
    float Shake_Time = 0;
    float Shake_Scale = 0;
};
