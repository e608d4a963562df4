/*
 * Bakes small geometries and checks the resulting mesh: its extent, its hash, the answers to
 * point, path and ray queries, and its byte form. The query tests share the one mesh from Mesh(),
 * while most bake tests build their own geometry. Expected positions are worked out from the test
 * map's constants and the agent's radius, with tolerances for the rounding to voxels. Failures are
 * checked twice, by the null result and by the logged message.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "LogCapture.h"
#include "NavTestMap.h"

using namespace vq;
using namespace nav_test;

namespace {

// Walkable floor ends this far from walls and edges, so expected borders are shifted by it.
constexpr float kRadius = NavMeshSettings{}.agentRadius;

// The mesh floats up to one voxel (cell height) above the floor it was baked from.
constexpr float kVoxelHeight = NavMeshSettings{}.cellHeight;

// Height gets at least 1.2 voxels of tolerance, even where a caller asks for only 0.05 on x and z.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, std::max(tolerance, kVoxelHeight * 1.2f));
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST(NavMeshBake, MapBakesIntoOneWalkableMesh) {
    auto mesh = Mesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_GT(mesh->PolygonCount(), 0);
    // The walkable floor stops an agent's radius short of the map's edge.
    EXPECT_NEAR(mesh->BoundsMin().x, -10 + kRadius, 0.25f);
    EXPECT_NEAR(mesh->BoundsMax().z, 10 - kRadius, 0.25f);
}

TEST(NavMeshBake, SameInputBakesTheSameBytes) {
    auto again = NavMeshBuilder::Bake(Geometry(), {});
    ASSERT_NE(again, nullptr);
    // Two separate bakes of equal geometry must agree byte for byte, which the cache tests rely on
    // when they compare files.
    EXPECT_EQ(again->Serialize(), Mesh()->Serialize());
}

TEST(NavMeshBake, NothingWalkableIsAnErrorNotAMesh) {
    NavGeometry wallOnly;
    // The wall's top is 0.1 m wide, so nothing should be left of it once the agent's radius is
    // taken off both sides.
    wallOnly.AddBox({0, 5, 0}, {0.1f, 10, 10}, Mat4::Identity());
    NavMeshSettings nonsense;
    nonsense.cellSize = 0;
    struct Case {
        const char* name;
        NavGeometry geometry;
        NavMeshSettings settings;
    };
    for (const Case& c : {Case{"empty", NavGeometry{}, {}}, Case{"only a thin wall", wallOnly, {}},
                          Case{"zero cell size", Geometry(), nonsense}}) {
        // Made inside the loop so that a message from one case can't satisfy the next.
        LogCapture log;
        EXPECT_EQ(NavMeshBuilder::Bake(c.geometry, c.settings), nullptr) << c.name;
        EXPECT_TRUE(log.Contains("navigation bake failed")) << c.name;
    }
}

TEST(NavMeshBake, BoxTopIsWalkableWhateverItsTransform) {
    // A box's faces must point outwards after any placement, or its top is not a floor.
    struct Case {
        const char* name;
        Mat4 transform;
    };
    // Mirroring reverses the winding of the triangles and turning by 180 degrees swaps top and
    // bottom, so these two cases catch faces that end up pointing inwards.
    const Case cases[] = {
        {"identity", Mat4::Identity()},
        {"turned", Mat4::TRS({3, 1, -2}, Quat::Euler(0, 30, 0), {1, 1, 1})},
        {"upside down", Mat4::TRS({0, 0, 0}, Quat::Euler(180, 0, 0), {1, 1, 1})},
        {"mirrored", Mat4::TRS({0, 0, 0}, Quat::Identity(), {-1, 1, 1})},
        {"scaled", Mat4::TRS({0, 0, 0}, Quat::Identity(), {2, 0.5f, 2})},
    };
    for (const Case& c : cases) {
        NavGeometry geometry;
        geometry.AddBox({0, 0, 0}, {8, 1, 8}, c.transform);
        auto mesh = NavMeshBuilder::Bake(geometry, {});
        ASSERT_NE(mesh, nullptr) << c.name;
        // The box is 1 m high, so its top lies half a transformed height above its centre: 0.5 for
        // identity, 0.25 when scaled by 0.5. Upside down, the half-height vector comes out as
        // -0.5, and without fabs the point would be on the underside. This holds only for
        // transforms that keep the box upright or exactly inverted.
        const Vec3 top = c.transform.MultiplyPoint({0, 0, 0}) + Vec3{0, std::fabs(c.transform.MultiplyVector({0, 0.5f, 0}).y), 0};
        EXPECT_TRUE(mesh->IsOnMesh(top, 0.2f)) << c.name;
    }
}

TEST(NavMeshBake, MeshTrianglesWithBadIndicesAreSkipped) {
    LogCapture log;
    NavGeometry geometry;
    // Corners are ordered so that the triangles 0 1 2 and 0 2 3 face up, which makes the quad a
    // floor.
    const std::vector<Vec3> quad{{-4, 0, -4}, {-4, 0, 4}, {4, 0, 4}, {4, 0, -4}};
    // Four triangles: the first two are valid, the third uses index 9 with only four vertices, and
    // the last has a negative index. Two are kept and two skipped.
    geometry.AddMesh(quad, {0, 1, 2, 0, 2, 3, 0, 2, 9, -1, 0, 1}, Mat4::Identity());
    EXPECT_EQ(geometry.TriangleCount(), 2);
    EXPECT_TRUE(log.Contains("skipped 2 triangles"));
    auto mesh = NavMeshBuilder::Bake(geometry, {});
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(mesh->IsOnMesh({0, 0, 0}));
}

TEST(NavMeshBake, HashFollowsEveryInput) {
    const NavGeometry geometry = Geometry();
    const std::uint64_t base = NavMeshBuilder::Hash(geometry, {});
    // A second, separately built geometry must give the same hash, so the hash depends on content
    // and not on the object.
    EXPECT_EQ(NavMeshBuilder::Hash(Geometry(), {}), base);

    NavGeometry moved = Geometry();
    moved.AddBox({0, 0.5f, 5}, {1, 1, 1}, Mat4::Identity());
    EXPECT_NE(NavMeshBuilder::Hash(moved, {}), base);

    // Each value has to differ from the default of its setting, or the hash would rightly stay the
    // same and the test would fail.
    const std::function<void(NavMeshSettings&)> changes[] = {
        [](NavMeshSettings& s) { s.agentRadius = 0.5f; },   [](NavMeshSettings& s) { s.agentHeight = 2.0f; },
        [](NavMeshSettings& s) { s.agentMaxClimb = 0.3f; }, [](NavMeshSettings& s) { s.agentMaxSlope = 30.0f; },
        [](NavMeshSettings& s) { s.cellSize = 0.3f; },      [](NavMeshSettings& s) { s.cellHeight = 0.2f; },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        // Starts from the defaults again each time, so a failure points to one setting.
        NavMeshSettings settings;
        changes[i](settings);
        EXPECT_NE(NavMeshBuilder::Hash(geometry, settings), base) << "setting " << i;
    }
}

TEST(NavMeshQueries, NearestPointLandsOnTheWalkableFloor) {
    auto mesh = Mesh();
    struct Case {
        const char* name;
        Vec3 point;
        Vec3 expected;
        float tolerance;
    };
    // The point in the wall sits at z = 0.1 and not 0, so the positive side is clearly nearer and
    // the answer is unambiguous. Points that must move to a border get 0.25 of tolerance, as
    // borders follow the voxel grid.
    const Case cases[] = {
        {"above the floor", {3, 1.5f, 3}, {3, 0, 3}, 0.05f},
        {"past the edge", {10.5f, 0, 3}, {10 - kRadius, 0, 3}, 0.25f},
        {"inside the wall", {2, 0, 0.1f}, {2, 0, kWallHalfThickness + kRadius}, 0.25f},
    };
    for (const Case& c : cases) {
        std::optional<Vec3> nearest = mesh->NearestPoint(c.point);
        ASSERT_TRUE(nearest) << c.name;
        ExpectNear(*nearest, c.expected, c.tolerance);
    }
    EXPECT_FALSE(mesh->NearestPoint({50, 0, 50}));
    // The default search range does not reach the floor from here. With 45 m to each side the
    // search goes down to x and z = 5, well inside the floor's edge at 10.
    EXPECT_TRUE(mesh->NearestPoint({50, 0, 50}, {45, 5, 45}));
}

TEST(NavMeshQueries, IsOnMeshOnlyOverTheWalkableFloor) {
    auto mesh = Mesh();
    struct Case {
        const char* name;
        Vec3 point;
        bool onMesh;
    };
    // Hugging the wall is 0.1 m from its face, which is floor but within the agent's radius. The
    // pen's inside counts as on the mesh although no path leads there.
    const Case cases[] = {
        {"open floor", {-3, 0, -5}, true},
        {"a little above the floor", {-3, 0.3f, -5}, true},
        {"well above the floor", {-3, 2.5f, -5}, false},
        {"below the floor", {-3, -1.0f, -5}, false},
        {"in the wall", {0, 0, 0}, false},
        {"hugging the wall", {0, 0, kWallHalfThickness + 0.1f}, false},
        {"past the edge", {11, 0, 0}, false},
        {"inside the pen", kPenCenter, true},
    };
    for (const Case& c : cases) EXPECT_EQ(mesh->IsOnMesh(c.point), c.onMesh) << c.name;
}

TEST(NavMeshQueries, PathGoesAroundTheWall) {
    const Vec3 start{0, 0, -5}, end{0, 0, 5};
    NavPath path = Mesh()->FindPath(start, end);
    ASSERT_EQ(path.status, NavPath::Status::Complete);
    // Start, end and at least one corner between them, since the straight line would cross the
    // wall.
    ASSERT_GE(path.points.size(), 3u);
    ExpectNear(path.points.front(), start, 0.05f);
    ExpectNear(path.points.back(), end, 0.05f);
    for (std::size_t i = 1; i < path.points.size(); ++i)
        EXPECT_FALSE(CrossesWall(path.points[i - 1], path.points[i])) << "segment " << i;
    // Around an end of the wall, no shortcut: at least the two legs to the wall's corner.
    const float aroundTheEnd = 2 * std::hypot(kWallHalfLength, 5.0f);
    // From (0, -5) to the wall's end at x = 6 is hypot(6, 5), about 7.81, so both legs make 15.62.
    // The real path is longer because it keeps the agent's radius from the corner, but a detour of
    // 2 m or more fails.
    EXPECT_GT(path.Length(), aroundTheEnd);
    EXPECT_LT(path.Length(), aroundTheEnd + 2.0f);
}

TEST(NavMeshQueries, PathToUnreachableOrMissingPoints) {
    auto mesh = Mesh();
    NavPath intoPen = mesh->FindPath({0, 0, -3}, kPenCenter);
    EXPECT_EQ(intoPen.status, NavPath::Status::Partial);
    ASSERT_FALSE(intoPen.points.empty());
    EXPECT_FALSE(InsidePen(intoPen.points.back()));
    // The pen's outer faces are 2 m from its centre, so 3.2 leaves 1.2 m for the agent's radius
    // and rounding while still requiring the path to end close to the pen.
    EXPECT_LT(Distance(intoPen.points.back(), kPenCenter), 3.2f);

    // The target is 30 m past the floor's edge on both axes, so no mesh point is found for it and
    // the path is empty instead of partial.
    NavPath nowhere = mesh->FindPath({0, 0, -3}, {40, 0, 40});
    EXPECT_EQ(nowhere.status, NavPath::Status::None);
    EXPECT_TRUE(nowhere.points.empty());
}

TEST(NavMeshQueries, RaycastStopsAtWallsOnly) {
    auto mesh = Mesh();
    NavRaycastHit blocked = mesh->Raycast({0, 0, -5}, {0, 0, 5});
    EXPECT_TRUE(blocked.blocked);
    ExpectNear(blocked.position, {0, 0, -(kWallHalfThickness + kRadius)}, 0.25f);
    // The normal points back towards the start of the ray, here to negative z.
    EXPECT_NEAR(blocked.normal.z, -1.0f, 0.05f);
    EXPECT_NEAR(blocked.distance, 5 - kWallHalfThickness - kRadius, 0.25f);

    // Runs along z = -3, between the wall at -0.25 and the pen at -5.5, so it covers its full 6 m.
    NavRaycastHit clear = mesh->Raycast({-3, 0, -3}, {3, 0, -3});
    EXPECT_FALSE(clear.blocked);
    ExpectNear(clear.position, {3, 0, -3}, 0.05f);
    EXPECT_NEAR(clear.distance, 6.0f, 0.05f);
    NavRaycastHit intoPen = mesh->Raycast({0, 0, -7.5f}, kPenCenter);
    EXPECT_TRUE(intoPen.blocked);
    // The ray travels along x and meets the pen's near side at x = 3, less the agent's radius.
    EXPECT_NEAR(intoPen.position.x, kPenMin.x - kRadius, 0.25f);
    EXPECT_NEAR(intoPen.normal.x, -1.0f, 0.05f);

    // A ray that starts off the mesh counts as blocked at once, having travelled exactly 0.
    NavRaycastHit offMesh = mesh->Raycast({40, 0, 40}, {0, 0, 0});
    EXPECT_TRUE(offMesh.blocked);
    EXPECT_EQ(offMesh.distance, 0.0f);
}

TEST(NavMeshBytes, RoundTripKeepsTheMesh) {
    auto mesh = Mesh();
    const std::vector<std::uint8_t> bytes = mesh->Serialize();
    auto loaded = NavMesh::Deserialize(bytes);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Serialize(), bytes);
    const NavPath original = mesh->FindPath({0, 0, -5}, {0, 0, 5});
    const NavPath reloaded = loaded->FindPath({0, 0, -5}, {0, 0, 5});
    // Exact equality is intended: the same mesh data and the same query must give the same points.
    EXPECT_EQ(reloaded.points, original.points);
}

TEST(NavMeshBytes, DamagedBytesAreRefusedWithAnError) {
    const std::vector<std::uint8_t> good = Mesh()->Serialize();
    struct Case {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> damage;
    };
    // The cases cover length, header and content. One extra byte must be refused too, and the
    // flipped bit a third of the way in changes neither the length nor the first fields.
    const Case cases[] = {
        {"empty", [](auto& b) { b.clear(); }},
        {"header cut", [](auto& b) { b.resize(10); }},
        {"body cut", [](auto& b) { b.resize(b.size() / 2); }},
        {"one byte longer", [](auto& b) { b.push_back(0); }},
        {"wrong magic", [](auto& b) { b[0] = 'X'; }},
        {"wrong version", [](auto& b) { b[4] = 99; }},
        {"flipped byte", [](auto& b) { b[b.size() / 3] ^= 0x40; }},
        {"all zero", [](auto& b) { std::fill(b.begin(), b.end(), 0); }},
    };
    for (const Case& c : cases) {
        // A fresh copy, as the damage is done in place.
        std::vector<std::uint8_t> bytes = good;
        c.damage(bytes);
        LogCapture log;
        EXPECT_EQ(NavMesh::Deserialize(bytes), nullptr) << c.name;
        EXPECT_TRUE(log.Contains("navigation mesh data refused")) << c.name;
    }
}
