/*
 * Runs the renderer in headless mode, where frames are accepted and counted but no picture comes
 * out, and checks its bookkeeping. The frame tests submit meshes, render cameras and then compare
 * the counters, which start again at BeginFrame. Others check that textures, the environment and
 * the screen size are kept. The table tests call two static rules directly, the one that steers
 * the drawing scale and the one that picks the texture levels to skip, and the last test follows
 * the second rule into the byte count.
 */
#include <gtest/gtest.h>

#include "DemoScene.h"

namespace vq {
namespace {

TEST(HeadlessRenderer, AcceptsAWholeFrameAndCountsIt) {
    auto renderer = Renderer::CreateHeadless(1280, 720);
    ASSERT_TRUE(renderer->IsHeadless());
    SpriteAtlas atlas = demo::MakeAtlas();
    // The atlas is uploaded once, before the first frame, and then serves all three.
    renderer->UploadAtlas(atlas);
    Random random(5);
    ParticleSystem sparks;
    ParticleBurst burst;
    burst.count = 12;
    // The sparks are never updated, so none of the twelve ages or dies and each frame counts the
    // same number.
    sparks.Emit(burst, {0, 1, 5}, Vec3::Up(), random);

    for (int frame = 0; frame < 3; ++frame) {
        demo::DrawFrame(*renderer, atlas, sparks);
        const FrameStats& stats = renderer->Stats();
        EXPECT_EQ(stats.cameras, 2);
        // Six meshes of scenery, two zombies of twelve parts and two gun boxes: 32.
        EXPECT_EQ(stats.meshes, 6 + 2 * 12 + 2);
        EXPECT_EQ(stats.meshesDrawn, stats.meshes) << "each mesh is on exactly one camera's layers";
        EXPECT_EQ(stats.lines, 1);
        EXPECT_EQ(stats.particles, 12);
        EXPECT_GT(stats.uiElements, 8);
        // Headless mode issues no draw calls, so there are no pixels either, and both reading the
        // frame and saving it must report failure.
        EXPECT_EQ(stats.drawCalls, 0);
        EXPECT_FALSE(renderer->ReadFrame());
        EXPECT_FALSE(renderer->Screenshot(std::string(VQ_TEST_BINARY_DIR) + "/never.png"));
        renderer->EndFrame();
    }
    renderer->BeginFrame();
    EXPECT_EQ(renderer->Stats().meshes, 0) << "a new frame starts empty";
}

TEST(HeadlessRenderer, KeepsTexturesEnvironmentAndScreenSize) {
    auto renderer = Renderer::CreateHeadless(640, 480);
    EXPECT_EQ(renderer->ScreenSize(), (Vec2{640, 480}));
    renderer->SetHeadlessScreenSize(800, 600);
    EXPECT_EQ(renderer->ScreenSize(), (Vec2{800, 600}));

    TextureHandle a = renderer->CreateTexture(Image::Filled(4, 2, Color::White()));
    SpriteAtlas atlas = demo::MakeAtlas();
    // Looked up before the upload so that its rectangle and size can be compared with those found
    // once the pixels are gone.
    auto badge = atlas.Find("Badge");
    ASSERT_TRUE(badge);
    renderer->UploadAtlas(atlas);
    EXPECT_TRUE(atlas.Picture().rgba.empty()) << "the texture holds the pixels, the atlas not";
    auto uploaded = atlas.Find("Badge");
    ASSERT_TRUE(uploaded) << "sprites are still found by the picture's size";
    EXPECT_EQ(uploaded->uv.x, badge->uv.x);
    EXPECT_EQ(uploaded->uv.width, badge->uv.width);
    EXPECT_EQ(uploaded->size, badge->size);
    EXPECT_TRUE(a);
    EXPECT_NE(a, atlas.Texture());
    EXPECT_EQ(renderer->TextureSize(a), (Vec2{4, 2}));
    EXPECT_EQ(renderer->TextureSize(atlas.Texture()), (Vec2{64, 32}));
    EXPECT_EQ(atlas.Find("Badge")->texture, atlas.Texture());

    Environment env;
    env.fog.enabled = true;
    env.fog.end = 33;
    renderer->SetEnvironment(env);
    EXPECT_EQ(renderer->GetEnvironment().fog.end, 33);
}

TEST(HeadlessRenderer, CamerasCountOnlyTheLayersTheySee) {
    auto renderer = Renderer::CreateHeadless();
    MeshHandle box = renderer->Meshes().Primitive(PrimitiveShape::Box);
    renderer->BeginFrame();
    renderer->SubmitMesh(box, {}, Mat4::Identity(), 0);
    renderer->SubmitMesh(box, {}, Mat4::Identity(), 3);
    // No mesh has this handle. Submitting it is allowed and it is passed over when a camera draws.
    renderer->SubmitMesh(MeshHandle{999}, {}, Mat4::Identity(), 0);
    Camera onlyThree;
    onlyThree.cullingMask = 1u << 3;
    renderer->RenderCamera(onlyThree);
    EXPECT_EQ(renderer->Stats().meshesDrawn, 1);
    renderer->RenderCamera(Camera{});
    // The counter adds up over the cameras of a frame: one mesh from the first camera and two from
    // this one, which sees both layers.
    EXPECT_EQ(renderer->Stats().meshesDrawn, 3) << "the unknown mesh is never drawn";
}


TEST(ResolutionScale, DropsAtOnceToWhatFitsAndClimbsByTenths) {
    struct Case {
        float scale;
        double drawMs;
        float expected;
    } cases[] = {
        {1.0f, 12.0, 0.9f},  // a little slow: one tenth down
        {1.0f, 44.0, 0.6f},  // four times too slow: a quarter of the pixels, at the floor at once
        {1.0f, 20.0, 0.7f},  // 11/20 of the pixels: 0.74 of the side
        {0.6f, 30.0, 0.6f},  // never below the floor
        {0.8f, 8.0, 0.8f},   // within the band: stays
        {0.8f, 4.0, 0.9f},   // time to spare: a tenth up
        {1.0f, 2.0, 1.0f},   // never above the full size
    };
    // Going down, the scale is multiplied by the root of 11 ms over the time taken, because the
    // cost follows the pixel count, and then rounded down to a tenth. 20 ms gives sqrt(11 / 20) =
    // 0.74, so 0.7, while 44 ms gives 0.5, which the floor lifts to 0.6. Going up takes one tenth
    // at a time.
    for (const Case& c : cases)
        EXPECT_NEAR(Renderer::SteeredScale(c.scale, c.drawMs), c.expected, 1e-4f) << c.scale << " at " << c.drawMs << " ms";
}

// A detail of 0 leaves the choice to the renderer: drawing on the CPU skips a level and a graphics
// card does not. Any other value overrides that, but only for surfaces with a side above 64.
TEST(TextureDetail, OnlyLargeSurfacePicturesSkipTheirFirstLevel) {
    struct Case {
        const char* name;
        TextureUse use;
        float detail;
        bool software;
        int side;
        int skipped;
    } cases[] = {
        {"chosen, drawn by the CPU", TextureUse::Surface, 0, true, 256, 1},
        {"chosen, a graphics card", TextureUse::Surface, 0, false, 256, 0},
        {"half asked for on a card", TextureUse::Surface, 0.5f, false, 256, 1},
        {"full asked for on the CPU", TextureUse::Surface, 1, true, 256, 0},
        {"a small picture stays whole", TextureUse::Surface, 0.5f, true, 64, 0},
        {"just over the small size", TextureUse::Surface, 0.5f, true, 65, 1},
        {"lightmaps keep their light", TextureUse::Lightmap, 0.5f, true, 1024, 0},
        {"effect sheets", TextureUse::Effect, 0.5f, true, 512, 0},
        {"interface art", TextureUse::Interface, 0.5f, true, 512, 0},
    };
    // The height passed is half the width, so the longer side decides: 65 by 32 still loses a
    // level.
    for (const Case& c : cases)
        EXPECT_EQ(Renderer::SkippedLevels(c.use, c.detail, c.software, c.side, c.side / 2), c.skipped) << c.name;
}

TEST(TextureDetail, TheHeldBytesCountTheLevelsKept) {
    auto renderer = Renderer::CreateHeadless();
    renderer->BeginFrame();
    // Taken as a baseline, so the check does not depend on how large the glyph atlas is.
    const std::size_t before = renderer->Stats().textureBytes;  // the glyph atlas
    renderer->SetTextureDetail(0.5f);
    // The image has a size but no pixels, as the byte count needs only the dimensions. The detail
    // was set first because it takes effect when a texture is created.
    renderer->CreateTexture(Image{256, 256, {}}, TextureUse::Surface);
    renderer->CreateTexture(Image{256, 256, {}}, TextureUse::Lightmap);
    // The second BeginFrame brings the counters up to date with the two new textures.
    renderer->BeginFrame();
    // 262144 bytes. The surface holds a quarter, 65536, plus 21845 for its mipmaps, and the
    // lightmap 262144 plus 87381, so 436906 in all.
    const std::size_t level0 = 256 * 256 * 4;
    EXPECT_EQ(renderer->Stats().textureBytes - before, level0 / 4 + level0 / 12 + level0 + level0 / 3)
        << "the surface from its half-size level, the lightmap whole, each with a third for its mipmaps";
    EXPECT_EQ(renderer->TextureSize(TextureHandle{2}), (Vec2{256, 256})) << "sizes stay the picture's";
}

}  // namespace
}  // namespace vq
