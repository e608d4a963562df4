// Decals lie on the surface they were left on, lifted off it against depth fighting, fade at the
// end of their life and go; when there are too many the oldest gives way.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/DecalSet.h"

namespace vq {
namespace {

// Straight up and straight down are among the normals because a tangent built from the up axis
// vanishes there. The last normal leans along all three axes.
TEST(DecalSet, ADecalLiesFlatOnItsSurfaceAHairAboveIt) {
    const Vec3 normals[] = {{0, 1, 0}, {0, 0, -1}, {1, 0, 0}, {0, -1, 0}, Vec3{1, 2, -0.5f}.Normalized()};
    for (Vec3 n : normals) {
        for (float turn : {0.0f, 37.0f}) {
            DecalSet set;
            DecalStamp stamp;
            stamp.point = {1, 2, 3};
            stamp.normal = n * 3.0f;  // any length
            stamp.size = 0.2f;
            stamp.turnDegrees = turn;
            set.Stamp(stamp);
            ASSERT_EQ(set.Count(), 1u);
            const Decal& d = set.Decals()[0];
            SCOPED_TRACE(testing::Message() << n.x << " " << n.y << " " << n.z << " turned " << turn);
            EXPECT_NEAR((d.centre - stamp.point - n * DecalSet::kLift).Length(), 0, 1e-5f);
            // The stamp's normal was three units long and the stored one must be back at unit
            // length, or the lift would be scaled with it.
            EXPECT_NEAR((d.stamp.normal - n).Length(), 0, 1e-5f);
            for (int k = 0; k < 4; ++k) {
                EXPECT_NEAR(Dot(d.corners[k] - stamp.point, n), DecalSet::kLift, 1e-5f) << "corner " << k << " on the surface";
                // A side of 0.2 puts each corner half a diagonal from the centre: 0.1 * sqrt(2),
                // about 0.141.
                EXPECT_NEAR((d.corners[k] - d.centre).Length(), 0.1f * std::sqrt(2.0f), 1e-5f) << "a square of the size";
                // Neighbouring corners stand at right angles seen from the centre. Together with
                // the equal distances this makes the shape a square and fixes the corner order as
                // a walk around it.
                EXPECT_NEAR(Dot(d.corners[k] - d.centre, d.corners[(k + 1) % 4] - d.centre), 0, 1e-5f);
            }
        }
    }
}

TEST(DecalSet, ADecalFadesAtTheEndOfItsLifeAndGoes) {
    DecalSet set;
    DecalStamp stamp;
    stamp.lifetime = 10;
    stamp.fadeSeconds = 4;
    set.Stamp(stamp);
    // Opacity is the time left divided by fadeSeconds, at most 1. With a life of 10 and a fade of
    // 4 it stays full up to age 6, is 2 / 4 = 0.5 at age 8 and 0.1 / 4 = 0.025 at 9.9. At 10.1 the
    // decal is removed.
    set.Update(5);
    EXPECT_FLOAT_EQ(DecalSet::Opacity(set.Decals()[0]), 1);
    set.Update(1);
    EXPECT_FLOAT_EQ(DecalSet::Opacity(set.Decals()[0]), 1);
    set.Update(2);
    EXPECT_NEAR(DecalSet::Opacity(set.Decals()[0]), 0.5f, 1e-5f);
    set.Update(1.9f);
    EXPECT_NEAR(DecalSet::Opacity(set.Decals()[0]), 0.025f, 1e-4f);
    set.Update(0.2f);
    EXPECT_EQ(set.Count(), 0u);
}

TEST(DecalSet, WhenFullTheOldestGivesWayToANewOne) {
    DecalSet set(3);
    for (int i = 0; i < 3; ++i) {
        DecalStamp stamp;
        stamp.point = {float(i), 0, 0};
        set.Stamp(stamp);
        // After the loop the ages are 3, 2 and 1, so the decal at x = 0 is the one to be replaced.
        set.Update(1);  // the first is the oldest
    }
    DecalStamp fresh;
    fresh.point = {9, 0, 0};
    set.Stamp(fresh);
    ASSERT_EQ(set.Count(), 3u);
    bool first = false, newest = false;
    for (const Decal& d : set.Decals()) {
        first |= d.stamp.point.x == 0;
        newest |= d.stamp.point.x == 9;
    }
    EXPECT_FALSE(first) << "the oldest went";
    EXPECT_TRUE(newest);
    for (int i = 0; i < 10; ++i) set.Stamp(fresh);
    EXPECT_EQ(set.Count(), 3u) << "never more than the capacity";
    // A set without room has no oldest decal to replace, so Stamp must leave it empty.
    DecalSet none(0);
    none.Stamp(fresh);
    EXPECT_EQ(none.Count(), 0u);
}

}  // namespace
}  // namespace vq
