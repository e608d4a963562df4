#include "player/CAMERA_EFFECT_Script.h"

#include "platform/components/CameraComponent.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

VQ_REGISTER_COMPONENT(CAMERA_EFFECT_Script);

void CAMERA_EFFECT_Script::Awake() { Main_Camera = gameObject().GetComponent<vq::CameraComponent>(); }

void CAMERA_EFFECT_Script::Shake_Start(float _Shake_Time, float _Shake_Scale) {
    Shake_Time = _Shake_Time;
    Shake_Scale = _Shake_Scale;
}

void CAMERA_EFFECT_Script::LateUpdate() {
    if (Shake_Time <= 0) return;
    Shake_Time -= vq::Time::deltaTime();
    if (Shake_Time <= 0) {
        Shake_Time = 0;
        transform().SetLocalEulerAngles({0, 0, 0});
        return;
    }
    vq::Vec3 angles = transform().localEulerAngles();
    angles.x += vq::Random::Shared().Range(-Shake_Scale, Shake_Scale);
    angles.y += vq::Random::Shared().Range(-Shake_Scale, Shake_Scale);
    transform().SetLocalEulerAngles(angles);
}
