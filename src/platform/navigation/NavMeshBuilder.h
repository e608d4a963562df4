#pragma once
// Bakes a navigation mesh from a map's static colliders.
#include <cstdint>
#include <memory>

#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshSettings.h"

namespace vq {

class NavMeshBuilder {
public:
    /// One mesh over the whole map, or null (with an error in the log) when nothing walkable
    /// comes out of the geometry.
    static std::shared_ptr<const NavMesh> Bake(const NavGeometry& geometry, const NavMeshSettings& settings);
    /// A fingerprint of everything a bake depends on, for NavMeshCache.
    static std::uint64_t Hash(const NavGeometry& geometry, const NavMeshSettings& settings);
};

}  // namespace vq
