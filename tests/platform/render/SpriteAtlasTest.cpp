/*
 * Checks sprite atlases in three ways: an index parsed from a JSON string, an atlas put together
 * in memory, and one loaded by resource path from a picture and an index on disk. The first two
 * touch no files. The disk tests share a fixture that redirects the global assets root and log
 * sink while a test runs, then restores the root and removes the sink. A failed load is judged by
 * its log line as well as by the empty result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/resources/Resources.h"

namespace vq {
namespace {

TEST(SpriteAtlas, ReadsAnIndex) {
    std::string error;
    auto index = SpriteAtlas::ParseIndex(R"({"sprites": {"Coin": [0, 0, 16, 16], "Bar": [16, 4, 32, 8.5]}})", error);
    ASSERT_TRUE(index) << error;
    ASSERT_EQ(index->size(), 2u);
    EXPECT_EQ(index->at("Bar"), (Rect{16, 4, 32, 8.5f}));
}

TEST(SpriteAtlas, BrokenIndexesGiveAClearReason) {
    struct Case {
        const char* json;
        const char* reason;
    } cases[] = {
        {R"({"sprites": {"Coin": [0, 0, 16, 16])", "not valid JSON"},
        {"", "not valid JSON"},
        {R"([1, 2, 3])", "no \"sprites\""},
        {R"({"sprites": [0, 0, 1, 1]})", "no \"sprites\""},
        {R"({"sprites": {"Coin": [0, 0, 16]}})", "\"Coin\" is not [x, y, w, h]"},
        {R"({"sprites": {"Coin": [0, "0", 16, 16]}})", "\"Coin\" is not [x, y, w, h]"},
        {R"({"sprites": {"Coin": {"x": 0}}})", "\"Coin\" is not [x, y, w, h]"},
        {R"({"sprites": {"Coin": [0, 0, 0, 16]}})", "\"Coin\" has a negative position or an empty size"},
        {R"({"sprites": {"Coin": [-4, 0, 8, 16]}})", "\"Coin\" has a negative position or an empty size"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(SpriteAtlas::ParseIndex(c.json, error)) << c.json;
        // Looks for the reason as a part of the message, so the words around it may change without
        // breaking the test.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << " gave: " << error;
    }
}

TEST(SpriteAtlas, SpritesOutsideThePictureAreDroppedAndUvsAreFractions) {
    // "Outside" begins within the 64-pixel picture but ends at 48 + 32 = 80, so overlapping the
    // picture is not enough to be kept.
    SpriteAtlas::Index index{{"Icon", {32, 16, 32, 16}}, {"Outside", {48, 0, 32, 8}}};
    SpriteAtlas atlas = SpriteAtlas::FromParts("test", Image::Filled(64, 64, Color::White()), index);
    EXPECT_FALSE(atlas.Find("Outside"));
    EXPECT_FALSE(atlas.Find("Missing"));
    atlas.SetTexture(TextureHandle{7});
    auto icon = atlas.Find("Icon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->texture, TextureHandle{7});
    // Pixels divided by the picture's side: 32 / 64 = 0.5 and 16 / 64 = 0.25. The size below stays
    // in pixels.
    EXPECT_EQ(icon->uv, (Rect{0.5f, 0.25f, 0.5f, 0.25f}));
    EXPECT_EQ(icon->size, (Vec2{32, 16}));
}

class SpriteAtlasFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be read before the root is replaced below, or TearDown would have nothing to go
        // back to.
        previousRoot_ = resources::AssetsRoot();
        // A folder per test: CTest runs the two at once.
        root_ = std::filesystem::path(VQ_TEST_BINARY_DIR) /
                ("atlas-assets-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(root_ / "100_Image");
        resources::SetAssetsRoot(root_.string());
        log::SetTestSink([](std::string_view line, void* self) { static_cast<SpriteAtlasFiles*>(self)->log_ += line; },
                         this);
        ASSERT_TRUE(Image::Filled(8, 4, Color{1, 0, 0, 1}).WritePng((root_ / "100_Image/UI.png").string()));
    }
    void TearDown() override {
        // The sink holds a bare pointer to this fixture, so it has to go before the fixture is
        // destroyed.
        log::SetTestSink(nullptr, nullptr);
        resources::SetAssetsRoot(previousRoot_);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // test calls Load. Writing again replaces the earlier index.
    void WriteIndex(const std::string& text) { std::ofstream(root_ / "100_Image/UI.json") << text; }

    std::filesystem::path root_;
    std::string previousRoot_;
    std::string log_;
};

TEST_F(SpriteAtlasFiles, LoadsByResourcePath) {
    WriteIndex(R"({"sprites": {"Dot": [2, 1, 4, 2]}})");
    auto atlas = SpriteAtlas::Load("100_Image/UI");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->Picture().width, 8);
    EXPECT_EQ(atlas->Picture().At(3, 2), (Color{1, 0, 0, 1}));
    EXPECT_TRUE(atlas->Find("Dot"));
}

TEST_F(SpriteAtlasFiles, BrokenFilesAreLoggedNotLoaded) {
    WriteIndex(R"({"sprites": {"Dot": [2, 1, 4)");
    EXPECT_FALSE(SpriteAtlas::Load("100_Image/UI"));
    EXPECT_NE(log_.find("atlas 100_Image/UI: the index is not valid JSON"), std::string::npos) << log_;

    // Without this, text logged by the earlier load could satisfy the next search.
    log_.clear();
    EXPECT_FALSE(SpriteAtlas::Load("100_Image/Missing"));
    EXPECT_NE(log_.find("100_Image/Missing.png is missing"), std::string::npos) << log_;

    log_.clear();
    // The index is well-formed again, which leaves the overwritten picture as the broken part.
    WriteIndex(R"({"sprites": {}})");
    std::ofstream(root_ / "100_Image/UI.png") << "not a picture";
    EXPECT_FALSE(SpriteAtlas::Load("100_Image/UI"));
    EXPECT_NE(log_.find("cannot be decoded"), std::string::npos) << log_;
}

}  // namespace
}  // namespace vq
