/*
 * Checks the geometry a mesh library hands out and what it does with meshes given to it. Shapes
 * are fetched by handle, and the direction of every triangle is worked out from the order of its
 * corners, so a flipped winding is caught without drawing anything. Further tests cover refused
 * vertex lists, which leave the library as it was, and the release of vertex data, after which a
 * mesh lives on with only its flags and bounds.
 */
#include <gtest/gtest.h>

#include "platform/render/MeshLibrary.h"

namespace vq {
namespace {

// Here t is the position of a triangle's first index, so callers step by three. The result is not
// normalized: its length is twice the area, and a collapsed triangle gives zero.
Vec3 FaceNormal(const MeshData& m, std::size_t t) {
    Vec3 a = m.vertices[m.indices[t]].position, b = m.vertices[m.indices[t + 1]].position,
         c = m.vertices[m.indices[t + 2]].position;
    return Cross(b - a, c - a);  // points out of a face that is clockwise seen from the front
}

Vec3 Centroid(const MeshData& m, std::size_t t) {
    return (m.vertices[m.indices[t]].position + m.vertices[m.indices[t + 1]].position +
            m.vertices[m.indices[t + 2]].position) / 3.0f;
}

TEST(MeshLibrary, ClosedPrimitivesFaceOutwardsAndHaveTheirSize) {
    struct Case {
        PrimitiveShape shape;
        const char* name;
        Vec3 halfExtent;
    } cases[] = {
        {PrimitiveShape::Box, "box", {0.5f, 0.5f, 0.5f}},
        {PrimitiveShape::Sphere, "sphere", {0.5f, 0.5f, 0.5f}},
        {PrimitiveShape::Capsule, "capsule", {0.5f, 1, 0.5f}},
        {PrimitiveShape::Cylinder, "cylinder", {0.5f, 1, 0.5f}},
    };
    MeshLibrary library;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MeshData* mesh = library.Find(library.Primitive(c.shape));
        ASSERT_NE(mesh, nullptr);
        // 36 indices are the twelve triangles of a box, the fewest a shape in the table may have.
        ASSERT_GE(mesh->indices.size(), 36u);
        Vec3 hi;
        for (const MeshVertex& v : mesh->vertices)
            hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
        // Round shapes are built from flat pieces whose corners may fall slightly short of the
        // true extent, hence the wide tolerance.
        EXPECT_NEAR(hi.x, c.halfExtent.x, 0.02f);
        EXPECT_NEAR(hi.y, c.halfExtent.y, 0.02f);
        // The shapes are convex and centred on the origin, so the centroid itself points outwards
        // and must agree with the normal. A strict greater-than also refuses triangles without
        // area.
        for (std::size_t t = 0; t < mesh->indices.size(); t += 3)
            ASSERT_GT(Dot(FaceNormal(*mesh, t), Centroid(*mesh, t)), 0) << "triangle " << t / 3 << " faces inwards";
        EXPECT_NEAR(mesh->boundsCenter.Length(), 0, 1e-4f);
    }
}

TEST(MeshLibrary, FlatPrimitivesFaceTheirSide) {
    MeshLibrary library;
    const MeshData* plane = library.Find(library.Primitive(PrimitiveShape::Plane));
    const MeshData* quad = library.Find(library.Primitive(PrimitiveShape::Quad));
    for (std::size_t t = 0; t < plane->indices.size(); t += 3) EXPECT_GT(FaceNormal(*plane, t).y, 0);
    // The quad faces -z, towards a camera that looks along +z at it.
    for (std::size_t t = 0; t < quad->indices.size(); t += 3) EXPECT_LT(FaceNormal(*quad, t).z, 0);
    // The radius reaches a corner: sqrt(5 * 5 + 5 * 5), about 7.07.
    EXPECT_NEAR(plane->boundsRadius, std::sqrt(50.0f), 1e-3f) << "the plane is 10 x 10";
}

TEST(MeshLibrary, VertexListsAreCheckedBeforeTheyAreKept) {
    MeshLibrary library;
    std::size_t before = library.Count();
    MeshData bad;
    bad.vertices = {{{0, 0, 0}, {}}, {{1, 0, 0}, {}}, {{0, 1, 0}, {}}};
    // Index 7 points past the three vertices, and the two indices tried next do not make a whole
    // triangle.
    bad.indices = {0, 1, 7};
    EXPECT_FALSE(library.Add(bad));
    bad.indices = {0, 1};
    EXPECT_FALSE(library.Add(bad));
    EXPECT_EQ(library.Count(), before);

    // The first three points make the triangle. The fourth would begin another and is left out.
    MeshHandle ramp = library.Add(MeshData::FromTriangles({{0, 0, 0}, {0, 1, 2}, {2, 0, 0}, {9, 9, 9}}));
    ASSERT_TRUE(ramp);
    const MeshData* mesh = library.Find(ramp);
    EXPECT_EQ(mesh->indices.size(), 3u) << "a trailing partial triangle is dropped";
    EXPECT_GT(mesh->boundsRadius, 1.0f);
    EXPECT_EQ(library.Find(MeshHandle{9999}), nullptr);
}

TEST(MeshLibrary, LetsVerticesGoOnceUploadedButKeepsFlagsAndBounds) {
    MeshLibrary library;
    MeshData moving = MeshData::FromTriangles({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}});
    moving.smooth = true;
    MeshHandle handle = library.Add(moving);
    // A copy, not a pointer, because the release below empties the mesh held by the library.
    const MeshData before = *library.Find(handle);
    ASSERT_TRUE(library.HasVertices(handle));

    library.ReleaseVertices();
    const MeshData* gone = library.Find(handle);
    ASSERT_NE(gone, nullptr) << "the mesh itself stays";
    EXPECT_TRUE(gone->vertices.empty());
    EXPECT_TRUE(gone->indices.empty());
    EXPECT_FALSE(library.HasVertices(handle));
    // The built-in shapes give up their vertices like any added mesh.
    EXPECT_FALSE(library.HasVertices(library.Primitive(PrimitiveShape::Box)));
    EXPECT_TRUE(gone->smooth) << "its flags choose the shader";
    EXPECT_NEAR(Distance(gone->boundsCenter, before.boundsCenter), 0, 1e-6f) << "its bounds cull it";
    EXPECT_FLOAT_EQ(gone->boundsRadius, before.boundsRadius);

    MeshHandle later = library.Add(MeshData::FromTriangles({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
    EXPECT_TRUE(library.HasVertices(later)) << "a mesh added after the upload waits for the next";
    // Releasing again is allowed and covers what was added since the last time.
    library.ReleaseVertices();
    EXPECT_FALSE(library.HasVertices(later));
}

}  // namespace
}  // namespace vq
