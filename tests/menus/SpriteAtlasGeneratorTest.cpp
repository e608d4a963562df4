/*
 * Takes the sprite generator through its stages: JSON is parsed into a sheet, pictures are loaded,
 * shapes are drawn into bitmaps, rectangles are packed and the atlas is written and read back.
 * Parsing and picture loading add to a list of problems that the tests inspect, while drawing is
 * judged by single pixels chosen inside, outside and on the edge of a shape. The two tests that
 * touch the disk work in a temporary folder of their own and remove it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AtlasPacker.h"
#include "AtlasWriter.h"
#include "ShapeRaster.h"
#include "SpriteSheet.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/resources/Resources.h"

namespace {

// One 20 x 20 sprite holding the given shape (JSON text), drawn.
ui_atlas::Bitmap Draw(const std::string& shape) {
    // The text is pasted into a JSON array, so a caller may also pass several shapes separated by
    // commas.
    const std::string text = R"({"atlas": "T", "sprites": {"s": {"size": [20, 20], "shapes": [)" + shape + "]}}}";
    ui_atlas::SpriteSheet sheet;
    std::vector<std::string> problems;
    EXPECT_TRUE(ui_atlas::ParseSpriteSheet(text, "test.json", sheet, problems));
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(sheet.sprites.size(), 1u);
    return ui_atlas::RasteriseSprite(sheet.sprites.at(0));
}

// Pixels are four bytes in the order red, green, blue, alpha.
int Alpha(const ui_atlas::Bitmap& b, int x, int y) { return b.Pixel(x, y)[3]; }

TEST(SpriteAtlasGenerator, EachShapeCoversItsInsideWithSoftEdges) {
    struct Case {
        const char* name;
        std::string shape;
        // One pixel fully covered, one untouched and one that the outline passes through.
        int in_x, in_y, out_x, out_y, edge_x, edge_y;
    };
    // The edge pixels follow from the geometry. The rect starts at 2 and is 10.5 wide, so it ends
    // at 12.5 and half covers column 12. The line at height 10 is 3 thick and ends at 11.5, half
    // covering row 11. The ring's hole has radius 6, and pixel (5, 5) lies between about 5.7 and
    // 7.1 from the centre. The polygon has a notch reaching up to (10, 10), so (10, 17) must stay
    // empty.
    const Case cases[] = {
        {"rect", R"({"shape": "rect", "rect": [2, 2, 10.5, 8], "color": [255, 0, 0]})", 5, 5, 15, 5, 12, 5},
        {"roundrect", R"({"shape": "roundrect", "rect": [0, 0, 20, 20], "radius": 8, "color": [255, 0, 0]})", 10, 10, 0, 0, 2, 2},
        {"circle", R"({"shape": "circle", "rect": [0, 0, 20, 20], "color": [255, 0, 0]})", 10, 10, 1, 1, 2, 3},
        {"circle by centre", R"({"shape": "circle", "points": [[10, 10]], "radius": 5, "color": [255, 0, 0]})", 10, 10, 2, 10, 13, 13},
        {"ring", R"({"shape": "ring", "rect": [0, 0, 20, 20], "width": 4, "color": [255, 0, 0]})", 1, 10, 10, 10, 5, 5},
        {"triangle", R"({"shape": "triangle", "points": [[0, 0], [20, 0], [0, 20]], "color": [255, 0, 0]})", 3, 3, 17, 17, 10, 9},
        {"line", R"({"shape": "line", "points": [[2, 10], [18, 10]], "width": 3, "color": [255, 0, 0]})", 10, 10, 10, 14, 10, 11},
        {"polygon", R"({"shape": "polygon", "points": [[0, 0], [20, 0], [20, 20], [10, 10], [0, 20]], "color": [255, 0, 0]})", 10, 3, 10, 17, 14, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ui_atlas::Bitmap b = Draw(c.shape);
        EXPECT_EQ(Alpha(b, c.in_x, c.in_y), 255);
        EXPECT_EQ(b.Pixel(c.in_x, c.in_y)[0], 255);
        EXPECT_EQ(Alpha(b, c.out_x, c.out_y), 0);
        const int edge = Alpha(b, c.edge_x, c.edge_y);
        EXPECT_GT(edge, 0);
        EXPECT_LT(edge, 255) << "an edge pixel is partly covered";
    }
}

TEST(SpriteAtlasGenerator, ShapesBlendInOrderAndGradientsRunTopToBottom) {
    // The gradient runs from blue at the top to red at the bottom; the second shape covers the
    // left half, so x = 15 shows the gradient alone and x = 5 the mixture.
    const ui_atlas::Bitmap b = Draw(R"({"shape": "rect", "rect": [0, 0, 20, 20], "color": [0, 0, 255], "gradient": [255, 0, 0]},
                                       {"shape": "rect", "rect": [0, 0, 10, 20], "color": [0, 255, 0, 128]})");
    EXPECT_GT(b.Pixel(15, 0)[2], 240);
    EXPECT_GT(b.Pixel(15, 19)[0], 240);
    EXPECT_NEAR(b.Pixel(15, 10)[0], 128, 10) << "halfway down, halfway between";
    const std::uint8_t* mixed = b.Pixel(5, 0);
    // An alpha of 128 out of 255 gives green about 128 and leaves blue about 127. Blue has the
    // wider tolerance because the gradient has already begun in the first row.
    EXPECT_NEAR(mixed[1], 128, 2) << "a half-transparent shape over blue";
    EXPECT_NEAR(mixed[2], 127, 10);
    EXPECT_EQ(mixed[3], 255);
}

TEST(SpriteAtlasGenerator, BadFilesAndShapesAreReportedByName) {
    struct Case {
        const char* name;
        std::string text;
        // False when the file as a whole is refused. A fault inside one sprite still returns true
        // and is told through the problem list.
        bool readable;
        std::string problem;
    };
    // The sprite faults are a shape without a known name, colour or enough points, a width of 5000
    // against a limit of 2048, and a picture path that leaves its folder.
    const Case cases[] = {
        {"malformed", "{\"atlas\": ", false, "bad.json: not a JSON object"},
        {"escaping atlas", R"({"atlas": "../x", "sprites": {}})", false, "relative resource path"},
        {"unknown shape", R"({"atlas": "A", "sprites": {"s": {"size": [4, 4], "shapes": [{"shape": "star", "color": [1, 2, 3]}]}}})", true,
         "bad.json: sprite \"s\": unknown shape \"star\""},
        {"no colour", R"({"atlas": "A", "sprites": {"s": {"size": [4, 4], "shapes": [{"shape": "rect", "rect": [0, 0, 1, 1]}]}}})", true, "color"},
        {"short triangle", R"({"atlas": "A", "sprites": {"s": {"size": [4, 4], "shapes": [{"shape": "triangle", "points": [[0, 0]], "color": [1, 1, 1]}]}}})",
         true, "three points"},
        {"huge sprite", R"({"atlas": "A", "sprites": {"s": {"size": [5000, 4], "shapes": []}}})", true, "from 1 to 2048"},
        {"escaping picture", R"({"atlas": "A", "sprites": {"s": {"size": [4, 4], "picture": "../p.png", "shapes": []}}})", true,
         "inside the sprites folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui_atlas::SpriteSheet sheet;
        std::vector<std::string> problems;
        EXPECT_EQ(ui_atlas::ParseSpriteSheet(c.text, "bad.json", sheet, problems), c.readable);
        // One fault must give one report, with no follow-up messages; this also makes reading
        // problems[0] valid below.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
    }
}

// A rendered picture lies under the sprite's shapes; one missing or of another size is reported
// and its sprite is still drawn from its shapes.
TEST(SpriteAtlasGenerator, APictureLiesUnderTheShapesAndABadOneIsReported) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("vq-pictures-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The picture is 8 x 4 and green: it matches the size of \"fits\" but not the 16 x 4 of
    // \"small\".
    ASSERT_TRUE(vq::Image::Filled(8, 4, vq::Color{0, 1, 0, 1}).WritePng((folder / "green.png").string()));
    const std::string text = R"({"atlas": "A", "sprites": {
        "fits": {"size": [8, 4], "picture": "green.png", "shapes": [{"shape": "rect", "rect": [0, 0, 2, 4], "color": [255, 0, 0]}]},
        "small": {"size": [16, 4], "picture": "green.png", "shapes": [{"shape": "rect", "rect": [0, 0, 2, 4], "color": [255, 0, 0]}]},
        "gone": {"size": [8, 4], "picture": "none.png", "shapes": []}}})";
    ui_atlas::SpriteSheet sheet;
    std::vector<std::string> problems;
    ASSERT_TRUE(ui_atlas::ParseSpriteSheet(text, "p.json", sheet, problems));
    // Adds to the same list that parsing used, so the two problems expected below are the total of
    // both steps.
    ui_atlas::LoadSpritePictures(folder, sheet, problems);
    // Removed before anything is drawn, so the drawing has to work from pictures already held in
    // the sheet.
    std::filesystem::remove_all(folder);
    ASSERT_EQ(problems.size(), 2u);
    // Finds a sprite by name, so the test does not rely on the order in the sheet. An unknown name
    // is recorded as a failure and gives an empty bitmap.
    auto sprite = [&](const std::string& name) {
        for (const auto& s : sheet.sprites)
            if (s.name == name) return ui_atlas::RasteriseSprite(s);
        ADD_FAILURE() << name;
        return ui_atlas::Bitmap{};
    };
    // The red shape covers columns 0 and 1, so column 1 shows the shape and column 5 what lies
    // beneath it.
    const ui_atlas::Bitmap fits = sprite("fits");
    EXPECT_EQ(fits.Pixel(1, 1)[0], 255) << "the shape over the picture";
    EXPECT_EQ(fits.Pixel(5, 1)[1], 255) << "the picture";
    EXPECT_EQ(Alpha(fits, 5, 1), 255);
    const ui_atlas::Bitmap small = sprite("small");
    EXPECT_EQ(small.Pixel(1, 1)[0], 255);
    // The red shape is still drawn, but outside it the sprite stays clear: a picture of another
    // size is left out, not stretched.
    EXPECT_EQ(Alpha(small, 5, 1), 0) << "no picture of the wrong size";
    bool namedSize = false, namedMissing = false;
    for (const std::string& p : problems) {
        // Both texts must be in the same message: the sprite's name and the real size of the
        // picture. The order of the two reports is left open.
        namedSize |= p.find("\"small\"") != std::string::npos && p.find("8 x 4") != std::string::npos;
        namedMissing |= p.find("none.png cannot be read") != std::string::npos;
    }
    EXPECT_TRUE(namedSize && namedMissing) << problems[0] << " / " << problems[1];
}

TEST(SpriteAtlasGenerator, PackedSpritesNeverOverlapAndStayInThePicture) {
    std::vector<ui_atlas::Size> sizes;
    // A fixed formula gives a varied but repeatable mix: k = 0 is 16 x 12 and k = 10 is 186 x 122.
    // Widths stay within 16 to 215 and heights within 12 to 151.
    for (int k = 0; k < 60; ++k) sizes.push_back({16 + (k * 37) % 200, 12 + (k * 53) % 140});
    // One strip far wider than the rest, which the packed picture must be wide enough to hold.
    sizes.push_back({900, 20});
    const int gap = 2;
    const ui_atlas::Packing packing = ui_atlas::PackRects(sizes, gap);
    // Places come back in the order of the sizes, so one index serves both lists below.
    ASSERT_EQ(packing.places.size(), sizes.size());
    for (std::size_t a = 0; a < sizes.size(); ++a) {
        const auto& p = packing.places[a];
        // The gap is also required along the border of the picture, on all four sides.
        EXPECT_GE(p.x, gap);
        EXPECT_GE(p.y, gap);
        EXPECT_LE(p.x + sizes[a].width + gap, packing.width);
        EXPECT_LE(p.y + sizes[a].height + gap, packing.height);
        // Starting at a + 1 compares each pair once and no sprite with itself.
        for (std::size_t b = a + 1; b < sizes.size(); ++b) {
            const auto& q = packing.places[b];
            // Being clear on one side is enough. With a gap of 2, a sprite at x = 2 that is 16
            // wide needs its right neighbour to start at 20 or later.
            const bool apart = p.x + sizes[a].width + gap <= q.x || q.x + sizes[b].width + gap <= p.x ||
                               p.y + sizes[a].height + gap <= q.y || q.y + sizes[b].height + gap <= p.y;
            EXPECT_TRUE(apart) << a << " and " << b;
        }
    }
}

TEST(SpriteAtlasGenerator, TheWrittenIndexNamesEverySpriteAtItsSize) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("vq-atlas-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left, so the files read below
    // were written by this one.
    std::filesystem::remove_all(root);
    ui_atlas::SpriteSheet atlas;
    atlas.atlas = "100_Image/Test";
    std::vector<std::string> problems;
    // Sprite b has no shapes, yet it must still get a place and an entry in the index.
    ASSERT_TRUE(ui_atlas::ParseSpriteSheet(R"({"atlas": "100_Image/Test", "sprites": {
        "a": {"size": [30, 10], "shapes": [{"shape": "rect", "rect": [0, 0, 30, 10], "color": [255, 255, 255]}]},
        "b": {"size": [8, 40], "shapes": []}}})", "t.json", atlas, problems));
    std::string error;
    // The slash in the atlas name becomes a folder under the root, with the picture and its index
    // side by side.
    ASSERT_TRUE(ui_atlas::WriteAtlas(root.string(), atlas, error)) << error;
    auto picture = vq::Image::LoadFile((root / "100_Image/Test.png").string());
    ASSERT_TRUE(picture);
    auto text = vq::resources::ReadFile((root / "100_Image/Test.json").string());
    ASSERT_TRUE(text);
    // Read back through vq::SpriteAtlas, so the written index is checked against the parser of the
    // rendering code.
    auto index = vq::SpriteAtlas::ParseIndex(*text, error);
    ASSERT_TRUE(index) << error;
    ASSERT_EQ(index->size(), 2u);
    EXPECT_EQ(index->at("a").width, 30);
    EXPECT_EQ(index->at("a").height, 10);
    EXPECT_EQ(index->at("b").width, 8);
    EXPECT_EQ(index->at("b").height, 40);
    const vq::Rect a = index->at("a");
    // An offset of (15, 5) is the middle of the 30 x 10 sprite, well away from its soft edges.
    EXPECT_EQ(picture->At(static_cast<int>(a.x) + 15, static_cast<int>(a.y) + 5), vq::Color::White()) << "the sprite is where the index says";
    // The pixel just left of the sprite. It exists because packing keeps a gap at the border too.
    EXPECT_EQ(picture->At(static_cast<int>(a.x) - 1, static_cast<int>(a.y)).a, 0.0f) << "a clear gap around it";
    std::filesystem::remove_all(root);
}

}  // namespace
