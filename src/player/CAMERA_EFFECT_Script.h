#pragma once
// Moves the camera it sits on, over the body's own turn (which the mouse, a stick or a thumb
// gives): a shake, a random walk of pitch and yaw for the shake's time and then a snap back to
// rest (a new shake replaces the one in progress); and the kick of each shot, which pitches the
// view up and a little to a drawn side, adds up under automatic fire to its class's limit and
// eases back to rest once the fire stops. The camera is where shots go from, so the kick moves
// the crosshair: a shot goes where the crosshair is, and the next one where the kick left it.
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/scene/Component.h"
#include "player/WEAPON_FEEL.h"

namespace vq {
class CameraComponent;
}

class CAMERA_EFFECT_Script : public vq::Component {
public:
    /// Where the kick's sides are drawn from: the same for every run.
    static constexpr unsigned Kick_Seed = 20;
    /// Below this (degrees, a fifth of a pixel) a recovering kick is at rest.
    static constexpr float Kick_Rest = 0.01f;

    void Awake() override;
    void LateUpdate() override;

    void Shake_Start(float _Shake_Time, float _Shake_Scale);
    bool Shaking() const { return Shake_Time > 0; }

    /// One shot's kick; `Scale` shrinks it under a zoom, so that it moves the view by the same
    /// share of the screen as unzoomed.
    void Kick_Start(const VIEW_KICK& Kick, float Scale = 1.0f);
    /// How far the view stands kicked now, in degrees: x to the right, y up.
    vq::Vec2 Kick_Offset() const { return Kick_Now; }
    /// Where the kick is heading (it reaches it within its rise time).
    vq::Vec2 Kick_Target() const { return Kick_Aim; }
    bool Kicked() const { return Kick_Now.x != 0 || Kick_Now.y != 0 || Kick_Aim.x != 0 || Kick_Aim.y != 0; }

private:
    void Kick_Operation(float dt);

    vq::CameraComponent* Main_Camera = nullptr;
    float Shake_Time = 0;
    float Shake_Scale = 0;
    vq::Vec2 Shake_Offset;
    VIEW_KICK Last_Kick;
    vq::Vec2 Kick_Aim;
    vq::Vec2 Kick_Now;
    float Recover_Wait = 0;
    bool Moved = false;
    vq::Random Kick_Random{Kick_Seed};
};
