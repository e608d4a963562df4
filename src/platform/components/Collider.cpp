/*
 * Turns authored box, sphere, capsule and mesh shapes into colliders in the physics world. The
 * base class handles the common fields, creation, switching and removal, while each subclass
 * supplies WorldShape, which bakes the object's scale into the shape. The first enable calls
 * Create; after that the id is kept, so disabling and enabling again reuses the same collider
 * until OnDestroy. SetTrigger and SetSize store their value first and touch physics only when an
 * id exists.
 */
#include "platform/components/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/components/Physics.h"
#include "platform/components/Rigidbody.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadContext.h"

namespace vq {

VQ_REGISTER_COMPONENT(BoxCollider);
VQ_REGISTER_COMPONENT(SphereCollider);
VQ_REGISTER_COMPONENT(CapsuleCollider);
VQ_REGISTER_COMPONENT(MeshCollider);

namespace {
Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float MaxOf(Vec3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }
}  // namespace

void Collider::Load(const Json& f, const LoadContext& context) {
    Component::Load(f, context);
    center_ = LoadContext::ReadVec3(f["center"], center_);
    trigger_ = f.Get("isTrigger", trigger_);
    navigation_ = f.Get("navigation", navigation_);
    material_ = f.Get("material", material_.c_str());
}

Rigidbody* Collider::attachedRigidbody() const { return gameObject().GetComponent<Rigidbody>(); }

void Collider::Create() {
    PhysicsSystem& system = PhysicsSystem::Instance();
    Transform& t = transform();
    ColliderDesc desc;
    desc.shape = WorldShape();
    desc.position = t.position();
    desc.rotation = t.rotation();
    desc.layer = gameObject().layer();
    desc.tag = gameObject().tag();
    desc.trigger = trigger_;
    // A Rigidbody on the same object makes this collider a body, so its settings must be in the
    // description before AddCollider runs.
    if (Rigidbody* body = attachedRigidbody()) desc.body = body->desc();
    id_ = system.world().AddCollider(desc);
    // Records the pose and layer physics was just given.
    syncedPosition_ = desc.position;
    syncedRotation_ = desc.rotation;
    syncedLayer_ = desc.layer;
    if (id_) system.Register(id_, this);
}

void Collider::OnEnable() {
    if (!id_) Create();
    else PhysicsSystem::Instance().world().SetEnabled(id_, true);
    // Checked again because Create can leave the id empty.
    if (id_) PhysicsSystem::Instance().SetActive(this, true);
}

void Collider::OnDisable() {
    if (!id_) return;
    PhysicsSystem::Instance().world().SetEnabled(id_, false);
    PhysicsSystem::Instance().SetActive(this, false);
}

void Collider::OnDestroy() {
    if (!id_) return;
    // Both calls need the id, so it is cleared only after them.
    PhysicsSystem::Instance().Unregister(id_);
    PhysicsSystem::Instance().world().Remove(id_);
    id_ = {};
}

void Collider::SetTrigger(bool trigger) {
    trigger_ = trigger;
    if (id_) PhysicsSystem::Instance().world().SetTrigger(id_, trigger);
}

void BoxCollider::Load(const Json& f, const LoadContext& context) {
    Collider::Load(f, context);
    size_ = LoadContext::ReadVec3(f["size"], size_);
}

void BoxCollider::SetSize(Vec3 size) {
    size_ = size;
    if (id()) PhysicsSystem::Instance().world().SetShape(id(), WorldShape());
}

Shape BoxCollider::WorldShape() const {
    Vec3 s = Abs(transform().lossyScale());
    return BoxShape{Scale(size_, s), Scale(center_, s)};
}

void SphereCollider::Load(const Json& f, const LoadContext& context) {
    Collider::Load(f, context);
    radius_ = f.Get("radius", radius_);
}

Shape SphereCollider::WorldShape() const {
    Vec3 s = transform().lossyScale();
    // A sphere cannot stretch, so the largest scale axis wins: radius 0.5 at scale (1, -3, 2)
    // becomes 1.5.
    return SphereShape{radius_ * MaxOf(s), Scale(center_, s)};
}

void CapsuleCollider::Load(const Json& f, const LoadContext& context) {
    Collider::Load(f, context);
    radius_ = f.Get("radius", radius_);
    height_ = f.Get("height", height_);
}

Shape CapsuleCollider::WorldShape() const {
    Vec3 s = Abs(transform().lossyScale());
    // Radius follows the wider of x and z, height follows y: radius 0.5 and height 2 at scale (2,
    // 3, 1) give 1 and 6.
    return CapsuleShape{radius_ * std::max(s.x, s.z), height_ * s.y, Scale(center_, s)};
}

void MeshCollider::Load(const Json& f, const LoadContext& context) {
    Collider::Load(f, context);
    // Cleared first so that loading again replaces the mesh instead of adding to it.
    vertices_.clear();
    for (const Json& v : f["vertices"].AsArray()) vertices_.push_back(LoadContext::ReadVec3(v, {}));
    triangles_.clear();
    for (const Json& i : f["triangles"].AsArray()) triangles_.push_back(static_cast<int>(i.AsInt()));
}

Shape MeshCollider::WorldShape() const {
    MeshShape mesh;
    Vec3 s = transform().lossyScale();
    for (Vec3 v : vertices_) mesh.vertices.push_back(Scale(v, s));
    for (int i : triangles_)
        if (i >= 0 && i < static_cast<int>(vertices_.size())) mesh.indices.push_back(static_cast<std::uint32_t>(i));
    // Integer division drops an unfinished last triangle: 7 indices become 6.
    mesh.indices.resize(mesh.indices.size() / 3 * 3);
    return mesh;
}

}  // namespace vq
