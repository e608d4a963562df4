/*
 * Ties this object's collider to another's with a physics joint. Load reads the limits and the
 * local anchor and axis, and Connect turns them into a world joint once both colliders have ids.
 * Connect is tried at enable and again at Start, and does nothing when a joint already exists.
 */
#include "platform/components/Joint.h"

#include "platform/components/Collider.h"
#include "platform/components/Physics.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadContext.h"

namespace vq {

VQ_REGISTER_COMPONENT(Joint);

void Joint::Load(const Json& f, const LoadContext& context) {
    Component::Load(f, context);
    std::string kind = f.Get("kind", "cone");
    // Any kind other than hinge or fixed becomes a cone.
    desc_.kind = kind == "hinge" ? JointKind::Hinge : kind == "fixed" ? JointKind::Fixed : JointKind::ConeTwist;
    anchor_ = LoadContext::ReadVec3(f["anchor"], anchor_);
    axis_ = LoadContext::ReadVec3(f["axis"], axis_);
    desc_.swingAngle = f.Get("swing", desc_.swingAngle);
    desc_.twistAngle = f.Get("twist", desc_.twistAngle);
    desc_.lowerAngle = f.Get("lower", desc_.lowerAngle);
    desc_.upperAngle = f.Get("upper", desc_.upperAngle);
    other_ = context.Object(f, "connectedBody");
    if (!other_) log::Error("joint on " + gameObject().name() + " names no connected body");
}

// Failure stays silent here, as the other collider may not have its id yet and Start tries again.
void Joint::OnEnable() { Connect(false); }

void Joint::Start() { Connect(true); }

void Joint::Connect(bool report) {
    if (id_ || !other_) return;
    Collider* mine = gameObject().GetComponent<Collider>();
    Collider* theirs = other_->GetComponent<Collider>();
    if (!mine || !theirs || !mine->id() || !theirs->id()) {
        if (report) log::Error("joint on " + gameObject().name() + " needs a collider with a body on both objects");
        return;
    }
    desc_.a = mine->id();
    desc_.b = theirs->id();
    desc_.anchor = transform().TransformPoint(anchor_);
    desc_.axis = transform().TransformDirection(axis_).Normalized();
    id_ = PhysicsSystem::Instance().world().AddJoint(desc_);
}

void Joint::OnDisable() {
    if (id_) PhysicsSystem::Instance().world().RemoveJoint(id_);
    // Clearing the id lets the next enable build a fresh joint at the pose of that moment.
    id_ = {};
}

}  // namespace vq
