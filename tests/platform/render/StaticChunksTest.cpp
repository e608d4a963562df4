/*
 * Checks how a triangle list is cut into grid chunks, and the test of a light's range against a
 * box that picks chunks to light. The cut pieces are compared with the surface they came from:
 * total area, facing, texture coordinates and bounds. The wall test then joins the two halves by
 * asking whether the bounds of the chunks find the pieces a lamp reaches.
 */
#include "platform/render/StaticChunks.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vq;

namespace {

// Takes each three vertices as a triangle and adds half the length of its cross product. A length
// has no sign, so a piece turned over counts the same here; facing needs its own check.
float Area(const std::vector<MeshVertex>& v) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < v.size(); i += 3)
        area += Cross(v[i + 1].position - v[i].position, v[i + 2].position - v[i].position).Length() * 0.5f;
    return area;
}

// The small slack lets a vertex lying on a face pass despite float rounding.
bool Inside(Vec3 p, const StaticChunk& c) {
    const float e = 1e-4f;
    return p.x >= c.low.x - e && p.x <= c.high.x + e && p.y >= c.low.y - e && p.y <= c.high.y + e && p.z >= c.low.z - e &&
           p.z <= c.high.z + e;
}

// A floor of two triangles 20 m wide, seen from above: clockwise from above means the normal points up.
std::vector<MeshVertex> Floor() {
    MeshVertex a{{-10, 0, -10}, {0, 0}}, b{{-10, 0, 10}, {0, 1}}, c{{10, 0, 10}, {1, 1}}, d{{10, 0, -10}, {1, 0}};
    return {a, b, c, a, c, d};
}

}  // namespace

TEST(StaticChunks, CutPiecesCoverTheFloorOnceAndKeepItsFacing) {
    // With cells of 8 the cuts fall at -8, 0 and 8, so each axis of the floor gives four strips
    // and the two together 4 x 4 pieces.
    std::vector<StaticChunk> chunks = SplitIntoChunks(Floor(), 8);
    ASSERT_EQ(chunks.size(), 16u);  // squares from -16 to 16 on both axes
    float area = 0;
    for (const StaticChunk& c : chunks) {
        // One normal per triangle, which is why normals are looked up with i / 3 below.
        ASSERT_EQ(c.vertices.size(), c.normals.size() * 3);
        EXPECT_LE(c.high.x - c.low.x, 8.0f + 1e-4f);
        EXPECT_LE(c.high.z - c.low.z, 8.0f + 1e-4f);
        area += Area(c.vertices);
        for (std::size_t i = 0; i < c.vertices.size(); i += 3) {
            Vec3 facing = Cross(c.vertices[i + 1].position - c.vertices[i].position,
                                c.vertices[i + 2].position - c.vertices[i].position);
            EXPECT_GT(Dot(facing, c.normals[i / 3]), 0) << "a piece turned over";
            EXPECT_NEAR(c.normals[i / 3].y, 1, 1e-5f);
        }
        for (const MeshVertex& v : c.vertices) {
            EXPECT_TRUE(Inside(v.position, c)) << "bounds miss a vertex";
            // The uv runs evenly from 0 at -10 to 1 at 10, so a new vertex on the cut at x = -8
            // must get 2 / 20 = 0.1.
            EXPECT_NEAR(v.uv.x, (v.position.x + 10) / 20, 1e-5f) << "uv not carried along the cut";
            EXPECT_NEAR(v.uv.y, (v.position.z + 10) / 20, 1e-5f);
        }
    }
    // 20 x 20 m. A lost piece would make the sum smaller, a piece kept twice would make it larger.
    EXPECT_NEAR(area, 400, 1e-2f);
}

TEST(StaticChunks, SmallTrianglesStayWholeAndCellZeroKeepsOneChunk) {
    std::vector<MeshVertex> small = {{{1, 0, 1}, {}}, {{1, 0, 2}, {}}, {{2, 0, 2}, {}}};
    std::vector<StaticChunk> chunks = SplitIntoChunks(small, 8);
    ASSERT_EQ(chunks.size(), 1u);
    EXPECT_EQ(chunks[0].vertices.size(), 3u);
    // A cell size of 0 turns cutting off: the floor keeps its six vertices although it is wider
    // than the cells used above.
    std::vector<StaticChunk> whole = SplitIntoChunks(Floor(), 0);
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0].vertices.size(), 6u);
    EXPECT_NEAR(whole[0].low.x, -10, 1e-6f);
    EXPECT_NEAR(whole[0].high.z, 10, 1e-6f);
}

// A wall cut by the grid: its pieces' bounds hold its full height, so a lamp high up reaches them.
TEST(StaticChunks, EveryPieceALightReachesIsFoundByItsBounds) {
    MeshVertex a{{-12, 0, 3}, {}}, b{{-12, 6, 3}, {}}, c{{12, 6, 3}, {}}, d{{12, 0, 3}, {}};
    std::vector<StaticChunk> chunks = SplitIntoChunks({a, b, c, a, c, d}, 8);
    ASSERT_EQ(chunks.size(), 4u);
    const Vec3 lamp{2, 6.5f, 3.5f};
    const float range = 5;
    int reached = 0;
    for (const StaticChunk& chunk : chunks) {
        bool anyVertexLit = false;
        for (const MeshVertex& v : chunk.vertices) anyVertexLit |= (v.position - lamp).Length() < range;
        // The check goes one way only. A box may be listed with no vertex in range, since the lamp
        // can be near the middle of a face.
        bool listed = LightReachesBox(lamp, range, chunk.low, chunk.high);
        if (anyVertexLit) {
            EXPECT_TRUE(listed) << "a piece the lamp lights was left out";
        }
        reached += listed;
    }
    // The nearest point of the next box is at x = 8, already 6 m from the lamp along x with a
    // range of 5.
    EXPECT_EQ(reached, 2);  // the pieces from x -8 to 0 and 0 to 8
}

TEST(StaticChunks, LightReachesABoxOnlyWithinItsRange) {
    struct Case {
        const char* name;
        Vec3 light;
        float range;
        bool reaches;
    };
    // The corner cases are 2 m off on each axis, a distance of sqrt(12), about 3.46, which lies
    // between the ranges 3.4 and 3.5.
    const Vec3 low{0, 0, 0}, high{8, 4, 8};
    const Case cases[] = {
        {"inside", {4, 2, 4}, 0.5f, true},
        {"beside a face, in range", {-2.9f, 2, 4}, 3, true},
        {"beside a face, out of range", {-3.1f, 2, 4}, 3, false},
        {"off a corner, in range", {-2, 6, -2}, 3.5f, true},
        {"off a corner, out of range", {-2, 6, -2}, 3.4f, false},
        {"above", {4, 9, 4}, 5.5f, true},
    };
    for (const Case& c : cases) EXPECT_EQ(LightReachesBox(c.light, c.range, low, high), c.reaches) << c.name;
}
