/*
 * Turns a shape description into a Bullet shape, or into an empty result with the reason in error.
 * Boxes, spheres and capsules share one path and are wrapped when off centre; meshes are copied
 * into buffers that Bullet reads in place. The returned BuiltShape owns all that its shape points
 * to, so it must live as long as the shape is in use.
 */
#include "platform/physics/ShapeFactory.h"

#include <cmath>

#include "platform/physics/BulletMath.h"

namespace vq {
namespace {

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Positive(float value) { return std::isfinite(value) && value > 0.0f; }

std::unique_ptr<btCollisionShape> Primitive(const BoxShape& box, std::string& error) {
    if (!Finite(box.size) || !Positive(box.size.x) || !Positive(box.size.y) || !Positive(box.size.z)) {
        error = "box size must be positive";
        return nullptr;
    }
    // Bullet takes half extents: a size of (2, 4, 6) becomes (1, 2, 3).
    return std::make_unique<btBoxShape>(ToBt(box.size * 0.5f));
}

std::unique_ptr<btCollisionShape> Primitive(const SphereShape& sphere, std::string& error) {
    if (!Positive(sphere.radius)) {
        error = "sphere radius must be positive";
        return nullptr;
    }
    return std::make_unique<btSphereShape>(sphere.radius);
}

std::unique_ptr<btCollisionShape> Primitive(const CapsuleShape& capsule, std::string& error) {
    if (!Positive(capsule.radius) || !std::isfinite(capsule.height)) {
        error = "capsule radius must be positive";
        return nullptr;
    }
    // Bullet's height is the straight part between the two caps.
    float straight = std::max(0.0f, capsule.height - 2.0f * capsule.radius);
    // Radius 0.5 and height 2 leave a straight part of 1. A height of 0.8 would give -0.2, so it
    // is raised to 0 and the capsule becomes a sphere 1.0 high.
    return std::make_unique<btCapsuleShape>(capsule.radius, straight);
}

BuiltShape BuildMesh(const MeshShape& mesh, std::string& error) {
    BuiltShape built;
    if (mesh.indices.empty() || mesh.indices.size() % 3 != 0) {
        error = "mesh needs a whole number of triangles";
        return built;
    }
    // Bullet follows indices without checking them. With 4 vertices, 3 is the last valid index.
    for (std::uint32_t index : mesh.indices) {
        if (index >= mesh.vertices.size()) {
            error = "mesh index " + std::to_string(index) + " is past its " +
                    std::to_string(mesh.vertices.size()) + " vertices";
            return built;
        }
    }
    for (Vec3 v : mesh.vertices) {
        if (!Finite(v)) {
            error = "mesh vertex is not a finite number";
            return built;
        }
    }
    built.meshVertices.reserve(mesh.vertices.size());
    for (Vec3 v : mesh.vertices) built.meshVertices.push_back(ToBt(v));
    built.meshIndices.assign(mesh.indices.begin(), mesh.indices.end());
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(built.meshIndices.size() / 3);
    // These pointers lead into the vectors of built. Moving built keeps their buffers, but
    // resizing them would leave Bullet reading freed memory.
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(built.meshIndices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(built.meshVertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(built.meshVertices.data());
    part.m_vertexStride = sizeof(btVector3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    built.meshData = std::make_unique<btTriangleIndexVertexArray>();
    built.meshData->addIndexedMesh(part, PHY_INTEGER);
    // The constructor builds its tree from the vertices, so the data must be complete by now.
    built.shape = std::make_unique<btBvhTriangleMeshShape>(built.meshData.get(), true);
    return built;
}

}  // namespace

BuiltShape ShapeFactory::Build(const Shape& desc, std::string& error) {
    if (const auto* mesh = std::get_if<MeshShape>(&desc)) return BuildMesh(*mesh, error);

    BuiltShape built;
    std::unique_ptr<btCollisionShape> primitive;
    std::visit(
        [&](const auto& shape) {
            using T = std::decay_t<decltype(shape)>;
            // The visitor is compiled for each alternative, and MeshShape has neither a center nor
            // a Primitive overload.
            if constexpr (!std::is_same_v<T, MeshShape>) {
                primitive = Primitive(shape, error);
                built.center = shape.center;
            }
        },
        desc);
    if (!primitive) return built;
    if (!Finite(built.center)) {
        error = "shape centre is not a finite number";
        return built;
    }
    if (built.center == Vec3{}) {
        built.shape = std::move(primitive);
        return built;
    }
    auto compound = std::make_unique<btCompoundShape>(false, 1);
    compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(built.center)), primitive.get());
    // The compound holds only a raw pointer to its child, so built keeps the primitive alive.
    built.primitive = std::move(primitive);
    built.shape = std::move(compound);
    return built;
}

}  // namespace vq
