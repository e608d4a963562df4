#pragma once
// A baked navigation mesh and the questions asked of it: where the nearest walkable point is,
// how to walk from here to there, whether a point stands on it, how far one can walk straight.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace vq {

/// How far from a point (half size of a box around it) the mesh is searched for it.
inline constexpr Vec3 kNavSearchExtent{2.0f, 4.0f, 2.0f};

struct NavPath {
    enum class Status { None, Partial, Complete };
    /// None: start or end is not near the mesh. Partial: the end cannot be reached and the
    /// path leads to the reachable point nearest to it.
    Status status = Status::None;
    /// Corners from the start to the end, both snapped to the mesh.
    std::vector<Vec3> points;
    float Length() const;
};

struct NavRaycastHit {
    /// True when a mesh edge stops the walk before the end (or the start is off the mesh).
    bool blocked = false;
    /// Where the walk stopped: the end itself when not blocked.
    Vec3 position;
    /// The horizontal normal of the edge that stopped it; zero when not blocked.
    Vec3 normal;
    float distance = 0.0f;
};

class NavMesh {
public:
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    /// The bytes to store a baked mesh in, read back by Deserialize.
    std::vector<std::uint8_t> Serialize() const;
    /// The mesh kept in these bytes, or null (with an error in the log) when they are damaged.
    static std::shared_ptr<const NavMesh> Deserialize(std::span<const std::uint8_t> bytes);

    /// The point of the mesh nearest to `point` within a box of half size `extent`.
    std::optional<Vec3> NearestPoint(Vec3 point, Vec3 extent = kNavSearchExtent) const;
    /// Whether the mesh lies right under (or over) `point`, no more than `maxHeight` away.
    bool IsOnMesh(Vec3 point, float maxHeight = 0.5f) const;
    /// The shortest walk from `start` to `end`, both first snapped to the mesh within `extent`.
    NavPath FindPath(Vec3 start, Vec3 end, Vec3 extent = kNavSearchExtent) const;
    /// Walks straight from `start` (snapped to the mesh) towards `end` over the mesh surface.
    NavRaycastHit Raycast(Vec3 start, Vec3 end, Vec3 extent = kNavSearchExtent) const;

    int PolygonCount() const;
    /// The corners of the box the mesh fills.
    Vec3 BoundsMin() const;
    Vec3 BoundsMax() const;

    struct Impl;
    const Impl& GetImpl() const { return *impl_; }
    explicit NavMesh(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace vq
