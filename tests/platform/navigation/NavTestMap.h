#pragma once
// The map the navigation tests walk on: a 20 x 20 m floor (top at y = 0, x and z from -10 to
// 10) with a wall across its middle (z = 0, x from -6 to 6, 2 m high) that leaves 4 m open at
// either end, and a closed pen (x 3 to 7, z -9.5 to -5.5) whose inside cannot be reached.
#include <memory>

#include "platform/core/Math.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/NavMeshSettings.h"

namespace nav_test {

inline constexpr float kWallHalfLength = 6.0f;
inline constexpr float kWallHalfThickness = 0.25f;
inline constexpr vq::Vec3 kPenMin{3.0f, 0.0f, -9.5f};
inline constexpr vq::Vec3 kPenMax{7.0f, 0.0f, -5.5f};
inline constexpr vq::Vec3 kPenCenter{5.0f, 0.0f, -7.5f};

inline vq::NavGeometry Geometry() {
    const vq::Mat4 identity = vq::Mat4::Identity();
    vq::NavGeometry geometry;
    geometry.AddBox({0, -0.5f, 0}, {20, 1, 20}, identity);
    geometry.AddBox({0, 1, 0}, {2 * kWallHalfLength, 2, 2 * kWallHalfThickness}, identity);
    const float t = 0.25f;
    geometry.AddBox({5, 1, kPenMin.z + t / 2}, {4, 2, t}, identity);
    geometry.AddBox({5, 1, kPenMax.z - t / 2}, {4, 2, t}, identity);
    geometry.AddBox({kPenMin.x + t / 2, 1, kPenCenter.z}, {t, 2, 4}, identity);
    geometry.AddBox({kPenMax.x - t / 2, 1, kPenCenter.z}, {t, 2, 4}, identity);
    return geometry;
}

/// Baked once for the whole test program.
inline std::shared_ptr<const vq::NavMesh> Mesh() {
    static const std::shared_ptr<const vq::NavMesh> mesh = vq::NavMeshBuilder::Bake(Geometry(), {});
    return mesh;
}

/// Whether `p` lies within `margin` of the middle wall's footprint.
inline bool NearWall(vq::Vec3 p, float margin) {
    return std::fabs(p.x) < kWallHalfLength + margin && std::fabs(p.z) < kWallHalfThickness + margin;
}

inline bool InsidePen(vq::Vec3 p) {
    return p.x > kPenMin.x && p.x < kPenMax.x && p.z > kPenMin.z && p.z < kPenMax.z;
}

/// Whether the segment a-b crosses the middle wall's footprint (seen from above).
inline bool CrossesWall(vq::Vec3 a, vq::Vec3 b) {
    const int steps = 200;
    for (int i = 0; i <= steps; ++i)
        if (NearWall(vq::Lerp(a, b, static_cast<float>(i) / steps), 0.0f)) return true;
    return false;
}

}  // namespace nav_test
