// Models placed in a scene, headless: the node tree as objects, skinned meshes posed by their
// joints, a model's clip played by an Animator, and objects hung on the model's bones.
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/ClipLibrary.h"
#include "platform/components/AttachToBone.h"
#include "platform/components/MeshRenderer.h"
#include "platform/components/Model.h"
#include "platform/components/ModelLibrary.h"
#include "platform/core/Log.h"
#include "platform/components/RenderSystem.h"
#include "platform/components/SkinnedMeshRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Templates.h"
#include "platform/scene/World.h"

using namespace vq;

namespace {

// World::Main() and Engine::Main() are process-wide. TearDown empties the world so that no test
// meets another's objects, while the animation system is registered once for the suite and stays
// in the engine.
class ModelScene : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        resources::SetAssetsRoot(VQ_SOURCE_ASSETS);
        Engine::Main().AddSystem(&AnimationSystem::Instance());
    }
    void TearDown() override { World::Main().Clear(); }

    // Templates::Build takes an array of roots, so the one object's JSON is wrapped in brackets.
    // The result is null when nothing was built, which is why the tests assert on it before use.
    GameObject* Place(const std::string& json) {
        auto document = std::make_shared<const Json>(Json::Parse("[" + json + "]").value());
        auto roots = Templates::Build(World::Main(), document, document->AsArray(), nullptr);
        return roots.empty() ? nullptr : roots[0];
    }
    // Each frame gets a fixed step of 1/60, so a test advances by the same game time on a slow or
    // fast machine: Run(10) is about 0.167 seconds.
    static void Run(int frames) {
        for (int i = 0; i < frames; ++i) Engine::Main().Frame(1.0f / 60);
    }
};

// The object stands at x = 5, away from the origin, so that matrices or bounds left in the model's
// own space would show up as wrong numbers.
constexpr const char* kWalker = R"({"name": "Walker", "position": [5, 0, 0], "components": [
  {"type": "Model", "model": "models/demo/humanoid.glb", "shadow": 0.4},
  {"type": "Animator", "controller": {"states": [{"name": "walk", "clip": "models/demo/humanoid.glb#Walk", "loop": true}]}}]})";

TEST_F(ModelScene, ASkinnedBodyStandsWhereItsObjectIsAndFollowsItsClip) {
    GameObject* walker = Place(kWalker);
    ASSERT_TRUE(walker);
    auto* skin = walker->GetComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_TRUE(skin);
    std::vector<Mat4> joints;
    Vec3 low, high;
    skin->Pose(joints, low, high);
    ASSERT_FALSE(joints.empty());
    // At rest each joint's matrix takes the mesh to where the object stands, turning nothing.
    for (const Mat4& j : joints) {
        // Column 3 is the translation. At rest a bone's world matrix cancels its inverse bind,
        // which leaves the object's own transform: x = 5, y = 0 and ones on the diagonal.
        EXPECT_NEAR(j(0, 3), 5, 1e-3f);
        EXPECT_NEAR(j(1, 3), 0, 1e-3f);
        EXPECT_NEAR(j(0, 0), 1, 1e-3f);
        EXPECT_NEAR(j(1, 1), 1, 1e-3f);
    }
    // The box holds the whole body, feet to the top of the head, and not much more.
    EXPECT_LE(low.y, 0.0f);
    EXPECT_GT(low.y, -0.6f);
    EXPECT_GE(high.y, 1.9f);
    EXPECT_LT(high.y, 2.6f);
    EXPECT_LT(low.x, 5);
    EXPECT_GT(high.x, 5);

    Transform* thigh = walker->transform().Find("Humanoid/Bone/Hip_L/Thigh_L");
    ASSERT_TRUE(thigh);
    Quat rest = thigh->localRotation();
    Run(10);
    EXPECT_GT(Quat::AngleBetween(rest, thigh->localRotation()), 3.0f);
    // The bounds go with the object.
    walker->transform().SetPosition({-20, 0, 0});
    // No frame runs between the move and this call, so Pose has to work from the transforms as
    // they are now. With the object at x = -20, the right side of the box must lie left of -19.
    skin->Pose(joints, low, high);
    EXPECT_LT(high.x, -19);
}

TEST_F(ModelScene, PartsHangOnTheirBonesAndTheSkinIsPosedByTheBonesAsTheyMove) {
    std::vector<std::string> errors;
    // The lambda captures nothing, so the list it fills comes in through the sink pointer. Other
    // log levels are skipped, as the errors are counted below.
    log::SetTestSink([](std::string_view line, void* sink) {
        if (line.starts_with("[error]")) static_cast<std::vector<std::string>*>(sink)->emplace_back(line);
    }, &errors);
    GameObject* walker = Place(R"({"name": "Walker", "components": [
      {"type": "Model", "model": "models/demo/humanoid.glb"},
      {"type": "Animator", "controller": {"states": [{"name": "walk", "clip": "models/demo/humanoid.glb#Walk", "loop": true}]}}],
      "children": [{"name": "Anklet", "position": [0, 0.2, 0], "components": [{"type": "AttachToBone", "bone": "Humanoid/Bone/Hip_L/Thigh_L/Shin_L"}]},
                   {"name": "Lost", "components": [{"type": "AttachToBone", "bone": "Humanoid/Tail"}]}]})");
    // The sink points at the local errors list, so it is taken out before the first ASSERT, which
    // could leave the function and end the list's life.
    log::SetTestSink(nullptr, nullptr);
    ASSERT_TRUE(walker);
    Transform* shin = walker->transform().Find("Humanoid/Bone/Hip_L/Thigh_L/Shin_L");
    ASSERT_TRUE(shin);
    Transform* anklet = shin->Find("Anklet");
    ASSERT_TRUE(anklet) << "hung under the shin bone";
    // The local position stays 0.2 while the parent changes from the walker to the shin: attaching
    // keeps the local pose, not the world one.
    EXPECT_NEAR(anklet->localPosition().y, 0.2f, 1e-6f) << "its authored pose, now from the bone";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Humanoid/Tail"), std::string::npos);
    EXPECT_TRUE(walker->transform().Find("Lost")) << "a part without its bone stays where it is";

    // The anklet is sampled after 17 and after 30 frames, about 0.28 and 0.5 seconds. Nothing here
    // moves it directly, so a change in its world position comes from the bones above it.
    Run(17);
    const Vec3 worn = anklet->position();
    Run(13);
    EXPECT_GT(Distance(anklet->position(), worn), 0.02f) << "it goes with the walking leg";
    // Each joint's matrix is its bone's world matrix over the bind pose, however the pose is reached.
    auto* skin = walker->GetComponentInChildren<SkinnedMeshRenderer>();
    std::vector<Mat4> joints;
    Vec3 low, high;
    skin->Pose(joints, low, high);
    const ModelSkin& bind = ModelLibrary::Get("models/demo/humanoid.glb")->asset->skins[0];
    // PathOf turns each joint of the skin into a node path, and Find follows that path among the
    // placed objects, whose tree mirrors the model's nodes.
    for (std::size_t j = 0; j < joints.size(); ++j) {
        Transform* bone = walker->transform().Find(ModelLibrary::Get("models/demo/humanoid.glb")->asset->PathOf(bind.joints[j]));
        ASSERT_TRUE(bone);
        // Read from right to left: the inverse bind takes a vertex from the mesh's space into the
        // bone's, then the bone's world matrix puts it where the bone is now.
        const Mat4 expected = bone->localToWorldMatrix() * bind.inverseBind[j];
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) EXPECT_NEAR(joints[j](r, c), expected(r, c), 1e-4f) << j;
    }
}

TEST_F(ModelScene, EveryCopyPlaysTheSameSharedClip) {
    GameObject* a = Place(kWalker);
    GameObject* b = Place(kWalker);
    ASSERT_TRUE(a && b);
    auto clip = ClipLibrary::Load("models/demo/humanoid.glb#Walk");
    ASSERT_TRUE(clip);
    // Both animators must hold the very clip the library returns, so a second copy of the model
    // adds no second copy of its animation data.
    EXPECT_EQ(a->GetComponent<Animator>()->clips().at(0), clip);
    EXPECT_EQ(b->GetComponent<Animator>()->clips().at(0), clip);
    EXPECT_FALSE(ClipLibrary::Load("models/demo/humanoid.glb#Dance"));
}

TEST_F(ModelScene, ANamedNodeIsDrawnAtTheObjectAndStaticsTakeTheirLightmap) {
    GameObject* crate = Place(R"({"name": "Crate", "components": [{"type": "Model", "model": "models/demo/crate.glb", "node": "Crate"}]})");
    ASSERT_TRUE(crate);
    auto* drawn = crate->GetComponent<MeshRenderer>();
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(drawn->material().texture);
    EXPECT_EQ(crate->transform().childCount(), 0) << "only the named node is shown";

    GameObject* room = Place(R"({"name": "Room", "components": [{"type": "Model", "model": "models/demo/room.glb",
        "static": true, "lightmap": "models/demo/room_lightmap.png"}]})");
    ASSERT_TRUE(room);
    // No node is named here, so the meshes may sit anywhere below the object. The list is checked
    // for being empty first, since the loop would then pass without testing anything.
    auto meshes = room->GetComponentsInChildren<MeshRenderer>();
    ASSERT_FALSE(meshes.empty());
    for (MeshRenderer* m : meshes) {
        EXPECT_TRUE(m->isStatic());
        EXPECT_TRUE(m->material().lightmap);
    }

    GameObject* broken = Place(R"({"name": "Nothing", "components": [{"type": "Model", "model": "models/demo/crate.glb", "node": "Lid"}]})");
    ASSERT_TRUE(broken);
    EXPECT_FALSE(broken->GetComponent<MeshRenderer>());
}

// A ragdoll throws the body off the spot where it stood: the blob shadow goes with the followed
// node across the ground and stays on the ground, at the object's height.
TEST_F(ModelScene, TheBlobShadowLiesUnderTheFollowedNodeOnTheGround) {
    GameObject* body = Place(R"({"name": "Body", "position": [2, 0.5, 3], "components": [
      {"type": "Model", "model": "models/demo/humanoid.glb", "shadow": 0.4, "shadowNode": "Humanoid/Bone"}]})");
    ASSERT_TRUE(body);
    auto* model = body->GetComponent<Model>();
    Transform* hips = body->transform().Find("Humanoid/Bone");
    ASSERT_TRUE(model && hips);
    // The node goes to (3.5, 1.4, 2) while the object stays at (2, 0.5, 3). The shadow takes x and
    // z from the node and y from the object, so it lands at (3.5, 0.5, 2).
    hips->SetPosition({3.5f, 1.4f, 2.0f});
    const Vec3 under = model->shadowPoint();
    EXPECT_NEAR(under.x, 3.5f, 1e-4f);
    EXPECT_NEAR(under.y, 0.5f, 1e-4f);
    EXPECT_NEAR(under.z, 2.0f, 1e-4f);

    std::vector<std::string> errors;
    log::SetTestSink([](std::string_view line, void* sink) {
        if (line.starts_with("[error]")) static_cast<std::vector<std::string>*>(sink)->emplace_back(line);
    }, &errors);
    // A missing shadow node is logged once and the model is built all the same; shadowPoint then
    // falls back to the object's own x and z.
    GameObject* lost = Place(R"({"name": "Lost", "position": [-1, 0, 4], "components": [
      {"type": "Model", "model": "models/demo/humanoid.glb", "shadow": 0.4, "shadowNode": "Humanoid/Tail"}]})");
    log::SetTestSink(nullptr, nullptr);
    ASSERT_TRUE(lost);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Humanoid/Tail"), std::string::npos);
    const Vec3 own = lost->GetComponent<Model>()->shadowPoint();
    EXPECT_NEAR(own.x, -1.0f, 1e-4f) << "without its node the shadow stays under the object";
    EXPECT_NEAR(own.z, 4.0f, 1e-4f);
}

}  // namespace

namespace {

// The renderer holds a model's pictures as textures and takes over its meshes: the model's own
// copies go, their sizes, bounds and flags stay.
TEST_F(ModelScene, AModelsPicturesAndMeshesLeaveMemoryOnceTheRendererHoldsThem) {
    const RenderModel* model = ModelLibrary::Get("models/demo/crate.glb");
    ASSERT_TRUE(model);
    ASSERT_FALSE(model->asset->images.empty());
    // Four bytes are counted per pixel. The cast comes first so that the product is worked out in
    // std::size_t and not in int.
    std::size_t pictureBytes = 0;
    for (const ModelPicture& picture : model->asset->images) {
        EXPECT_GT(picture.width, 0);
        EXPECT_TRUE(picture.encoded.empty());
        pictureBytes += static_cast<std::size_t>(picture.width) * picture.height * 4;
    }
    Renderer& renderer = RenderSystem::Instance().renderer();
    renderer.BeginFrame();
    EXPECT_GE(renderer.Stats().textureBytes, pictureBytes)
        << "headless, the textures are counted by their sizes though never decoded";
    bool textured = false;
    for (const Material& material : model->materials) textured = textured || bool(material.texture);
    EXPECT_TRUE(textured) << "the textures were made before the pictures went";
    // The asset's meshes and the render model's handles run in parallel, so [m][p] names the same
    // part in both. The vertices must be gone from the asset and present behind the handle.
    for (std::size_t m = 0; m < model->meshes.size(); ++m)
        for (std::size_t p = 0; p < model->meshes[m].size(); ++p) {
            EXPECT_TRUE(model->asset->meshes[m][p].mesh.vertices.empty());
            const MeshData* held = RenderSystem::Instance().renderer().Meshes().Find(model->meshes[m][p]);
            ASSERT_TRUE(held);
            EXPECT_FALSE(held->vertices.empty()) << "the renderer's copy stays";
            const MeshData& kept = model->asset->meshes[m][p].mesh;
            EXPECT_GT(kept.boundsRadius, 0) << "the model keeps its mesh's bounds and flags";
            EXPECT_EQ(kept.boundsRadius, held->boundsRadius);
            EXPECT_EQ(kept.smooth, held->smooth);
            EXPECT_EQ(kept.skinned, held->skinned);
        }
    EXPECT_EQ(ModelLibrary::Get("models/demo/crate.glb"), model) << "and the model is not read again";
}

// The player's arms and kit are the same picture in every weapon model: one texture serves them
// all, while each weapon's own surfaces keep theirs.
TEST_F(ModelScene, ModelsCarryingTheSamePictureShareOneTexture) {
    const RenderModel* first = ModelLibrary::Get("3_Player_Prefab/models/10000.glb");
    const RenderModel* second = ModelLibrary::Get("3_Player_Prefab/models/10001.glb");
    ASSERT_TRUE(first && second);
    // Finds a material by name in the asset and takes the texture at the same index in the render
    // model. An unknown name fails the test before 0 is returned, so two missing materials cannot
    // pass by comparing equal.
    auto texture = [](const RenderModel& model, const char* material) {
        for (std::size_t m = 0; m < model.asset->materials.size(); ++m)
            if (model.asset->materials[m].name == material) return model.materials[m].texture.id;
        ADD_FAILURE() << "no material " << material << " in " << model.asset->name;
        return 0u;
    };
    for (const char* kit : {"sleeve", "glove", "blade", "grenade", "brass"})
        EXPECT_EQ(texture(*first, kit), texture(*second, kit)) << kit;
    EXPECT_NE(texture(*first, "steel"), texture(*second, "steel")) << "each weapon's own metal is its own";
}

}  // namespace
