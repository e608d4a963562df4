/*
 * Keeps a capsule in the physics world and walks it on request. The first enable makes the
 * character; later enables and disables only switch it on and off, and destruction removes it.
 * Move passes the step to physics, then copies the resulting position back to the transform, so
 * physics decides where the object ends up.
 */
#include "platform/components/CharacterController.h"

#include "platform/components/Physics.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadContext.h"

namespace vq {

VQ_REGISTER_COMPONENT(CharacterController);

void CharacterController::Load(const Json& f, const LoadContext& context) {
    Component::Load(f, context);
    desc_.radius = f.Get("radius", desc_.radius);
    desc_.height = f.Get("height", desc_.height);
    desc_.stepOffset = f.Get("stepOffset", desc_.stepOffset);
    desc_.slopeLimit = f.Get("slopeLimit", desc_.slopeLimit);
    desc_.center = LoadContext::ReadVec3(f["center"], desc_.center);
}

void CharacterController::Create() {
    desc_.position = transform().position();
    desc_.layer = gameObject().layer();
    desc_.tag = gameObject().tag();
    id_ = PhysicsSystem::Instance().world().AddCharacter(desc_);
    lastPosition_ = desc_.position;
}

void CharacterController::OnEnable() {
    if (!id_) Create();
    else PhysicsSystem::Instance().world().SetEnabled(id_, true);
}

void CharacterController::OnDisable() {
    if (id_) PhysicsSystem::Instance().world().SetEnabled(id_, false);
}

void CharacterController::OnDestroy() {
    if (id_) PhysicsSystem::Instance().world().Remove(id_);
    id_ = {};
}

std::uint32_t CharacterController::Move(Vec3 delta) {
    if (!id_) return 0;
    PhysicsWorld& world = PhysicsSystem::Instance().world();
    // The object was placed by hand since the last move: start from there.
    Vec3 here = transform().position();
    // The squared limit 1e-10 is a distance of 1e-5, so smaller differences do not count as a
    // placement by hand.
    if ((here - lastPosition_).SqrLength() > 1e-10f) world.SetPosition(id_, here);
    flags_ = world.Move(id_, delta);
    // Remembering the result keeps the next Move from taking this one's own step for a placement
    // by hand.
    lastPosition_ = world.GetPose(id_).position;
    transform().SetPosition(lastPosition_);
    return flags_;
}

bool CharacterController::isGrounded() const { return id_ && PhysicsSystem::Instance().world().IsGrounded(id_); }

}  // namespace vq
