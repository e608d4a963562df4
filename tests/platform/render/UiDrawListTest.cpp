/*
 * Checks the geometry the UI draw list builds, without drawing it. Elements become quads of six
 * vertices, gathered into batches that change with the texture or with the need for the shaped
 * program. Each test adds elements and reads the vertices and batches back, clearing the list
 * between cases because it keeps adding. In these coordinates y grows upwards, so a box's top is
 * its y plus its height. The last test leaves the list aside and fills a small glyph atlas until
 * it has no room.
 */
#include <gtest/gtest.h>

#include "platform/render/UiDrawList.h"

namespace vq {
namespace {

class UiDrawListTest : public ::testing::Test {
protected:
    // Must stay above list_, which is built from it: members are constructed in the order they are
    // declared. The texture ids 1 for glyphs and 5 for the sprite differ so that batches can be
    // told apart.
    GlyphAtlas glyphs_{FontLibrary::Shared(), 512};
    UiDrawList list_{FontLibrary::Shared(), glyphs_, TextureHandle{1}};
    // The sprite covers u from 0.5 to 1 and v from 0.25 to 0.75 of its texture. The uv values
    // expected below follow from these edges.
    Sprite sprite_{TextureHandle{5}, {0.5f, 0.25f, 0.5f, 0.5f}, {32, 32}};

    // Finds the smallest box around a run of vertices. The run must not be empty, or the starting
    // extremes come back as a huge negative size.
    Rect Bounds(std::size_t first, std::size_t count) const {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (std::size_t i = first; i < first + count; ++i) {
            Vec2 p = list_.Vertices()[i].position;
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

TEST_F(UiDrawListTest, FillAmountsCutTheImage) {
    // A horizontal fill of 0.25 keeps 50 of 200 pixels and ends at u = 0.5 + 0.25 x 0.5 = 0.625. A
    // vertical fill of 0.5 keeps the lower 20 of 40 pixels, so its top samples v = 0.75 - 0.5 x
    // 0.5 = 0.5. A radial fill leaves the quad whole and passes its amount on in the vertex, where
    // the other fills carry 2. An amount of 1.7 counts as 1.
    struct Case {
        ImageFill fill;
        float amount;
        Rect quad;
        float uvTop, uvBottom, uvRight, radial;
    } cases[] = {
        {ImageFill::None, 0.3f, {100, 50, 200, 40}, 0.25f, 0.75f, 1.0f, 2},
        {ImageFill::Horizontal, 0.25f, {100, 50, 50, 40}, 0.25f, 0.75f, 0.625f, 2},
        {ImageFill::Vertical, 0.5f, {100, 50, 200, 20}, 0.5f, 0.75f, 1.0f, 2},
        {ImageFill::Radial, 0.4f, {100, 50, 200, 40}, 0.25f, 0.75f, 1.0f, 0.4f},
        {ImageFill::Horizontal, 1.7f, {100, 50, 200, 40}, 0.25f, 0.75f, 1.0f, 2},
    };
    for (const Case& c : cases) {
        list_.Clear();
        list_.AddImage({100, 50, 200, 40}, sprite_, {Color::White(), 6, c.fill, c.amount});
        ASSERT_EQ(list_.Vertices().size(), 6u);
        EXPECT_EQ(Bounds(0, 6), c.quad);
        // The checks rely on the order of a quad's vertices: the first is the bottom left corner
        // and the third the top right.
        const UiVertex& bottomLeft = list_.Vertices()[0];
        const UiVertex& topRight = list_.Vertices()[2];
        EXPECT_FLOAT_EQ(bottomLeft.uv.y, c.uvBottom) << "the bottom of the quad samples the sprite's lower rows";
        EXPECT_FLOAT_EQ(topRight.uv.y, c.uvTop);
        EXPECT_FLOAT_EQ(topRight.uv.x, c.uvRight);
        EXPECT_FLOAT_EQ(bottomLeft.radialFill, c.radial);
        // Corners are rounded on the whole image, not on the cut part.
        EXPECT_EQ(bottomLeft.halfSize, (Vec2{100, 20}));
        // Measured from the centre of the whole 200 x 40 image, even when only 50 pixels of its
        // width are drawn.
        EXPECT_EQ(bottomLeft.local, (Vec2{-100, -20}));
    }
    list_.Clear();
    list_.AddImage({0, 0, 10, 10}, sprite_, {Color::White(), 0, ImageFill::Horizontal, 0});
    EXPECT_TRUE(list_.Vertices().empty()) << "an empty fill draws nothing";
}

TEST_F(UiDrawListTest, TextSitsInsideItsBoxAsAligned) {
    TextStyle style;
    style.size = 20;
    const Rect box{100, 100, 300, 80};
    struct Case {
        TextAlign align;
        TextVerticalAlign vertical;
        float expectLeft, expectTop, expectBottom;  // negative: not checked
    } cases[] = {
        {TextAlign::Left, TextVerticalAlign::Top, 100, 180, -1},
        {TextAlign::Right, TextVerticalAlign::Bottom, -1, -1, 100},
        {TextAlign::Center, TextVerticalAlign::Middle, -1, -1, -1},
    };
    for (const Case& c : cases) {
        list_.Clear();
        style.align = c.align;
        style.verticalAlign = c.vertical;
        list_.AddText("Hello 좀비", box, style);
        ASSERT_EQ(list_.Batches().size(), 1u);
        EXPECT_EQ(list_.Batches()[0].texture, TextureHandle{1});
        // Five Latin letters and two Korean syllables make seven quads; the space between them
        // adds none.
        EXPECT_EQ(list_.Vertices().size(), 7u * 6) << "one quad per visible glyph";
        Rect ink = Bounds(0, list_.Vertices().size());
        EXPECT_GE(ink.x, box.x - 1);
        EXPECT_LE(ink.x + ink.width, box.x + box.width + 1);
        EXPECT_GE(ink.y, box.y - 1);
        EXPECT_LE(ink.y + ink.height, box.y + box.height + 1);
        if (c.expectLeft >= 0) { EXPECT_NEAR(ink.x, c.expectLeft, 3); }
        // The top edge is at 100 + 80 = 180. The tolerance is wide because ink does not fill the
        // whole height of a line.
        if (c.expectTop >= 0) { EXPECT_NEAR(ink.y + ink.height, c.expectTop, 10); }
        if (c.expectBottom >= 0) { EXPECT_NEAR(ink.y, c.expectBottom, 8); }
        if (c.align == TextAlign::Right) { EXPECT_NEAR(ink.x + ink.width, box.x + box.width, 3); }
        if (c.align == TextAlign::Center) { EXPECT_NEAR(ink.x + ink.width / 2, box.x + box.width / 2, 3); }
    }
    EXPECT_GT(glyphs_.GlyphCount(), 0u);
}

// A label too big for its box (a long translation) shrinks until it fits; one that fits keeps
// its size.
TEST_F(UiDrawListTest, TextTooBigForItsBoxIsDrawnSmallerUntilItFits) {
    struct Case {
        const char* name;
        const char* text;
        Rect box;
        bool wrap;
        bool shrinks;
    } cases[] = {
        {"one line that fits", "Options", {100, 100, 300, 60}, false, false},
        {"one line too wide", "Pengaturan permainan", {100, 100, 96, 56}, false, true},
        {"Thai too wide", "ตัวเลือกทั้งหมด", {100, 100, 80, 56}, false, true},
        {"wrapped text that fits", "Zombies left in the stage", {100, 100, 300, 80}, true, false},
        {"wrapped text too tall", "Zombies are left in this stage, more than you can count", {100, 100, 150, 60}, true, true},
    };
    TextStyle style;
    style.size = 28;
    style.align = TextAlign::Center;
    style.verticalAlign = TextVerticalAlign::Middle;
    for (const Case& c : cases) {
        style.wrap = c.wrap;
        list_.Clear();
        // Drawn first in a box far larger than the text, to learn the size it takes when nothing
        // makes it shrink.
        list_.AddText(c.text, {0, 0, 5000, 5000}, style);
        const Rect free = Bounds(0, list_.Vertices().size());
        list_.Clear();
        list_.AddText(c.text, c.box, style);
        const Rect ink = Bounds(0, list_.Vertices().size());
        EXPECT_GE(ink.x, c.box.x - 1) << c.name;
        EXPECT_LE(ink.x + ink.width, c.box.x + c.box.width + 1) << c.name;
        // Height is held to the box only for wrapped text; a single line is checked by its width
        // alone.
        if (c.wrap) {
            EXPECT_GE(ink.y, c.box.y - 1) << c.name;
            EXPECT_LE(ink.y + ink.height, c.box.y + c.box.height + 1) << c.name;
        }
        if (c.shrinks) {
            const float fitted = FontLibrary::Shared().FitSize(c.text, style, {c.box.width, c.box.height});
            EXPECT_LT(fitted, style.size) << c.name << ": drawn smaller";
            // Not smaller than it needs: one pixel more would not fit.
            TextStyle larger = style;
            larger.size = fitted + 1;
            // The box width is passed to Measure only when wrapping, so that lines break as they
            // do when drawn. A width of 0 measures the text as one unbroken line.
            EXPECT_FALSE(FontLibrary::Fits(FontLibrary::Shared().Measure(c.text, larger, c.wrap ? c.box.width : 0),
                                           {c.box.width, c.box.height}, c.wrap)) << c.name;
        } else if (!c.wrap) {
            // Wrapped text is left out of this comparison: in the 5000-pixel box it stays on one
            // line, so its height there says nothing about the narrower box.
            EXPECT_EQ(ink.height, free.height) << c.name << ": kept its size";
        }
    }
    EXPECT_EQ(FontLibrary::Shared().FitSize("WWWWWWWWWW", style, {4, 40}), FontLibrary::kSmallestFitSize)
        << "a box no text fits gets the smallest size, not none";
}

// The two rounded rectangles share a batch, since neither colour nor radius splits one. The square
// one needs no shape and starts the second, then the image and the text each bring their own
// texture. The transparent rectangle gets no batch of its own. The last rectangle matches the
// second batch but may not join it, because it would then be drawn beneath the image and the text.
TEST_F(UiDrawListTest, BatchesFollowTextureAndShapeChangesInDrawOrder) {
    list_.AddRect({0, 0, 10, 10}, Color::Black(), 3);
    list_.AddRect({0, 0, 10, 10}, Color::White(), 2);
    list_.AddRect({0, 0, 10, 10}, Color::White());
    list_.AddImage({0, 0, 10, 10}, sprite_);
    list_.AddText("A", {0, 0, 50, 50}, TextStyle{});
    list_.AddRect({0, 0, 10, 10}, Color::Clear());
    list_.AddRect({0, 0, 10, 10}, Color::White());
    std::vector<std::pair<std::uint32_t, bool>> batches;
    for (const UiBatch& b : list_.Batches()) batches.push_back({b.texture.id, b.shaped});
    EXPECT_EQ(batches, (std::vector<std::pair<std::uint32_t, bool>>{{0, true}, {0, false}, {5, false}, {1, false}, {0, false}}));
    // The count is in vertices: two quads of six.
    EXPECT_EQ(list_.Batches()[0].count, 12u);
}

// Only elements the rasteriser alone would draw wrongly go to the shaped UI program: rounded,
// radially filled, turned, or with edges between pixels (the shape softens those).
TEST_F(UiDrawListTest, ElementsNeedTheShapeOnlyWhenCutPerPixel) {
    // A full radial fill cuts nothing away, so it goes without the shape, and a horizontal fill on
    // whole pixels is only a smaller quad. The rectangle 30.25 wide starts on a whole pixel but
    // ends at 40.25, which is enough to need softening.
    struct Case {
        const char* name;
        Rect rect;
        UiImageStyle style;
        UiTurn turn;
        bool shaped;
    };
    const Case cases[] = {
        {"square on whole pixels", {10, 20, 30, 40}, {}, {}, false},
        {"rounded corners", {10, 20, 30, 40}, {Color::White(), 4}, {}, true},
        {"radial fill", {10, 20, 30, 40}, {Color::White(), 0, ImageFill::Radial, 0.5f}, {}, true},
        {"full radial fill", {10, 20, 30, 40}, {Color::White(), 0, ImageFill::Radial, 1.0f}, {}, false},
        {"horizontal fill", {10, 20, 30, 40}, {Color::White(), 0, ImageFill::Horizontal, 0.5f}, {}, false},
        {"left edge between pixels", {10.5f, 20, 30, 40}, {}, {}, true},
        {"width ends between pixels", {10, 20, 30.25f, 40}, {}, {}, true},
        {"turned", {10, 20, 30, 40}, {}, {30, {25, 40}}, true},
    };
    for (const Case& c : cases) {
        list_.Clear();
        list_.AddImage(c.rect, sprite_, c.style, c.turn);
        ASSERT_EQ(list_.Batches().size(), 1u) << c.name;
        EXPECT_EQ(list_.Batches()[0].shaped, c.shaped) << c.name;
    }
    list_.Clear();
    // The box starts between pixels on both axes, which would send an image to the shaped program
    // but must not do so for text.
    list_.AddText("Ag", {10.5f, 20.25f, 200, 50}, TextStyle{});
    for (const UiBatch& b : list_.Batches()) EXPECT_FALSE(b.shaped) << "glyphs are never cut";
}

TEST(GlyphAtlas, FillsUpThenEmptiesForTheNextFrame) {
    GlyphAtlas atlas(FontLibrary::Shared(), 128);
    int font = FontLibrary::Shared().FontFor(U'M');
    AtlasGlyph lastInked;
    int placed = 0;
    // These are glyph numbers within the font, not characters. Get returns null once the atlas has
    // no room, which ends the loop early.
    for (int glyph = 30; glyph < 400; ++glyph) {
        const AtlasGlyph* g = atlas.Get(font, glyph, 40);
        if (!g) break;
        // Glyphs without ink are passed over, because the last patch is compared below with the
        // last glyph that had something to draw.
        if (g->width > 0 && g->height > 0) lastInked = *g;
        ++placed;
        ASSERT_LE(g->x + g->width, 128);
        ASSERT_LE(g->y + g->height, 128);
    }
    EXPECT_GT(placed, 3);
    // 370 is the number of glyphs the loop would ask for, so reaching it would mean the atlas
    // never filled.
    EXPECT_LT(placed, 370) << "a small atlas runs out of room";
    std::vector<GlyphPatch> patches = atlas.TakePatches();
    ASSERT_GT(patches.size(), 3u) << "the glyphs placed wait to be sent";
    const GlyphPatch& p = patches.back();
    // A patch is one pixel larger than its glyph on every side, so it starts one pixel earlier on
    // both axes. A glyph of 20 x 30 would give 22 x 32 = 704 bytes of coverage.
    EXPECT_EQ(p.x, lastInked.x - 1);
    EXPECT_EQ(p.y, lastInked.y - 1);
    ASSERT_EQ(p.coverage.size(), static_cast<std::size_t>((lastInked.width + 2) * (lastInked.height + 2)));
    bool borderEmpty = true, inked = false;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            // Coverage is one byte per pixel, stored row by row at the patch's own width and not
            // the atlas's.
            const std::uint8_t c = p.coverage[static_cast<std::size_t>(y * p.width + x)];
            if (x == 0 || y == 0 || x == p.width - 1 || y == p.height - 1) borderEmpty = borderEmpty && c == 0;
            else inked = inked || c > 0;
        }
    EXPECT_TRUE(borderEmpty) << "the border clears what the place held before a reset";
    EXPECT_TRUE(inked);
    // Taking the patches also empties the list, so the same glyphs are not sent again.
    EXPECT_TRUE(atlas.TakePatches().empty()) << "sent once";
    // The Get that found no room marked the atlas as full. The reset forgets every glyph, and the
    // last check shows that new ones can be placed again.
    EXPECT_TRUE(atlas.ResetIfFull());
    EXPECT_EQ(atlas.GlyphCount(), 0u);
    EXPECT_TRUE(atlas.Get(font, 40, 40));
}

}  // namespace
}  // namespace vq
