/*
 * Turns map triangles into a single-tile Detour mesh. MakeConfig converts the settings to whole
 * cells; Bake then runs Recast's stages in a fixed order, from voxel height field through regions
 * and contours to polygons with height detail, and Detour packs the result for NavMesh::Impl. A
 * failing stage leaves through Fail, which logs and gives null, while RecastPtr frees what was
 * built so far. Hash stands apart and tells a cache whether an earlier bake still fits its input.
 */
#include "platform/navigation/NavMeshBuilder.h"

#include <cmath>
#include <string>

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "platform/core/Log.h"
#include "platform/navigation/NavHash.h"
#include "platform/navigation/NavMeshImpl.h"

namespace vq {

namespace {

// Shapes of the regions and polygons, in cells; the usual values for people-sized agents.
constexpr int kMinRegionArea = 8 * 8;
constexpr int kMergeRegionArea = 20 * 20;
constexpr float kMaxEdgeLength = 12.0f;
constexpr float kMaxEdgeError = 1.3f;
constexpr float kDetailSampleDistance = 6.0f;
constexpr float kDetailSampleMaxError = 1.0f;
constexpr int kVertsPerPolygon = 6;
// Bumped whenever the bake itself changes, so that older cached meshes are baked again.
constexpr std::uint32_t kBakeVersion = 1;

// Sends Recast's complaints to our log.
class RecastLog : public rcContext {
public:
    RecastLog() : rcContext(true) { enableTimer(false); }

protected:
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        if (category == RC_LOG_PROGRESS) return;
        log::Warning("navigation bake: " + std::string(message, static_cast<std::size_t>(length)));
    }
};

// Owns one Recast object and releases it with its matching function, so the early returns in Bake
// need no clean-up. Copying is off because two owners would free the object twice.
template <typename T, void (*Free)(T*)>
struct RecastPtr {
    T* value;
    explicit RecastPtr(T* v) : value(v) {}
    ~RecastPtr() { Free(value); }
    RecastPtr(const RecastPtr&) = delete;
    RecastPtr& operator=(const RecastPtr&) = delete;
    T* operator->() const { return value; }
    T& operator*() const { return *value; }
    explicit operator bool() const { return value != nullptr; }
};
using Heightfield = RecastPtr<rcHeightfield, rcFreeHeightField>;
using CompactHeightfield = RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield>;
using ContourSet = RecastPtr<rcContourSet, rcFreeContourSet>;
using PolyMesh = RecastPtr<rcPolyMesh, rcFreePolyMesh>;
using PolyMeshDetail = RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail>;

std::shared_ptr<const NavMesh> Fail(const std::string& why) {
    log::Error("navigation bake failed: " + why);
    return nullptr;
}

// Limits are rounded to whole cells towards the cautious side: clearance and radius up, climb
// down. With the defaults, 1.8 / 0.1 gives 18 cells of height, 0.4 / 0.1 a climb of 4 and 0.4 /
// 0.2 a radius of 2; a radius of 0.5 would become 3.
rcConfig MakeConfig(const NavMeshSettings& s, const float* bmin, const float* bmax) {
    rcConfig config{};
    config.cs = s.cellSize;
    config.ch = s.cellHeight;
    config.walkableSlopeAngle = s.agentMaxSlope;
    config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    config.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    config.maxEdgeLen = static_cast<int>(kMaxEdgeLength / s.cellSize);
    config.maxSimplificationError = kMaxEdgeError;
    config.minRegionArea = kMinRegionArea;
    config.mergeRegionArea = kMergeRegionArea;
    config.maxVertsPerPoly = kVertsPerPolygon;
    config.detailSampleDist = kDetailSampleDistance * s.cellSize;
    config.detailSampleMaxError = kDetailSampleMaxError * s.cellHeight;
    rcVcopy(config.bmin, bmin);
    rcVcopy(config.bmax, bmax);
    // Both are horizontal: width counts cells along x and height along z.
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

// Must pass before MakeConfig runs, which divides by both cell sizes. A NaN fails too, as it makes
// its comparison false.
bool SettingsAreSane(const NavMeshSettings& s) {
    return s.cellSize > 0.0f && s.cellHeight > 0.0f && s.agentRadius >= 0.0f && s.agentHeight > 0.0f &&
           s.agentMaxClimb >= 0.0f && s.agentMaxSlope >= 0.0f && s.agentMaxSlope < 90.0f;
}

}  // namespace

std::shared_ptr<const NavMesh> NavMeshBuilder::Bake(const NavGeometry& geometry, const NavMeshSettings& settings) {
    if (geometry.Empty()) return Fail("no geometry");
    if (!SettingsAreSane(settings)) return Fail("agent or cell settings out of range");

    // Recast reads the vertices as a flat array of floats, so Vec3 has to stay exactly three
    // packed floats.
    const float* vertices = &geometry.Vertices().front().x;
    const int vertexCount = static_cast<int>(geometry.Vertices().size());
    const int* triangles = geometry.Indices().data();
    const int triangleCount = geometry.TriangleCount();

    float bmin[3], bmax[3];
    rcCalcBounds(vertices, vertexCount, bmin, bmax);
    const rcConfig config = MakeConfig(settings, bmin, bmax);
    // The grid size is rounded to the nearest cell, so a map 0.05 wide with cells of 0.2 has no
    // columns.
    if (config.width <= 0 || config.height <= 0) return Fail("empty bounds");

    RecastLog context;
    Heightfield solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
                                       config.cs, config.ch))
        return Fail("no memory for the height field");
    // Starts as unwalkable because rcMarkWalkableTriangles only sets triangles under the slope
    // limit and leaves the others as they are.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices, vertexCount, triangles, triangleCount,
                            areas.data());
    if (!rcRasterizeTriangles(&context, vertices, vertexCount, triangles, areas.data(), triangleCount, *solid,
                              config.walkableClimb))
        return Fail("rasterising the triangles");
    // Order matters: this filter makes low obstacles, such as kerbs and stairs, walkable again and
    // would undo the ledge filter if it ran after it.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    CompactHeightfield compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact))
        return Fail("building the compact height field");
    // Shrinks the area by the agent's radius so that a path can later treat the agent as a point.
    // Has to come before the distance field, from which the regions grow.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact)) return Fail("eroding the walkable area");
    if (!rcBuildDistanceField(&context, *compact)) return Fail("building the distance field");
    if (!rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea))
        return Fail("building regions");

    ContourSet contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours))
        return Fail("building contours");
    PolyMesh polygons(rcAllocPolyMesh());
    if (!polygons || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons))
        return Fail("building polygons");
    PolyMeshDetail detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail))
        return Fail("building the detail mesh");
    if (polygons->npolys == 0) return Fail("nothing walkable");
    // Vertex indices have 16 bits and 0xffff marks an unused corner, so 65534 vertices are the
    // most that fit.
    if (polygons->nverts >= 0xffff) return Fail("too many vertices for one mesh");

    // Recast leaves the flags at zero, and Detour's filter passes no polygon without a flag.
    for (int i = 0; i < polygons->npolys; ++i)
        polygons->flags[i] = polygons->areas[i] == RC_WALKABLE_AREA ? kNavWalkableFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // World units here, straight from the settings, while the vertices stay in cells; bmin, cs and
    // ch let Detour turn those back into positions.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return Fail("Detour could not pack the mesh");
    auto impl = NavMesh::Impl::FromTileData(data, size);
    if (!impl) return Fail("Detour could not load the mesh");
    return std::make_shared<const NavMesh>(std::move(impl));
}

// The shape constants at the top are not part of the hash: changing one needs a higher
// kBakeVersion, or cached meshes made with the old value still match.
std::uint64_t NavMeshBuilder::Hash(const NavGeometry& geometry, const NavMeshSettings& settings) {
    NavHash hash;
    hash.Add(kBakeVersion);
    hash.Add(geometry.Hash());
    for (float value : {settings.agentRadius, settings.agentHeight, settings.agentMaxClimb, settings.agentMaxSlope,
                        settings.cellSize, settings.cellHeight})
        hash.Add(value);
    return hash.Value();
}

}  // namespace vq
