/*
 * Checks rays, line segments and sphere overlaps against worlds of known geometry. Boxes with
 * edges of 1 are the usual target, so a ray along z meets one half a unit before its centre, and
 * the expected distances follow from that. The tests cover layer masks, trigger handling, filters,
 * distance limits and the order of results. No test here steps the world, so what was added, moved
 * or disabled has to be visible to the next query at once.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"

namespace vq {
namespace {

using test::AddBox;
using test::Dynamic;
using test::Kinematic;

TEST(PhysicsRaycast, MaskSkipsExcludedLayerAndReportsTheHitBehind) {
    PhysicsWorld world;
    ColliderId nearBox = AddBox(world, {0, 0, 5}, {1, 1, 1}, std::nullopt, 3, "Zombie");
    ColliderDesc far;
    far.shape = BoxShape{{1, 1, 1}, {}};
    far.position = {0, 0, 10};
    far.user = 77;
    far.tag = "Wall";
    ColliderId farBox = world.AddCollider(far);

    auto all = world.Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(all);
    EXPECT_EQ(all->collider.id, nearBox);
    EXPECT_EQ(all->collider.layer, 3);
    EXPECT_NEAR(all->distance, 4.5f, 1e-3f);

    // Inverting the bit leaves all layers but 3, so the box in front is passed over and the one
    // behind it is hit at 10 - 0.5 = 9.5.
    auto masked = world.Raycast({0, 0, 0}, {0, 0, 1}, kInfiniteDistance, ~LayerBit(3));
    ASSERT_TRUE(masked);
    EXPECT_EQ(masked->collider.id, farBox);
    EXPECT_EQ(masked->collider.user, 77u);
    EXPECT_EQ(masked->collider.tag, "Wall");
    EXPECT_NEAR(masked->distance, 9.5f, 1e-3f);
    EXPECT_NEAR(masked->point.z, 9.5f, 1e-3f);
    EXPECT_NEAR(masked->normal.z, -1.0f, 1e-3f);

    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, kInfiniteDistance, LayerBit(5)));
}

// Scenery, bodies and triggers, and what the game moves by hand are kept in different trees of
// the broadphase: the nearest hit is found whichever holds it, and a collider placed by hand is
// found where it was put, with no step between.
TEST(PhysicsRaycast, TheNearestHitWhicheverKindOfColliderItIs) {
    // kKinds comes last so that it equals the number of kinds; it sizes `names` and bounds both
    // loops.
    enum Kind { kScenery, kMovedScenery, kKinematicBody, kDynamicBody, kTrigger, kKinds };
    const char* names[kKinds] = {"scenery", "a static collider moved twice", "a kinematic body moved twice",
                                 "a dynamic body", "a trigger"};
    for (int nearest = 0; nearest < kKinds; ++nearest) {
        PhysicsWorld world;
        std::vector<ColliderId> ids;
        for (int k = 0; k < kKinds; ++k) {
            // The kind under test takes z = 3; the others stand at 5, 7, 9, 11 and 13 by their
            // index, so no two share a place and its own slot is left empty.
            Vec3 at{0, 0, k == nearest ? 3.0f : 5.0f + 2.0f * static_cast<float>(k)};
            bool placed = k == kMovedScenery || k == kKinematicBody;
            ColliderDesc desc;
            desc.shape = BoxShape{{1, 1, 1}, {}};
            desc.position = placed ? Vec3{30, 0, 0} : at;
            if (k == kKinematicBody) desc.body = Kinematic();
            if (k == kDynamicBody) desc.body = Dynamic(1, false);
            desc.trigger = k == kTrigger;
            ColliderId id = world.AddCollider(desc);
            if (placed) {
                // Two moves with no step or query between them: the second has to replace the
                // first as well as the place it was added.
                world.SetPose(id, {{15, 0, 0}, {}});
                world.SetPose(id, {at, {}});
            }
            ids.push_back(id);
        }
        auto hit = world.Raycast({0, 0, 0}, {0, 0, 1}, kInfiniteDistance, kAllLayers, Triggers::Include);
        ASSERT_TRUE(hit) << names[nearest];
        EXPECT_EQ(hit->collider.id, ids[nearest]) << names[nearest];
        EXPECT_NEAR(hit->distance, 2.5f, 1e-3f) << names[nearest];
        // All five are counted, the trigger included, so triggers take part when the caller does
        // not say otherwise.
        EXPECT_EQ(world.RaycastAll({0, 0, 0}, {0, 0, 1}).size(), static_cast<std::size_t>(kKinds)) << names[nearest];
        EXPECT_FALSE(world.Raycast({30, 0, -5}, {0, 0, 1}, kInfiniteDistance)) << "nothing left where they were added";
    }
}

TEST(PhysicsRaycast, OnlyAcceptedCollidersStopTheRay) {
    PhysicsWorld world;
    ColliderId nearBox = AddBox(world, {0, 0, 3}, {1, 1, 1});
    ColliderId farBox = AddBox(world, {0, 0, 6}, {1, 1, 1});
    // A collider the filter refuses does not end the ray, which goes on to the box behind at 6 -
    // 0.5 = 5.5.
    auto hit = world.Raycast({0, 0, 0}, {0, 0, 1}, kInfiniteDistance, kAllLayers, Triggers::Include,
                             [&](ColliderId id) { return id != nearBox; });
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.id, farBox);
    EXPECT_NEAR(hit->distance, 5.5f, 1e-3f);
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, kInfiniteDistance, kAllLayers, Triggers::Include,
                               [](ColliderId) { return false; }));
}

TEST(PhysicsRaycast, DistanceLimitsAndInfiniteReach) {
    PhysicsWorld world;
    AddBox(world, {0, 0, 5000}, {10, 10, 10});
    struct Case {
        float maxDistance;
        bool hits;
    };
    // The near face is at 5000 - 5 = 4995, so the limits 4994 and 4996 fall one short of it and
    // one past it.
    for (Case c : {Case{100, false}, Case{4994, false}, Case{4996, true}, Case{kInfiniteDistance, true}}) {
        auto hit = world.Raycast({0, 0, 0}, {0, 0, 1}, c.maxDistance);
        EXPECT_EQ(hit.has_value(), c.hits) << c.maxDistance;
        if (hit) {
            // Wider than the 1e-3 used elsewhere, as floats near 5000 are about 0.0005 apart.
            EXPECT_NEAR(hit->distance, 4995.0f, 0.05f);
        }
    }
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, -1}));
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 0})) << "no direction, no ray";
}

TEST(PhysicsRaycast, TriggersDisabledCollidersAndCentreOffsets) {
    PhysicsWorld world;
    ColliderDesc trigger;
    trigger.shape = BoxShape{{1, 1, 1}, {}};
    trigger.position = {0, 0, 3};
    trigger.trigger = true;
    ColliderId triggerBox = world.AddCollider(trigger);
    ColliderDesc offset;
    offset.shape = BoxShape{{1, 1, 1}, {0, 0, 6}};  // body at the origin, box 6 ahead of it
    ColliderId offsetBox = world.AddCollider(offset);

    EXPECT_EQ(world.Raycast({0, 0, -1}, {0, 0, 1})->collider.id, triggerBox);
    auto solid = world.Raycast({0, 0, -1}, {0, 0, 1}, kInfiniteDistance, kAllLayers, Triggers::Ignore);
    ASSERT_TRUE(solid);
    EXPECT_EQ(solid->collider.id, offsetBox);
    // Measured at the shape, not at the collider's position: 6 - 0.5 = 5.5.
    EXPECT_NEAR(solid->point.z, 5.5f, 1e-3f);
    EXPECT_NEAR(solid->normal.z, -1.0f, 1e-3f);

    world.SetEnabled(offsetBox, false);
    EXPECT_FALSE(world.Raycast({0, 0, -1}, {0, 0, 1}, kInfiniteDistance, kAllLayers, Triggers::Ignore));
    world.SetEnabled(offsetBox, true);
    EXPECT_TRUE(world.Raycast({0, 0, -1}, {0, 0, 1}, kInfiniteDistance, kAllLayers, Triggers::Ignore));

    world.Remove(triggerBox);
    EXPECT_EQ(world.Raycast({0, 0, -1}, {0, 0, 1})->collider.id, offsetBox);
}

// A camera inside the player's own capsule must see past it.
TEST(PhysicsRaycast, IgnoresTheColliderTheRayStartsIn) {
    // Each contains the origin, where the ray starts; the last one is shifted up by 0.2 and still
    // spans y = -0.3 to 0.7.
    std::vector<Shape> shapes = {BoxShape{{2, 2, 2}, {}}, SphereShape{1, {}}, CapsuleShape{0.5f, 2, {}},
                                 BoxShape{{1, 1, 1}, {0, 0.2f, 0}}};
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        PhysicsWorld world;
        ColliderDesc around;
        around.shape = shapes[i];
        world.AddCollider(around);
        ColliderId ahead = AddBox(world, {0, 0, 5}, {1, 1, 1});
        auto hit = world.Raycast({0, 0, 0}, {0, 0, 1});
        ASSERT_TRUE(hit) << "shape " << i;
        EXPECT_EQ(hit->collider.id, ahead) << "shape " << i;
        EXPECT_EQ(world.RaycastAll({0, 0, 0}, {0, 0, 1}).size(), 1u) << "shape " << i;
    }
}

TEST(PhysicsRaycast, LinecastStopsAtItsEnd) {
    PhysicsWorld world;
    AddBox(world, {0, 0, 5}, {1, 1, 1});
    EXPECT_FALSE(world.Linecast({0, 0, 0}, {0, 0, 4}));
    auto hit = world.Linecast({0, 0, 0}, {0, 0, 6});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    // Cast back from z = 10, so the face at 5 + 0.5 is met first.
    EXPECT_NEAR(world.Linecast({0, 0, 10}, {0, 0, 0})->point.z, 5.5f, 1e-3f) << "from the far side";
}

TEST(PhysicsRaycastAll, EveryColliderNearestFirstOncePerCollider) {
    PhysicsWorld world;
    // Added out of order; the mesh is hit on two of its walls but reported once, at its nearest.
    ColliderId at10 = AddBox(world, {0, 0, 10}, {1, 1, 1});
    ColliderId at3 = AddBox(world, {0, 0, 3}, {1, 1, 1});
    MeshShape walls;
    // Two square walls at z = 6 and 7, two triangles each. The ray runs through the diagonal the
    // triangles share, so one wall alone can yield two triangle hits, and the mesh must still
    // count once.
    walls.vertices = {{-1, -1, 6}, {1, -1, 6}, {1, 1, 6}, {-1, 1, 6}, {-1, -1, 7}, {1, -1, 7}, {1, 1, 7}, {-1, 1, 7}};
    walls.indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    ColliderDesc mesh;
    mesh.shape = walls;
    ColliderId wallPair = world.AddCollider(mesh);
    ColliderId masked = AddBox(world, {0, 0, 8}, {1, 1, 1}, std::nullopt, 4);

    auto hits = world.RaycastAll({0, 0, 0}, {0, 0, 1}, kInfiniteDistance, ~LayerBit(4));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider.id, at3);
    EXPECT_EQ(hits[1].collider.id, wallPair);
    EXPECT_NEAR(hits[1].distance, 6.0f, 1e-3f);
    // The triangles' winding gives +z by the right-hand rule, so the normal has to be turned
    // towards the ray's origin.
    EXPECT_NEAR(hits[1].normal.z, -1.0f, 1e-3f) << "a mesh faces the ray";
    EXPECT_EQ(hits[2].collider.id, at10);
    for (const RaycastHit& hit : hits) EXPECT_NE(hit.collider.id, masked);

    // The box at 3 has its face at 2.5; the mesh at 6 is already beyond the limit of 5.
    EXPECT_EQ(world.RaycastAll({0, 0, 0}, {0, 0, 1}, 5.0f).size(), 1u);
}

TEST(PhysicsRaycastAll, EqualDistancesKeepTheOrderFound) {
    // Long enough that an unstable sort would shuffle the ties.
    std::vector<RaycastHit> hits;
    for (std::uint32_t id = 1; id <= 60; ++id) {
        RaycastHit hit;
        // 7 leaves remainder 1 on division by 3, so the distances run 1, 2, 0, 1, 2, 0 and each
        // value is shared by 20 hits.
        hit.distance = static_cast<float>((id * 7) % 3);
        hit.collider.id = ColliderId{id};
        hits.push_back(hit);
    }
    SortNearestFirst(hits);
    for (std::size_t i = 1; i < hits.size(); ++i) {
        ASSERT_LE(hits[i - 1].distance, hits[i].distance);
        if (hits[i - 1].distance == hits[i].distance) {
            // Ids went in ascending, so a stable sort leaves them ascending within one distance.
            EXPECT_LT(hits[i - 1].collider.id.value, hits[i].collider.id.value) << "at " << i;
        }
    }
}

TEST(PhysicsRaycastAll, TwoCollidersAtOneDistanceAreBothReported) {
    PhysicsWorld world;
    ColliderId first = AddBox(world, {0, 0, 5}, {1, 1, 1});
    ColliderId second = AddBox(world, {0, 0, 5}, {1, 1, 1});
    auto hits = world.RaycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_FLOAT_EQ(hits[0].distance, hits[1].distance);
    EXPECT_NE(hits[0].collider.id, hits[1].collider.id);
    // Either may come first: the order of a tie between colliders is left open here.
    EXPECT_TRUE(hits[0].collider.id == first || hits[0].collider.id == second);
}

struct OverlapCase {
    const char* name;
    float surfaceDistance;
    bool inside;
};

// googletest finds this by argument lookup and uses it in messages; without it a failing case
// would be shown as raw bytes.
void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

class PhysicsOverlapSphere : public ::testing::TestWithParam<OverlapCase> {};

// Every kind of collider with its nearest surface at the given distance from the centre.
TEST_P(PhysicsOverlapSphere, FindsCollidersWhoseSurfaceIsWithinTheRadius) {
    const OverlapCase& c = GetParam();
    float d = c.surfaceDistance;
    std::vector<ColliderDesc> descs(4);
    descs[0].shape = BoxShape{{1, 1, 1}, {}};
    // Half an edge or a radius of 0.5 is added to d, which puts the nearest surface point at
    // distance d; the mesh has no thickness and lies at d itself.
    descs[0].position = {d + 0.5f, 0, 0};
    descs[1].shape = SphereShape{0.5f, {}};
    descs[1].position = {0, 0, d + 0.5f};
    descs[2].shape = CapsuleShape{0.5f, 2.0f, {}};
    descs[2].position = {-(d + 0.5f), 0, 0};
    descs[3].shape = MeshShape{{{-1, d, -1}, {1, d, -1}, {1, d, 1}, {-1, d, 1}}, {0, 1, 2, 0, 2, 3}};
    for (std::size_t i = 0; i < descs.size(); ++i) {
        PhysicsWorld world;
        descs[i].user = i + 1;
        ColliderId id = world.AddCollider(descs[i]);
        ASSERT_TRUE(id);
        // The radius of 4 lies between the cases 3.9 and 4.1, which test the edge from both sides.
        auto found = world.OverlapSphere({0, 0, 0}, 4.0f);
        ASSERT_EQ(found.size(), c.inside ? 1u : 0u) << c.name << " shape " << i;
        if (c.inside) {
            EXPECT_EQ(found[0].user, i + 1);
        }
    }
}

// The lambda turns the names into parts of test names, where googletest accepts letters, digits
// and underscores, and they must differ from one another.
INSTANTIATE_TEST_SUITE_P(Distances, PhysicsOverlapSphere,
                         ::testing::Values(OverlapCase{"well_inside", 3.0f, true},
                                           OverlapCase{"just_inside", 3.9f, true},
                                           OverlapCase{"just_outside", 4.1f, false},
                                           OverlapCase{"far_outside", 6.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsOverlapSphereFilter, MaskTriggersAndOneEntryPerCollider) {
    PhysicsWorld world;
    ColliderId zombie = AddBox(world, {1, 0, 0}, {1, 1, 1}, std::nullopt, 8);
    ColliderId other = AddBox(world, {-1, 0, 0}, {1, 1, 1}, std::nullopt, 2);
    ColliderDesc trigger;
    trigger.shape = SphereShape{0.5f, {}};
    trigger.position = {0, 0, 1};
    trigger.trigger = true;
    ColliderId zone = world.AddCollider(trigger);
    // The sheet at y = -0.2 passes close under the centre, so both triangles are within reach of
    // the sphere and must still give one entry.
    MeshShape floor{{{-5, -0.2f, -5}, {5, -0.2f, -5}, {5, -0.2f, 5}, {-5, -0.2f, 5}}, {0, 1, 2, 0, 2, 3}};
    ColliderDesc mesh;
    mesh.shape = floor;
    ColliderId ground = world.AddCollider(mesh);

    auto all = world.OverlapSphere({0, 0, 0}, 2.0f);
    EXPECT_EQ(all.size(), 4u) << "the two-triangle floor is one collider";
    // Strips the references to their ids, so that results can be compared with the handles
    // AddCollider gave.
    auto ids = [](const std::vector<ColliderRef>& refs) {
        std::vector<ColliderId> out;
        for (const ColliderRef& r : refs) out.push_back(r.id);
        return out;
    };
    EXPECT_EQ(ids(world.OverlapSphere({0, 0, 0}, 2.0f, LayerBit(8))), std::vector<ColliderId>{zombie});
    auto solid = ids(world.OverlapSphere({0, 0, 0}, 2.0f, kAllLayers, Triggers::Ignore));
    EXPECT_EQ(std::count(solid.begin(), solid.end(), zone), 0);
    EXPECT_EQ(std::count(solid.begin(), solid.end(), other), 1);
    EXPECT_EQ(std::count(solid.begin(), solid.end(), ground), 1);
}

}  // namespace
}  // namespace vq
