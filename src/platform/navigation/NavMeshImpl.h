#pragma once
// Inside a NavMesh: the Detour mesh and a query over it. Only navigation sources include this.
#include <memory>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "platform/navigation/NavMesh.h"

namespace vq {

/// Polygon flag of every walkable polygon; queries walk only these.
inline constexpr unsigned short kNavWalkableFlag = 1;

struct NavMesh::Impl {
    struct MeshDeleter {
        void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
    };

    /// Takes a single tile made by dtCreateNavMeshData (allocated with dtAlloc); null when
    /// Detour refuses it.
    static std::unique_ptr<Impl> FromTileData(unsigned char* data, int size);

    /// The walkable polygon nearest to `point` within `extent` (0 when none) and the point on it.
    dtPolyRef FindNearest(Vec3 point, Vec3 extent, Vec3& nearest) const {
        dtPolyRef ref = 0;
        query->findNearestPoly(&point.x, &extent.x, &filter, &ref, &nearest.x);
        return ref;
    }

    const dtMeshTile& Tile() const { return *static_cast<const dtNavMesh*>(mesh.get())->getTile(0); }

    std::unique_ptr<dtNavMesh, MeshDeleter> mesh;
    // Detour's queries keep scratch state, so even a const question changes the query object.
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
    dtQueryFilter filter;
    Vec3 boundsMin, boundsMax;  // of the polygons' corners
};

}  // namespace vq
