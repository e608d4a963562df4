/*
 * Gives demonstration scenes their motion through six small components. Each one's Load passes the
 * member's present value as the fallback for most fields, so the defaults in the header hold where
 * a scene says nothing. Walker, mover and circler work in Update from the scaled frame time, while
 * chaser, push and repeat start a coroutine in Start that waits between its steps.
 */
#include "platform/demo/DemoBehaviours.h"

#include <algorithm>
#include <cmath>

#include "platform/components/CharacterController.h"
#include "platform/components/NavMeshAgent.h"
#include "platform/components/Rigidbody.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadContext.h"
#include "platform/scene/Templates.h"
#include "platform/scene/World.h"

namespace vq {

VQ_REGISTER_COMPONENT(DemoWalker);
VQ_REGISTER_COMPONENT(DemoChaser);
VQ_REGISTER_COMPONENT(DemoMover);
VQ_REGISTER_COMPONENT(DemoCircler);
VQ_REGISTER_COMPONENT(DemoPush);
VQ_REGISTER_COMPONENT(DemoRepeat);

void DemoWalker::Load(const Json& f, const LoadContext& context) {
    Component::Load(f, context);
    direction = LoadContext::ReadVec3(f["direction"], direction);
    speed = f.Get("speed", speed);
}

void DemoWalker::Update() {
    auto* controller = gameObject().GetComponent<CharacterController>();
    if (!controller) return;
    float dt = Time::deltaTime();
    // Fall speed builds up while in the air, to about 4.9 after half a second, and starts again
    // from zero on the ground.
    fall_ = controller->isGrounded() ? 0.0f : fall_ + 9.81f * dt;
    // The direction is normalised, so its length does not change the speed. The extra 0.01
    // downwards keeps pressing the controller to the ground when the fall speed is zero.
    controller->Move(direction.Normalized() * speed * dt + Vec3{0, -fall_ * dt - 0.01f, 0});
}

void DemoChaser::Load(const Json& f, const LoadContext& context) {
    Component::Load(f, context);
    target = context.Object(f, "target");
    interval = f.Get("interval", interval);
}

void DemoChaser::Start() { StartRoutine(Chase()); }

Routine DemoChaser::Chase() {
    while (true) {
        // Agent and target are checked anew each round; a round without either sets no
        // destination, but the routine goes on.
        if (auto* agent = gameObject().GetComponent<NavMeshAgent>(); agent && target) agent->SetDestination(target->transform().position());
        co_await WaitSeconds(interval);
    }
}

void DemoMover::Load(const Json& f, const LoadContext& context) {
    Component::Load(f, context);
    offset = LoadContext::ReadVec3(f["offset"], offset);
    period = f.Get("period", period);
}

// Update measures from this position, so it has to be taken before the first Update.
void DemoMover::Start() { start_ = transform().position(); }

void DemoMover::Update() {
    time_ += Time::deltaTime();
    // Runs smoothly from 0 to 1 and back once a period, slowest at both ends. With a period of 4,
    // phase is 0.5 at one second, 1 at two and 0 again at four.
    float phase = 0.5f - 0.5f * std::cos(2.0f * kPi * time_ / period);
    transform().SetPosition(start_ + offset * phase);
}

void DemoCircler::Load(const Json& f, const LoadContext& context) {
    Component::Load(f, context);
    centre = LoadContext::ReadVec3(f["centre"], centre);
    radius = f.Get("radius", radius);
    speed = f.Get("speed", speed);
    angle = f.Get("angle", angle);
    // Puts the object on its circle already at loading, not only at the first frame.
    Update();
}

void DemoCircler::Update() {
    // Distance over radius is the turn in radians: speed 1 on radius 2 gives 0.5 a second, about
    // 28.6 degrees. The lower bound on the radius avoids dividing by zero.
    angle += Time::deltaTime() * speed / std::max(radius, 0.01f) * kRad2Deg;
    float a = angle * kDeg2Rad;
    transform().SetPosition(centre + Vec3{std::cos(a), 0, std::sin(a)} * radius);
    // Anticlockwise from above in these axes (z forward, x right) runs towards -x at +z's side.
    transform().SetRotation(Quat::LookRotation({-std::sin(a), 0, std::cos(a)}));
}

void DemoPush::Load(const Json& f, const LoadContext& context) {
    Component::Load(f, context);
    delay = f.Get("delay", delay);
    impulse = LoadContext::ReadVec3(f["impulse"], impulse);
}

void DemoPush::Start() { StartRoutine(Push()); }

Routine DemoPush::Push() {
    co_await WaitSeconds(delay);
    // Every limb goes loose, as a body does when it falls.
    auto bodies = gameObject().GetComponentsInChildren<Rigidbody>();
    // All bodies are loosened before the push, so the one that gets the impulse is no longer
    // kinematic.
    for (Rigidbody* body : bodies) body->SetKinematic(false);
    if (!bodies.empty()) bodies.front()->AddForce(impulse, ForceMode::Impulse);
}

void DemoRepeat::Load(const Json& f, const LoadContext& context) {
    Component::Load(f, context);
    templatePath = f.Get("template", "");
    // The lower bound keeps a zero or negative period from placing copies without a pause.
    period = std::max(0.02f, f.Get("period", period));
    delay = f.Get("delay", delay);
}

void DemoRepeat::Start() { StartRoutine(Repeat()); }

Routine DemoRepeat::Repeat() {
    co_await WaitSeconds(delay);
    Ref<GameObject> last;
    for (;;) {
        // Empty on the first round, when there is no earlier copy to remove.
        if (last) World::Main().Destroy(last.Get());
        GameObject* copy = Templates::Instantiate(templatePath);
        // A template that gives no object ends the routine for good instead of trying again every
        // period.
        if (!copy) co_return;
        copy->transform().SetPosition(transform().position());
        copy->transform().SetRotation(transform().rotation());
        last = Ref<GameObject>(copy);
        co_await WaitSeconds(period);
    }
}

}  // namespace vq
