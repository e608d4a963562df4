// Sprite sheets: which cell of the grid a frame is, and which frame a particle shows, picked at
// random within the run or played over its life.
#include <gtest/gtest.h>

#include <set>

#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteSheet.h"

namespace vq {
namespace {

struct FrameCase {
    SpriteSheet sheet;
    int index;
    Rect expected;
};

TEST(SpriteSheet, AFrameIsItsCellInTheRunCountedFromTheTopLeft) {
    const FrameCase cases[] = {
        {{{}, 4, 4, 0, 16}, 0, {0, 0, 0.25f, 0.25f}},
        {{{}, 4, 4, 0, 16}, 5, {0.25f, 0.25f, 0.25f, 0.25f}},
        {{{}, 4, 5, 8, 4}, 1, {0.25f, 0.4f, 0.25f, 0.2f}},     // the third row's second cell
        {{{}, 4, 5, 8, 4}, 5, {0.25f, 0.4f, 0.25f, 0.2f}},     // wraps within the run
        {{{}, 4, 5, 8, 4}, -1, {0.75f, 0.4f, 0.25f, 0.2f}},    // and backwards
        {{{}, 2, 2, 3, 9}, 0, {0.5f, 0.5f, 0.5f, 0.5f}},       // a run past the grid is cut to it
        {{{}, 0, -3, 7, 0}, 4, {0, 0, 1, 1}},                  // a broken grid is one whole frame
    };
    for (const FrameCase& c : cases) {
        Rect r = c.sheet.FrameRect(c.index);
        SCOPED_TRACE(c.index);
        EXPECT_FLOAT_EQ(r.x, c.expected.x);
        EXPECT_FLOAT_EQ(r.y, c.expected.y);
        EXPECT_FLOAT_EQ(r.width, c.expected.width);
        EXPECT_FLOAT_EQ(r.height, c.expected.height);
    }
}

TEST(SpriteSheet, ALifePlaysTheRunOnceAndEndsOnItsLastFrame) {
    SpriteSheet sheet{{}, 4, 4, 0, 16};
    EXPECT_EQ(sheet.FrameAtLife(0), 0);
    EXPECT_EQ(sheet.FrameAtLife(0.5f), 8);
    EXPECT_EQ(sheet.FrameAtLife(0.999f), 15);
    EXPECT_EQ(sheet.FrameAtLife(1), 15);
    EXPECT_EQ(sheet.FrameAtLife(-2), 0);
    EXPECT_EQ(sheet.FrameAtLife(7), 15);
}

TEST(SpriteSheet, ParticlesShowFramesOfTheirRunOnlyRandomlyOrByAge) {
    ParticleLook look;
    look.sheet = {TextureHandle{3}, 4, 4, 8, 8};  // the lower half
    ParticleBurst burst;
    burst.count = 200;
    burst.lifetime = 1;
    Random random(11);
    ParticleSystem randomFrames(500, look);
    randomFrames.Emit(burst, {}, Vec3::Up(), random);
    std::set<std::pair<float, float>> seen;
    for (const Particle& p : randomFrames.Particles()) {
        Rect r = randomFrames.FrameOf(p);
        EXPECT_GE(r.y, 0.5f) << "only the run's frames";
        seen.insert({r.x, r.y});
    }
    EXPECT_EQ(seen.size(), 8u) << "every frame of the run is used";

    look.frames = ParticleLook::Frames::OverLife;
    ParticleSystem aging(4, look);
    burst.count = 1;
    aging.Emit(burst, {}, Vec3::Up(), random);
    const float life = aging.Particles()[0].lifetime;
    EXPECT_EQ(aging.FrameOf(aging.Particles()[0]), look.sheet.FrameRect(0)) << "born on the first frame";
    aging.Update(life * 0.6f);
    EXPECT_EQ(aging.FrameOf(aging.Particles()[0]), look.sheet.FrameRect(4));
    aging.Update(life * 0.39f);
    EXPECT_EQ(aging.FrameOf(aging.Particles()[0]), look.sheet.FrameRect(7)) << "dies on the last";
}

}  // namespace
}  // namespace vq
