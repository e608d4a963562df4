/*
 * Cuts a triangle list into one chunk for each ground square it touches, and tests a light's reach
 * against a box such as a chunk's bounds. SplitIntoChunks finds the squares a triangle's bounds
 * span, trims a copy to each square by clipping against its four sides, and hands the remaining
 * pieces to Add, which stores them and grows the bounds. A triangle within one square skips the
 * clipping.
 */
#include "platform/render/StaticChunks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

namespace vq {
namespace {

using Polygon = std::vector<MeshVertex>;

/// The point where edge a-b meets the plane at `value` along `axis` (0 x, 2 z). Worked out from the
/// lower end always, so two triangles sharing the edge get the very same point and leave no crack.
MeshVertex EdgeMeets(MeshVertex a, MeshVertex b, int axis, float value) {
    auto key = [](const MeshVertex& v) { return std::tuple(v.position.x, v.position.y, v.position.z); };
    if (key(b) < key(a)) std::swap(a, b);
    float from = axis == 0 ? a.position.x : a.position.z, to = axis == 0 ? b.position.x : b.position.z;
    // Clip calls this just for ends strictly on opposite sides of the plane, so the divisor is not
    // zero.
    float t = (value - from) / (to - from);
    // The cut coordinate is set to the plane's value afterwards, so rounding in the interpolation
    // cannot leave the point slightly off it.
    MeshVertex v{Lerp(a.position, b.position, t), {Lerp(a.uv.x, b.uv.x, t), Lerp(a.uv.y, b.uv.y, t)},
                 Lerp(a.normal, b.normal, t).Normalized(), {Lerp(a.uv2.x, b.uv2.x, t), Lerp(a.uv2.y, b.uv2.y, t)}};
    (axis == 0 ? v.position.x : v.position.z) = value;
    return v;
}

/// Keeps the part of `polygon` where sign * (coordinate - value) >= 0.
Polygon Clip(const Polygon& polygon, int axis, float value, float sign) {
    Polygon kept;
    auto side = [&](const MeshVertex& v) { return sign * ((axis == 0 ? v.position.x : v.position.z) - value); };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const MeshVertex& a = polygon[i];
        const MeshVertex& b = polygon[(i + 1) % polygon.size()];
        float da = side(a), db = side(b);
        // A corner exactly on the plane is kept by both sides and adds no crossing point, which
        // would only repeat it.
        if (da >= 0) kept.push_back(a);
        if ((da >= 0) != (db >= 0) && da != 0 && db != 0) kept.push_back(EdgeMeets(a, b, axis, value));
    }
    return kept;
}

void Add(StaticChunk& chunk, const MeshVertex* triangle, Vec3 normal) {
    for (int k = 0; k < 3; ++k) {
        const Vec3& p = triangle[k].position;
        // The first corner seeds the bounds; growing them from a default value could pull in a
        // point the chunk does not hold.
        if (chunk.vertices.empty() && k == 0) chunk.low = chunk.high = p;
        chunk.low = {std::min(chunk.low.x, p.x), std::min(chunk.low.y, p.y), std::min(chunk.low.z, p.z)};
        chunk.high = {std::max(chunk.high.x, p.x), std::max(chunk.high.y, p.y), std::max(chunk.high.z, p.z)};
        chunk.vertices.push_back(triangle[k]);
    }
    chunk.normals.push_back(normal);
}

}  // namespace

std::vector<StaticChunk> SplitIntoChunks(const std::vector<MeshVertex>& triangles, float cell) {
    std::map<std::pair<int, int>, StaticChunk> squares;
    // Rounding down keeps squares even across zero: with a cell of 10, -3 falls in square -1,
    // where a plain cast would give 0.
    auto square = [&](float v) { return static_cast<int>(std::floor(v / cell)); };
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const MeshVertex* t = &triangles[i];
        Vec3 normal = Cross(t[1].position - t[0].position, t[2].position - t[0].position).Normalized();
        // This must come before any call of square, which divides by cell.
        if (cell <= 0) {
            Add(squares[{0, 0}], t, normal);
            continue;
        }
        int x0 = square(std::min({t[0].position.x, t[1].position.x, t[2].position.x}));
        int x1 = square(std::max({t[0].position.x, t[1].position.x, t[2].position.x}));
        int z0 = square(std::min({t[0].position.z, t[1].position.z, t[2].position.z}));
        int z1 = square(std::max({t[0].position.z, t[1].position.z, t[2].position.z}));
        if (x0 == x1 && z0 == z1) {
            Add(squares[{x0, z0}], t, normal);
            continue;
        }
        for (int x = x0; x <= x1; ++x)
            for (int z = z0; z <= z1; ++z) {
                Polygon piece(t, t + 3);
                piece = Clip(piece, 0, x * cell, 1);
                piece = Clip(piece, 0, (x + 1) * cell, -1);
                piece = Clip(piece, 2, z * cell, 1);
                piece = Clip(piece, 2, (z + 1) * cell, -1);
                // A clipped triangle is convex, so a fan from its first corner covers it: five
                // corners give three triangles. Slivers without area are dropped, and a piece of
                // one or two corners, left where a triangle just touches a square, gives none.
                for (std::size_t k = 1; k + 1 < piece.size(); ++k) {
                    const MeshVertex fan[3] = {piece[0], piece[k], piece[k + 1]};
                    if (Cross(fan[1].position - fan[0].position, fan[2].position - fan[0].position).SqrLength() > 0)
                        Add(squares[{x, z}], fan, normal);
                }
            }
    }
    std::vector<StaticChunk> chunks;
    for (auto& [at, chunk] : squares)
        if (!chunk.vertices.empty()) chunks.push_back(std::move(chunk));
    return chunks;
}

bool LightReachesBox(Vec3 centre, float range, Vec3 low, Vec3 high) {
    Vec3 nearest{std::clamp(centre.x, low.x, high.x), std::clamp(centre.y, low.y, high.y),
                 std::clamp(centre.z, low.z, high.z)};
    // A centre inside the box has distance zero; a box exactly at the range is not reached.
    return (nearest - centre).SqrLength() < range * range;
}

}  // namespace vq
