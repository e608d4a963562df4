#pragma once
// Turns a shape description into Bullet shapes, refusing malformed ones.
#include <memory>
#include <string>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/PhysicsTypes.h"

namespace vq {

/// A built shape and everything it points into; `shape` is what the collision object uses.
struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    /// The primitive itself when `shape` is a compound that offsets it by its centre.
    std::unique_ptr<btCollisionShape> primitive;
    std::vector<btVector3> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshData;
    /// Offset of the primitive from the collider's origin.
    Vec3 center{};

    /// The primitive, unshifted: what mass and inertia are computed from.
    btCollisionShape* Primitive() const { return primitive ? primitive.get() : shape.get(); }
};

class ShapeFactory {
public:
    /// Null `shape` and a reason in `error` when the description is unusable.
    static BuiltShape Build(const Shape& desc, std::string& error);
};

}  // namespace vq
