/*
 * Combines a shake and the shots' kick into the camera's local angles in LateUpdate. Shake_Start
 * and Kick_Start only set state. The kick has two stages: Kick_Aim takes each shot at once and
 * later decays, while Kick_Now follows it and is what the view shows.
 */
#include "player/CAMERA_EFFECT_Script.h"

#include <algorithm>
#include <cmath>

#include "platform/components/CameraComponent.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

VQ_REGISTER_COMPONENT(CAMERA_EFFECT_Script);

void CAMERA_EFFECT_Script::Awake() { Main_Camera = gameObject().GetComponent<vq::CameraComponent>(); }

void CAMERA_EFFECT_Script::Shake_Start(float _Shake_Time, float _Shake_Scale) {
    Shake_Time = _Shake_Time;
    Shake_Scale = _Shake_Scale;
}

void CAMERA_EFFECT_Script::Kick_Start(const VIEW_KICK& Kick, float Scale) {
    // The spread is a share of the pitch: 2 degrees with a spread of 0.1 draws 1.8 to 2.2 before
    // scaling.
    float pitch = Kick.Pitch * (1.0f + Kick_Random.Range(-Kick.Pitch_Spread, Kick.Pitch_Spread)) * Scale;
    float yaw = Kick_Random.Range(-Kick.Yaw, Kick.Yaw) * Scale;
    // Each shot adds to what is left of the last, up to the class's limit (never pulling back a
    // view that a heavier weapon kicked further).
    auto add = [](float now, float step, float limit) {
        // With a limit of 5, a step of 1 takes 4.5 to 5 but leaves 6 at 6; a step of -1 takes 6 to
        // 5.
        float moved = now + step;
        if (std::fabs(moved) <= std::max(limit, std::fabs(now))) return moved;
        return std::fabs(now) >= limit ? now : std::copysign(limit, moved);
    };
    Kick_Aim.y = add(Kick_Aim.y, pitch, Kick.Climb_Max * Scale);
    Kick_Aim.x = add(Kick_Aim.x, yaw, Kick.Yaw_Max * Scale);
    Last_Kick = Kick;
    Recover_Wait = Kick.Recover_Delay;
}

void CAMERA_EFFECT_Script::Kick_Operation(float dt) {
    // Each shot restarts the wait, so the aim decays only once firing pauses.
    if (Recover_Wait > 0) Recover_Wait = std::max(0.0f, Recover_Wait - dt);
    else Kick_Aim = Kick_Aim * std::exp(-Last_Kick.Recover_Per_Second * dt);
    // A frame as long as Rise_Seconds closes about 63% of the gap; a rise time of zero jumps
    // straight to the aim.
    float rise = Last_Kick.Rise_Seconds > 0 ? 1.0f - std::exp(-dt / Last_Kick.Rise_Seconds) : 1.0f;
    Kick_Now = Kick_Now + (Kick_Aim - Kick_Now) * rise;
    // Decay alone would only creep towards zero, while Kicked tests for exactly zero.
    if (Recover_Wait == 0 && std::fabs(Kick_Aim.x) < Kick_Rest && std::fabs(Kick_Aim.y) < Kick_Rest &&
        std::fabs(Kick_Now.x) < Kick_Rest && std::fabs(Kick_Now.y) < Kick_Rest)
        Kick_Aim = Kick_Now = {};
}

void CAMERA_EFFECT_Script::LateUpdate() {
    float dt = vq::Time::deltaTime();
    if (Shake_Time > 0) {
        Shake_Time -= dt;
        if (Shake_Time <= 0) {
            Shake_Time = 0;
            Shake_Offset = {};
        } else {
            Shake_Offset.x += vq::Random::Shared().Range(-Shake_Scale, Shake_Scale);
            Shake_Offset.y += vq::Random::Shared().Range(-Shake_Scale, Shake_Scale);
        }
    }
    if (Kicked()) Kick_Operation(dt);
    bool moved = Shaking() || Kicked();
    // At rest the camera is left alone, after one last frame that puts it exactly back.
    if (!moved && !Moved) return;
    Moved = moved;
    // Upward kick is positive in Kick_Now.y but lowers the pitch angle, hence the minus.
    transform().SetLocalEulerAngles({Shake_Offset.x - Kick_Now.y, Shake_Offset.y + Kick_Now.x, 0});
}
