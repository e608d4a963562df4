#pragma once
// Colliders on scene objects: "BoxCollider", "SphereCollider", "CapsuleCollider" and
// "MeshCollider" in scene files. A collider follows its object; with a Rigidbody on the same
// object it becomes a body that physics moves instead.
//   {"type": "BoxCollider", "size": [1, 2, 1], "center": [0, 1, 0], "isTrigger": false}
//   {"type": "SphereCollider", "radius": 0.5}
//   {"type": "CapsuleCollider", "radius": 0.4, "height": 1.8, "center": [0, 0.9, 0]}
//   {"type": "MeshCollider", "vertices": [[x, y, z], ...], "triangles": [0, 1, 2, ...]}
// "navigation": false keeps a static collider out of the map's walkable/blocking geometry.
// "material" names what the collider is made of, for the game's use ("stone", "metal", ...).
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/Component.h"

namespace vq {

class Rigidbody;

class Collider : public Component {
public:
    void Load(const Json& fields, const LoadContext& context) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool isTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    Vec3 center() const { return center_; }
    bool navigation() const { return navigation_; }
    /// What it is made of, as authored; empty when the scene does not say.
    const std::string& material() const { return material_; }
    void SetMaterial(std::string material) { material_ = std::move(material); }
    /// The physics server's id while the collider is in the world.
    ColliderId id() const { return id_; }
    Rigidbody* attachedRigidbody() const;
    /// The shape at the object's present scale.
    virtual Shape WorldShape() const = 0;

protected:
    Vec3 center_;

private:
    friend class PhysicsSystem;
    friend class Rigidbody;
    void Create();
    ColliderId id_;
    bool trigger_ = false;
    bool navigation_ = true;
    std::string material_;
    Vec3 syncedPosition_;
    Quat syncedRotation_;
    int syncedLayer_ = 0;
};

class BoxCollider : public Collider {
public:
    void Load(const Json& fields, const LoadContext& context) override;
    Shape WorldShape() const override;
    Vec3 size() const { return size_; }
    /// Resizes the collider in the physics world too.
    void SetSize(Vec3 size);

private:
    Vec3 size_ = Vec3::One();
};

class SphereCollider : public Collider {
public:
    void Load(const Json& fields, const LoadContext& context) override;
    Shape WorldShape() const override;
    float radius() const { return radius_; }

private:
    float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    void Load(const Json& fields, const LoadContext& context) override;
    Shape WorldShape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
};

class MeshCollider : public Collider {
public:
    void Load(const Json& fields, const LoadContext& context) override;
    Shape WorldShape() const override;
    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }

private:
    std::vector<Vec3> vertices_;
    std::vector<int> triangles_;
};

}  // namespace vq
