/*
 * Moves a short-lived object by simple ballistics in its parent's space.
 */
#include "weapons/SHELL_CASING_Script.h"

#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

VQ_REGISTER_COMPONENT(SHELL_CASING_Script);

void SHELL_CASING_Script::Start() { vq::Destroy(&gameObject(), Life_Seconds); }

void SHELL_CASING_Script::Update() {
    const float dt = vq::Time::deltaTime();
    // Speed changes before position; from 1.2 upward the rise lasts about 0.13 seconds.
    Velocity.y -= Gravity * dt;
    vq::Transform& t = transform();
    t.SetLocalPosition(t.localPosition() + Velocity * dt);
    t.Rotate(Spin * dt);
}
