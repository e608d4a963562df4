/*
 * Collects boxes and meshes as one list of world-space vertices and triangle indices. Boxes go
 * through AddTriangle, which fixes their winding, while meshes are checked index by index and
 * appended directly. Both only append, and Hash fingerprints the two arrays as they stand.
 */
#include "platform/navigation/NavGeometry.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/navigation/NavHash.h"

namespace vq {

namespace {

// Corner i of a box has bit 0 for +x, bit 1 for +y, bit 2 for +z.
Vec3 BoxCorner(Vec3 center, Vec3 size, int i) {
    // Example: i = 5 has bits 0 and 2 set, giving +x, -y, +z.
    Vec3 half = size * 0.5f;
    return center + Vec3{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z};
}

// Corners run around the edge of the face, so a, b, c and a, c, d together cover it. Their turning
// direction varies, which AddTriangle evens out.
constexpr int kBoxFaces[6][4] = {
    {0, 2, 6, 4}, {1, 3, 7, 5},  // -x, +x
    {0, 1, 5, 4}, {2, 3, 7, 6},  // -y, +y
    {0, 1, 3, 2}, {4, 5, 7, 6},  // -z, +z
};

}  // namespace

void NavGeometry::AddBox(Vec3 center, Vec3 size, const Mat4& localToWorld) {
    Vec3 corners[8];
    for (int i = 0; i < 8; ++i) corners[i] = localToWorld.MultiplyPoint(BoxCorner(center, size, i));
    Vec3 worldCenter = localToWorld.MultiplyPoint(center);
    for (const auto& face : kBoxFaces) {
        Vec3 a = corners[face[0]], b = corners[face[1]], c = corners[face[2]], d = corners[face[3]];
        // From the box centre to the face centre, taken after the transform so that mirroring is
        // accounted for.
        Vec3 outward = (a + b + c + d) * 0.25f - worldCenter;
        AddTriangle(a, b, c, outward);
        AddTriangle(a, c, d, outward);
    }
}

void NavGeometry::AddMesh(const std::vector<Vec3>& vertices, const std::vector<int>& indices,
                          const Mat4& localToWorld) {
    // Taken before the vertices are appended, since the mesh's indices count from its own first
    // vertex.
    const int base = static_cast<int>(vertices_.size());
    for (Vec3 v : vertices) vertices_.push_back(localToWorld.MultiplyPoint(v));
    const int count = static_cast<int>(vertices.size());
    int skipped = 0;
    // One or two leftover indices are not visited: 7 indices give two triangles.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        bool valid = true;
        // Checked against this mesh's own count, so an index cannot reach another collider's
        // vertices.
        for (std::size_t k = 0; k < 3; ++k) valid = valid && indices[t + k] >= 0 && indices[t + k] < count;
        if (!valid) {
            ++skipped;
            continue;
        }
        for (std::size_t k = 0; k < 3; ++k) indices_.push_back(base + indices[t + k]);
    }
    if (skipped > 0 || indices.size() % 3 != 0)
        log::Warning("navigation geometry: skipped " + std::to_string(skipped) +
                     " triangles with indices out of range or incomplete");
}

// Only the sign of the dot product matters, so outward need not have unit length.
void NavGeometry::AddTriangle(Vec3 a, Vec3 b, Vec3 c, Vec3 outward) {
    // Recast takes a triangle's front from Cross(b - a, c - a): make it face outwards.
    if (Dot(Cross(b - a, c - a), outward) < 0.0f) std::swap(b, c);
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), {a, b, c});
    indices_.insert(indices_.end(), {base, base + 1, base + 2});
}

// Hashes raw bytes in order, so the same colliders added in a different order count as different
// geometry.
std::uint64_t NavGeometry::Hash() const {
    NavHash hash;
    hash.Add(vertices_.data(), vertices_.size() * sizeof(Vec3));
    hash.Add(indices_.data(), indices_.size() * sizeof(int));
    return hash.Value();
}

}  // namespace vq
