/*
 * Checks the glTF reader against a tiny triangle built in memory and against the demo models among
 * the resources. The triangle's numbers can be worked out by hand, and a single edit to its JSON
 * gives a damaged variant; the demo models bring skin, animation, materials and pictures. A
 * refused model comes back empty with its name in `error`. ModelAssets keeps loaded models by path
 * for the whole process, so its test clears it before loading.
 */
#include <gtest/gtest.h>

#include <random>

#include "GlbBuilder.h"
#include "platform/resources/ModelAsset.h"
#include "platform/resources/Resources.h"

namespace vq {
namespace {

// A missing resource is recorded as a failure here and comes back as an empty string. ParseGlb
// refuses that, so the calling test stops at its own ASSERT.
std::string Bytes(const char* resourcePath) {
    auto file = resources::Locate(resourcePath);
    EXPECT_TRUE(file) << resourcePath;
    return file ? resources::ReadFile(*file).value_or("") : "";
}

TEST(ModelAsset, TheSmallestModelReadsInTheEnginesAxes) {
    std::string error;
    auto model = ParseGlb(test::TriangleGlb(), "tri.glb", error);
    ASSERT_TRUE(model) << error;
    ASSERT_EQ(model->nodes.size(), 1u);
    // glTF's x is mirrored into ours; y and z stay.
    EXPECT_EQ(model->nodes[0].position, (Vec3{-1, 2, 3}));
    const MeshData& mesh = model->meshes.at(0).at(0).mesh;
    ASSERT_EQ(mesh.indices.size(), 3u);
    EXPECT_EQ(mesh.vertices[1].position, (Vec3{-1, 0, 0}));
    // The mirror turns the triangle over, so its corners are swapped back: glTF's front (+z here)
    // is ours, clockwise seen from it.
    Vec3 a = mesh.vertices[mesh.indices[0]].position, b = mesh.vertices[mesh.indices[1]].position,
         c = mesh.vertices[mesh.indices[2]].position;
    // Mirrored but not swapped, the corners (0, 0, 0), (-1, 0, 0), (0, 1, 0) would give a z of -1;
    // exchanging two of them makes it +1.
    EXPECT_GT(Cross(b - a, c - a).z, 0);
}

TEST(ModelAsset, TheHumanoidHasItsSkeletonSkinAndWalk) {
    std::string error;
    auto model = ParseGlb(Bytes("models/demo/humanoid.glb"), "humanoid", error);
    ASSERT_TRUE(model) << error;
    ASSERT_EQ(model->skins.size(), 1u);
    const ModelSkin& skin = model->skins[0];
    EXPECT_GE(skin.joints.size(), 15u);
    EXPECT_LE(skin.joints.size(), 64u);
    EXPECT_GT(skin.reach, 0.05f);
    EXPECT_LT(skin.reach, 0.6f);
    int thigh = model->FindNode("Thigh_L");
    ASSERT_GE(thigh, 0);
    // Path and node lead back to each other. The walk's curves are matched by this path further
    // down.
    EXPECT_EQ(model->FindNode(model->PathOf(thigh)), thigh);
    // The left leg stays on the left: Blender's +x is the figure's left, which faces -y there,
    // and so +z here; its left is then -x.
    Mat4 rest = skin.inverseBind[std::find(skin.joints.begin(), skin.joints.end(), thigh) - skin.joints.begin()].Inverse();
    // inverseBind runs parallel to skin.joints, and its inverse is the joint's placement at rest.
    // The fourth column holds the position: row 0 is x, row 1 the height.
    EXPECT_LT(rest(0, 3), 0);
    EXPECT_GT(rest(1, 3), 0.5f);

    const MeshData* body = nullptr;
    for (const ModelNode& n : model->nodes)
        if (n.skin == 0) body = &model->meshes[n.mesh][0].mesh;
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->skinned && body->smooth);
    // The weights have to add up to 1, or blending the joints would also scale the vertex. The
    // joint numbers index skin.joints, not the model's nodes.
    for (const MeshVertex& v : body->vertices) {
        ASSERT_NEAR(v.weights[0] + v.weights[1] + v.weights[2] + v.weights[3], 1.0f, 1e-4f);
        for (std::uint8_t j : v.joints) ASSERT_LT(j, skin.joints.size());
    }

    auto walk = model->FindClip("Walk");
    ASSERT_TRUE(walk);
    EXPECT_GT(walk->length(), 0.5f);
    bool thighTurns = false;
    // More than two keys are asked for, since a bone that hardly moves could be stored with one or
    // two.
    for (const auto& curve : walk->curves()) thighTurns |= curve.path == model->PathOf(thigh) && curve.rotation.size() > 2;
    EXPECT_TRUE(thighTurns);
}

TEST(ModelAsset, TheCratesSignFacesForward) {
    std::string error;
    auto model = ParseGlb(Bytes("models/demo/crate.glb"), "crate", error);
    ASSERT_TRUE(model) << error;
    int sign = model->FindNode("Sign");
    ASSERT_GE(sign, 0);
    EXPECT_GT(model->nodes[sign].position.z, 0.3f);
    ASSERT_EQ(model->images.size(), 1u);
    EXPECT_GT(model->images[0].width, 0);
    bool glows = false;
    for (const ModelMaterial& m : model->materials) glows |= m.emissive.g > 0.5f;
    EXPECT_TRUE(glows);
}

// Reading a model gives its pictures' sizes from their headers; the pixels come only when a
// texture is made, and bytes that turn out damaged then give nothing instead of a crash.
TEST(ModelAsset, PicturesAreMeasuredOnReadingAndDecodedOnDemand) {
    std::string error;
    auto model = ParseGlb(Bytes("models/demo/crate.glb"), "crate", error);
    ASSERT_TRUE(model) << error;
    ASSERT_EQ(model->images.size(), 1u);
    const ModelPicture& picture = model->images[0];
    ASSERT_FALSE(picture.encoded.empty());
    std::optional<Image> pixels = picture.Decode();
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width, picture.width);
    EXPECT_EQ(pixels->height, picture.height);
    // Four bytes a pixel. The cast comes first so that the product is formed in size_t rather than
    // int.
    EXPECT_EQ(pixels->rgba.size(), static_cast<std::size_t>(picture.width) * picture.height * 4);

    ModelPicture damaged = picture;
    damaged.encoded.resize(damaged.encoded.size() / 2);  // the header stands, the pixel data is cut
    EXPECT_FALSE(damaged.Decode());
    ModelPicture resized = picture;
    resized.width *= 2;  // a header that lied about the size
    EXPECT_FALSE(resized.Decode());
}

TEST(ModelAsset, HostileOrDamagedModelsAreRefusedWithTheirName) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string bin;
    // Most cases change one spot of a triangle that otherwise parses, so the refusal comes from
    // that change. The bare header needs its length of 12 spelled out because of its zero bytes,
    // and it claims 0x14 = 20. Moving the indices to offset 30 reads them from the positions: the
    // upper half of a 1.0f becomes index 16256, with three vertices to choose from. 1e39 is beyond
    // a float's range.
    const Case cases[] = {
        {"nothing", ""},
        {"text", "this is not a model at all, just some words"},
        {"a header alone", std::string("glTF\2\0\0\0\x14\0\0\0", 12)},
        {"broken JSON", test::PackGlb("{\"asset\":", "")},
        {"an accessor past its buffer", test::TriangleGlb({{"\"count\":3,\"type\":\"VEC3\"", "\"count\":300000,\"type\":\"VEC3\""}})},
        {"a view past its buffer", test::TriangleGlb({{"\"byteOffset\":36,\"byteLength\":6", "\"byteOffset\":36,\"byteLength\":600"}})},
        {"an index past the vertices", test::TriangleGlb({{"\"byteOffset\":36", "\"byteOffset\":30"}})},
        {"a missing accessor", test::TriangleGlb({{"\"POSITION\":0", "\"POSITION\":7"}})},
        {"a node that holds itself", test::TriangleGlb({{"\"mesh\":0,", "\"mesh\":0,\"children\":[0],"}})},
        {"a mesh that does not exist", test::TriangleGlb({{"\"mesh\":0,", "\"mesh\":5,"}})},
        {"an outside file", test::TriangleGlb({{"{\"byteLength\":44}", "{\"byteLength\":44,\"uri\":\"../../../etc/passwd\"}"}})},
        {"a non-finite transform", test::TriangleGlb({{"[1,2,3]", "[1e39,2,3]"}})},
        {"lines instead of triangles", test::TriangleGlb({{"\"indices\":1", "\"indices\":1,\"mode\":1"}})},
    };
    // An edit whose search text no longer matches GlbBuilder's JSON changes nothing; the model
    // then parses and the case fails here.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseGlb(c.bytes, "bad.glb", error)) << c.what;
        EXPECT_NE(error.find("bad.glb"), std::string::npos) << c.what << ": " << error;
    }
}

TEST(ModelAsset, CutOrScrambledFilesNeverCrash) {
    const std::string whole = Bytes("models/demo/humanoid.glb");
    ASSERT_GT(whole.size(), 1000u);
    std::string error;
    // At most 37 cuts, starting with an empty file and always short of the whole. The + 1 keeps
    // the step above zero.
    for (std::size_t cut = 0; cut < whole.size(); cut += whole.size() / 37 + 1)
        EXPECT_FALSE(ParseGlb(std::string_view(whole).substr(0, cut), "cut.glb", error)) << cut;
    // Seeded with a constant, so a crash found in one run comes back in the next.
    std::mt19937 random(18);
    for (int round = 0; round < 40; ++round) {
        std::string scrambled = whole;
        for (int k = 0; k < 8; ++k) scrambled[random() % scrambled.size()] = static_cast<char>(random());
        auto model = ParseGlb(scrambled, "scrambled.glb", error);
        // Changed bytes may land where they do no harm, in a vertex position for instance, so both
        // outcomes are accepted. A refusal still has to name the file.
        if (!model) {
            EXPECT_NE(error.find("scrambled.glb"), std::string::npos);
        }
    }
}

TEST(ModelAsset, EachPathIsReadOnceAndAMissingOneIsRemembered) {
    ModelAssets::Clear();
    auto first = ModelAssets::Load("models/demo/crate.glb");
    ASSERT_TRUE(first);
    // The same pointer, so the second call did not read the model again.
    EXPECT_EQ(ModelAssets::Load("models/demo/crate.glb"), first);
    EXPECT_FALSE(ModelAssets::Load("models/demo/none.glb"));
    EXPECT_FALSE(ModelAssets::Load("../outside.glb"));
}

}  // namespace
}  // namespace vq
