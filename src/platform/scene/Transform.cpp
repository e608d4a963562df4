/*
 * Works out world poses on demand by walking up the parents; nothing is cached, so the setters
 * write local values alone and a call costs more the deeper the object sits. Each link is stored
 * twice, as parent_ and as an entry in the list that Siblings() returns, and SetParent changes
 * both together. It also tells the world when the move switches the object on or off.
 */
#include "platform/scene/Transform.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace vq {

Mat4 Transform::localToWorldMatrix() const {
    return parent_ ? parent_->localToWorldMatrix() * localMatrix() : localMatrix();
}

// Under an unrotated parent at x = 10 with scale 2, a local x of 3 gives 10 + 2 * 3 = 16;
// SetPosition turns that 16 back into 3.
Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quat Transform::rotation() const {
    return parent_ ? (parent_->rotation() * localRotation_).Normalized() : localRotation_;
}

// Multiplies axis by axis and ignores rotation, so under a turned, unevenly scaled parent it is an
// approximation.
Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) s = Scale(s, p->localScale_);
    return s;
}

void Transform::SetPosition(Vec3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

void Transform::SetRotation(Quat q) {
    localRotation_ = parent_ ? (parent_->rotation().Inverse() * q).Normalized() : q.Normalized();
}

// The delta is turned but not scaled: one unit is one world unit whatever the object's scale.
void Transform::Translate(Vec3 delta, bool inWorldSpace) {
    SetPosition(position() + (inWorldSpace ? delta : rotation() * delta));
}

void Transform::Rotate(Vec3 e, bool inWorldSpace) {
    Quat r = Quat::Euler(e);
    // Multiplying on the left turns about world axes, on the right about the object's own.
    if (inWorldSpace) SetRotation(r * rotation());
    else localRotation_ = (localRotation_ * r).Normalized();
}

void Transform::LookAt(Vec3 target, Vec3 worldUp) {
    Vec3 dir = target - position();
    if (dir.SqrLength() < 1e-12f) return;
    SetRotation(Quat::LookRotation(dir, worldUp));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

// The answer follows parent_, so it must be asked for again after parent_ changes.
std::vector<Transform*>& Transform::Siblings() const {
    return parent_ ? parent_->children_ : owner_.world().RootList();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || owner_.destroyed()) return;  // a doomed object stays where it dies
    for (Transform* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    bool wasActive = owner_.activeInHierarchy();
    Vec3 pos = position();
    Quat rot = rotation();
    Vec3 scale = lossyScale();

    auto& old = Siblings();
    old.erase(std::remove(old.begin(), old.end(), this), old.end());
    parent_ = newParent;
    Siblings().push_back(this);
    // Only roots are kept across scenes, so a child loses the mark and does not get it back by
    // returning to the root.
    if (newParent) owner_.survives_ = false;

    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
        // World scale 4 under a parent of scale 2 becomes 2; an axis where the parent is 0 takes
        // the world scale undivided.
        localScale_ = {ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y, ps.z != 0 ? scale.z / ps.z : scale.z};
    }
    owner_.RefreshActiveInHierarchy();
    bool isActive = owner_.activeInHierarchy();
    // Done last, because these calls run component callbacks, which should find links and pose
    // settled.
    if (wasActive != isActive) {
        if (isActive) owner_.world().ActivateComponents(owner_);
        else owner_.world().DeactivateComponents(owner_);
    }
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

// The first name is matched against direct children alone. If the rest of the path fails under one
// match, the next child of the same name is tried.
Transform* Transform::Find(std::string_view path) const {
    std::string_view first = path, rest;
    if (auto slash = path.find('/'); slash != std::string_view::npos) {
        first = path.substr(0, slash);
        rest = path.substr(slash + 1);
    }
    for (Transform* child : children_) {
        if (child->owner_.name() != first || child->owner_.destroyed()) continue;
        if (rest.empty()) return child;
        if (Transform* found = child->Find(rest)) return found;
    }
    return nullptr;
}

// True for the transform itself as well.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    const auto& s = Siblings();
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& s = Siblings();
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The index counts places without this transform: moving A to 2 in [A, B, C] inserts into [B,
    // C] and gives [B, C, A].
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

}  // namespace vq
