#pragma once
// The triangle soup a navigation mesh is baked from: the map's static colliders in world space.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace vq {

class NavGeometry {
public:
    /// Appends a box collider: `center` and `size` in the object's local space, placed by
    /// `localToWorld`. Its faces point outwards whatever the transform (mirroring included).
    void AddBox(Vec3 center, Vec3 size, const Mat4& localToWorld);
    /// Appends a mesh collider's triangles (three indices each) placed by `localToWorld`.
    void AddMesh(const std::vector<Vec3>& vertices, const std::vector<int>& indices, const Mat4& localToWorld);

    const std::vector<Vec3>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }
    int TriangleCount() const { return static_cast<int>(indices_.size() / 3); }
    bool Empty() const { return indices_.empty(); }

    /// A fingerprint of every vertex and index, for the bake cache.
    std::uint64_t Hash() const;

private:
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c, Vec3 outward);

    std::vector<Vec3> vertices_;
    std::vector<int> indices_;
};

}  // namespace vq
