/*
 * Loads, stores and queries a navigation mesh held as a single Detour tile. Deserialize checks the
 * stored bytes, copies the tile into memory Detour can own and passes it to Impl::FromTileData,
 * which sets up mesh, query, filter and bounds; Serialize writes the same layout back. The queries
 * first snap their points to a polygon and treat reference 0 as no mesh nearby, then let Detour
 * search from there.
 */
#include "platform/navigation/NavMesh.h"

#include <cfloat>
#include <cstring>
#include <string>

#include <DetourAlloc.h>
#include <DetourCommon.h>

#include "platform/core/Log.h"
#include "platform/navigation/NavHash.h"
#include "platform/navigation/NavMeshImpl.h"

namespace vq {

namespace {

constexpr int kMaxQueryNodes = 4096;
// A route that needs more polygons is cut off here, so its last polygon is not the goal and
// FindPath reports it as Partial.
constexpr int kMaxPathPolygons = 512;
constexpr int kMaxPathPoints = 512;

// Stored form: magic, format version, tile size, tile checksum, then the Detour tile.
constexpr char kMagic[4] = {'V', 'Q', 'N', 'M'};
constexpr std::uint32_t kFormatVersion = 1;
// 20 bytes in all: magic at 0, version at 4, size at 8, checksum at 12, tile from 20. Serialize
// and Deserialize use these offsets as plain numbers, so all of them must change together.
constexpr std::size_t kHeaderSize = 4 + 4 + 4 + 8;

const float* Ptr(const Vec3& v) { return &v.x; }
float* Ptr(Vec3& v) { return &v.x; }

std::uint64_t Checksum(const unsigned char* data, std::size_t size) {
    NavHash hash;
    hash.Add(data, size);
    return hash.Value();
}

// Copies instead of casting the pointer, because a field may be misaligned: the 8-byte checksum
// sits at offset 12. The caller must have checked that the bytes are there.
template <typename T>
T Read(std::span<const std::uint8_t> bytes, std::size_t offset) {
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// Detour trusts the counts in a tile's header; a tile whose counts do not add up to its size
// would be read past its end.
bool TileSizesAgree(const unsigned char* data, std::size_t size) {
    if (size < sizeof(dtMeshHeader)) return false;
    dtMeshHeader header;
    std::memcpy(&header, data, sizeof header);
    if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION) return false;
    const int counts[] = {header.vertCount, header.polyCount, header.maxLinkCount, header.detailMeshCount,
                          header.detailVertCount, header.detailTriCount, header.bvNodeCount,
                          header.offMeshConCount};
    // A negative count would turn into a huge unsigned size in the sum below, so it is refused
    // before any multiplication.
    for (int count : counts)
        if (count < 0 || count > (1 << 24)) return false;
    // The sections of a Detour tile, each padded to 4 bytes. The total must match exactly; a tile
    // that is too long is refused as well.
    const std::size_t expected =
        dtAlign4(sizeof(dtMeshHeader)) + dtAlign4(sizeof(float) * 3 * header.vertCount) +
        dtAlign4(sizeof(dtPoly) * header.polyCount) + dtAlign4(sizeof(dtLink) * header.maxLinkCount) +
        dtAlign4(sizeof(dtPolyDetail) * header.detailMeshCount) +
        dtAlign4(sizeof(float) * 3 * header.detailVertCount) +
        dtAlign4(sizeof(unsigned char) * 4 * header.detailTriCount) +
        dtAlign4(sizeof(dtBVNode) * header.bvNodeCount) +
        dtAlign4(sizeof(dtOffMeshConnection) * header.offMeshConCount);
    return expected == size;
}

// The height of the mesh at `point`'s x and z on polygon `ref`, or `point.y` when it is not over it.
float HeightOn(const dtNavMeshQuery& query, dtPolyRef ref, Vec3 point) {
    float height = point.y;
    if (ref != 0 && dtStatusSucceed(query.getPolyHeight(ref, Ptr(point), &height))) return height;
    return point.y;
}

}  // namespace

float NavPath::Length() const {
    float length = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    return length;
}

// Takes over data, which must come from dtAlloc, whether it succeeds or not. Until the mesh
// accepts the block, failures free it here.
std::unique_ptr<NavMesh::Impl> NavMesh::Impl::FromTileData(unsigned char* data, int size) {
    auto impl = std::make_unique<Impl>();
    impl->mesh.reset(dtAllocNavMesh());
    impl->query.reset(dtAllocNavMeshQuery());
    if (!impl->mesh || !impl->query) {
        dtFree(data);
        return nullptr;
    }
    if (dtStatusFailed(impl->mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return nullptr;
    }
    // From here on the mesh owns the block through DT_TILE_FREE_DATA, so returning early releases
    // it along with impl; another dtFree would free it twice.
    if (dtStatusFailed(impl->query->init(impl->mesh.get(), kMaxQueryNodes))) return nullptr;
    impl->filter.setIncludeFlags(kNavWalkableFlag);
    impl->filter.setExcludeFlags(0);
    const dtMeshTile& tile = impl->Tile();
    // An empty tile is refused because the bounds start from its first vertex.
    if (tile.header->vertCount == 0 || tile.header->polyCount == 0) return nullptr;
    impl->boundsMin = impl->boundsMax = {tile.verts[0], tile.verts[1], tile.verts[2]};
    for (int i = 1; i < tile.header->vertCount; ++i) {
        const Vec3 v{tile.verts[i * 3], tile.verts[i * 3 + 1], tile.verts[i * 3 + 2]};
        impl->boundsMin = {std::min(impl->boundsMin.x, v.x), std::min(impl->boundsMin.y, v.y), std::min(impl->boundsMin.z, v.z)};
        impl->boundsMax = {std::max(impl->boundsMax.x, v.x), std::max(impl->boundsMax.y, v.y), std::max(impl->boundsMax.z, v.z)};
    }
    return impl;
}

NavMesh::NavMesh(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because destroying impl_ needs the complete Impl type.
NavMesh::~NavMesh() = default;

// A tile of 1000 bytes gives 1020 bytes. Numbers are copied in the machine's own byte order, and
// the checksum covers the tile but not the header.
std::vector<std::uint8_t> NavMesh::Serialize() const {
    const dtMeshTile& tile = impl_->Tile();
    const auto size = static_cast<std::uint32_t>(tile.dataSize);
    const std::uint64_t checksum = Checksum(tile.data, size);
    std::vector<std::uint8_t> out(kHeaderSize + size);
    std::memcpy(out.data(), kMagic, sizeof kMagic);
    std::memcpy(out.data() + 4, &kFormatVersion, sizeof kFormatVersion);
    std::memcpy(out.data() + 8, &size, sizeof size);
    std::memcpy(out.data() + 12, &checksum, sizeof checksum);
    std::memcpy(out.data() + kHeaderSize, tile.data, size);
    return out;
}

// Checks go from cheap to costly, and later ones rely on earlier ones: no header field is read
// before the length is known to cover it. A refusal logs its reason and returns a null pointer.
std::shared_ptr<const NavMesh> NavMesh::Deserialize(std::span<const std::uint8_t> bytes) {
    auto refuse = [](const std::string& why) {
        log::Error("navigation mesh data refused: " + why);
        return std::shared_ptr<const NavMesh>();
    };
    if (bytes.size() < kHeaderSize) return refuse("too short");
    if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return refuse("not a navigation mesh");
    if (Read<std::uint32_t>(bytes, 4) != kFormatVersion) return refuse("unknown format version");
    const std::size_t size = Read<std::uint32_t>(bytes, 8);
    // The subtraction cannot wrap, as shorter input was refused above. Trailing bytes are refused
    // too.
    if (bytes.size() - kHeaderSize != size) return refuse("size does not match");
    const unsigned char* tile = bytes.data() + kHeaderSize;
    if (Read<std::uint64_t>(bytes, 12) != Checksum(tile, size)) return refuse("checksum does not match");
    if (!TileSizesAgree(tile, size)) return refuse("inconsistent tile");

    // Detour keeps the block and frees it with its own allocator, so the tile is copied out of the
    // caller's bytes.
    auto* data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
    if (!data) return refuse("out of memory");
    std::memcpy(data, tile, size);
    // data belongs to FromTileData from this call on, so the failure branch does not free it.
    auto impl = Impl::FromTileData(data, static_cast<int>(size));
    if (!impl) return refuse("Detour could not load it");
    return std::make_shared<const NavMesh>(std::move(impl));
}

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point, Vec3 extent) const {
    Vec3 nearest;
    if (impl_->FindNearest(point, extent, nearest) == 0) return std::nullopt;
    return nearest;
}

// The search matches polygon bounds, so the nearest polygon may still lie beside the point or too
// far above or below; hence the last two tests. With maxHeight 0.5 and the mesh at y 2.0, a point
// at 2.4 passes and one at 2.6 does not.
bool NavMesh::IsOnMesh(Vec3 point, float maxHeight) const {
    const Vec3 extent{0.01f, maxHeight, 0.01f};
    dtPolyRef ref = 0;
    Vec3 nearest;
    bool overPolygon = false;
    impl_->query->findNearestPoly(Ptr(point), Ptr(extent), &impl_->filter, &ref, Ptr(nearest), &overPolygon);
    return ref != 0 && overPolygon && std::fabs(nearest.y - point.y) <= maxHeight;
}

NavPath NavMesh::FindPath(Vec3 start, Vec3 end, Vec3 extent) const {
    const dtNavMeshQuery& query = *impl_->query;
    NavPath result;
    Vec3 from, to;
    const dtPolyRef startRef = impl_->FindNearest(start, extent, from);
    const dtPolyRef endRef = impl_->FindNearest(end, extent, to);
    if (startRef == 0 || endRef == 0) return result;

    dtPolyRef polygons[kMaxPathPolygons];
    int polygonCount = 0;
    query.findPath(startRef, endRef, Ptr(from), Ptr(to), &impl_->filter, polygons, &polygonCount, kMaxPathPolygons);
    if (polygonCount == 0) return result;
    // When the goal cannot be reached, findPath returns the route to the polygon closest to it, so
    // the last entry tells the two cases apart.
    const bool complete = polygons[polygonCount - 1] == endRef;
    // Pulls the end point onto the last polygon reached. This must come before findStraightPath,
    // which expects its end to belong to the corridor.
    if (!complete) query.closestPointOnPoly(polygons[polygonCount - 1], Ptr(to), Ptr(to), nullptr);

    float points[kMaxPathPoints * 3];
    int pointCount = 0;
    query.findStraightPath(Ptr(from), Ptr(to), polygons, polygonCount, points, nullptr, nullptr, &pointCount,
                           kMaxPathPoints);
    for (int i = 0; i < pointCount; ++i) result.points.push_back({points[i * 3], points[i * 3 + 1], points[i * 3 + 2]});
    result.status = complete ? NavPath::Status::Complete : NavPath::Status::Partial;
    return result;
}

NavRaycastHit NavMesh::Raycast(Vec3 start, Vec3 end, Vec3 extent) const {
    const dtNavMeshQuery& query = *impl_->query;
    NavRaycastHit hit;
    Vec3 from;
    const dtPolyRef startRef = impl_->FindNearest(start, extent, from);
    // Without mesh at the start the ray counts as blocked on the spot, at the unsnapped start.
    if (startRef == 0) {
        hit.blocked = true;
        hit.position = start;
        return hit;
    }
    float t = 0.0f;
    Vec3 normal;
    dtPolyRef visited[kMaxPathPolygons];
    int visitedCount = 0;
    query.raycast(startRef, Ptr(from), Ptr(end), &impl_->filter, &t, Ptr(normal), visited, &visitedCount,
                  kMaxPathPolygons);
    // Detour reports FLT_MAX when no wall was met; otherwise t is the fraction travelled. From x =
    // 0 to x = 10, t = 0.25 stops at 2.5.
    hit.blocked = t != FLT_MAX;
    Vec3 stop = hit.blocked ? Lerp(from, end, t) : end;
    // The ray is followed in x and z only, so the height comes from the last polygon it crossed.
    stop.y = HeightOn(query, visitedCount > 0 ? visited[visitedCount - 1] : startRef, stop);
    hit.position = stop;
    hit.normal = hit.blocked ? normal : Vec3{};
    hit.distance = Distance(from, stop);
    return hit;
}

int NavMesh::PolygonCount() const { return impl_->Tile().header->polyCount; }

Vec3 NavMesh::BoundsMin() const { return impl_->boundsMin; }
Vec3 NavMesh::BoundsMax() const { return impl_->boundsMax; }

}  // namespace vq
