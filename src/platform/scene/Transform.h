#pragma once
// Position, rotation and scale of a scene object, and its place among its parent's children.
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace vq {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    // Local values, relative to the parent.
    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    void SetLocalRotation(Quat q) { localRotation_ = q.Normalized(); }
    void SetLocalScale(Vec3 s) { localScale_ = s; }
    void SetLocalEulerAngles(Vec3 e) { localRotation_ = Quat::Euler(e); }

    // World values.
    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetPosition(Vec3 p);
    void SetRotation(Quat q);
    void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
    Mat4 localToWorldMatrix() const;
    /// The local position, rotation and scale as one matrix (the parent's space from this one's).
    Mat4 localMatrix() const { return Mat4::TRS(localPosition_, localRotation_, localScale_); }
    Mat4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }

    Vec3 forward() const { return rotation() * Vec3::Forward(); }
    Vec3 right() const { return rotation() * Vec3::Right(); }
    Vec3 up() const { return rotation() * Vec3::Up(); }

    Vec3 TransformPoint(Vec3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vec3 InverseTransformPoint(Vec3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    Vec3 TransformDirection(Vec3 d) const { return rotation() * d; }
    Vec3 InverseTransformDirection(Vec3 d) const { return rotation().Inverse() * d; }

    void Translate(Vec3 delta, bool inWorldSpace = false);
    /// Rotates by Euler degrees, about local axes (or world axes).
    void Rotate(Vec3 eulerDegrees, bool inWorldSpace = false);
    void LookAt(Vec3 target, Vec3 worldUp = Vec3::Up());

    // Hierarchy.
    Transform* parent() const { return parent_; }
    Transform& root();
    /// Moves under `newParent` (nullptr: the scene root), keeping the world pose unless told not to.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    /// A descendant by name, or a path of names separated by "/".
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    friend class World;
    std::vector<Transform*>& Siblings() const;

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::One();
};

}  // namespace vq
