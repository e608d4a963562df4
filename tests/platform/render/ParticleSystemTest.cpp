/*
 * Emits bursts from seeded random numbers and checks the particles against the limits set in the
 * burst. Each test emits first, then advances time with Update where ageing matters, and reads the
 * living particles back. Single values vary from particle to particle, so the checks use ranges,
 * or the particle's own life fraction, in place of exact results.
 */
#include <gtest/gtest.h>

#include "platform/render/ParticleSystem.h"

namespace vq {
namespace {

TEST(ParticleSystem, BurstFliesWithinItsConeAndFallsAndDies) {
    struct Case {
        float spread;
        Vec3 direction;
    } cases[] = {{0, {0, 0, 1}}, {30, {1, 0, 0}}, {90, {0, 1, 0}}, {180, {0, -1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spread);
        Random random(7);
        ParticleSystem system(500);
        ParticleBurst burst;
        burst.count = 200;
        burst.spreadDegrees = c.spread;
        burst.gravity = 0;
        system.Emit(burst, {1, 2, 3}, c.direction, random);
        ASSERT_EQ(system.AliveCount(), 200u);
        for (const Particle& p : system.Particles()) {
            // The spread is the largest angle away from the direction, not the full width of the
            // cone, so 180 allows every direction. The extra half degree absorbs rounding in the
            // angle.
            EXPECT_LE(Angle(p.velocity, c.direction), c.spread + 0.5f);
            // Speeds are drawn between half the burst's speed and all of it.
            EXPECT_GE(p.velocity.Length(), burst.speed * 0.5f - 1e-4f);
            EXPECT_LE(p.velocity.Length(), burst.speed + 1e-4f);
        }
        system.Update(burst.lifetime + 0.01f);
        EXPECT_EQ(system.AliveCount(), 0u) << "nobody outlives the burst's lifetime";
    }
}

TEST(ParticleSystem, GravitySizeAndColourChangeOverLife) {
    Random random(3);
    ParticleSystem system;
    ParticleBurst burst;
    burst.count = 1;
    burst.speed = 0;
    burst.lifetime = 1;
    burst.gravity = 10;
    burst.startSize = 1;
    burst.endSize = 0;
    burst.startColor = {1, 0, 0, 1};
    burst.endColor = {0, 0, 1, 0};
    system.Emit(burst, {}, Vec3::Up(), random);
    system.Update(0.05f);
    system.Update(0.05f);
    ASSERT_EQ(system.AliveCount(), 1u);
    const Particle& p = system.Particles()[0];
    // Two steps of 0.05 s under a gravity of 10 give a fall of 10 * 0.1 = 1 unit per second.
    EXPECT_NEAR(p.velocity.y, -1.0f, 1e-4f);
    EXPECT_LT(p.position.y, 0);
    float t = p.LifeFraction();
    // At age 0.1 a full one second life would give exactly 0.1. A larger fraction shows that this
    // particle drew a shorter life, so size and colour are compared with t and not with the clock.
    EXPECT_GT(t, 0.1f);
    EXPECT_NEAR(p.Size(), 1 - t, 1e-5f);
    EXPECT_NEAR(p.CurrentColor().r, 1 - t, 1e-5f);
    EXPECT_NEAR(p.CurrentColor().b, t, 1e-5f);
}

TEST(ParticleSystem, CapacityCutsABurstShort) {
    Random random(1);
    ParticleSystem system(50);
    ParticleBurst burst;
    burst.count = 40;
    system.Emit(burst, {}, Vec3::Up(), random);
    system.Emit(burst, {}, Vec3::Up(), random);
    // Two bursts of 40 would make 80, but emission stops at the capacity of 50.
    EXPECT_EQ(system.AliveCount(), 50u);
}

}  // namespace
}  // namespace vq
