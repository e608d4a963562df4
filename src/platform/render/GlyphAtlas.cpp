/*
 * Places glyphs in rows on one square texture and remembers where they went, so a glyph is
 * rasterised at most once between resets. Get stores the place in a map and queues the pixels,
 * which the caller drains with TakePatches. Once a glyph finds no room, new ones are refused until
 * ResetIfFull forgets the places; known glyphs are still found.
 */
#include "platform/render/GlyphAtlas.h"

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"

namespace vq {

GlyphAtlas::GlyphAtlas(const FontLibrary& fonts, int size)
    : fonts_(fonts), size_(size) {}

const AtlasGlyph* GlyphAtlas::Get(int font, int glyph, int pixelSize) {
    // The unsigned casts stop a negative value from spreading its sign bits over the key's other
    // fields.
    std::uint64_t key = std::uint64_t(std::uint16_t(font)) << 48 | std::uint64_t(std::uint16_t(pixelSize)) << 32 |
                        std::uint32_t(glyph);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    if (full_) return nullptr;

    AtlasGlyph placed;
    placed.box = fonts_.GlyphBounds(font, glyph, pixelSize);
    placed.width = placed.box.Width();
    placed.height = placed.box.Height();
    // Shelf packing with a one-pixel gap so that filtering never bleeds between glyphs.
    if (shelfX_ + placed.width + 1 > size_) {
        shelfX_ = 1;
        shelfY_ += shelfHeight_ + 1;
        shelfHeight_ = 0;
    }
    // With a size of 2048 the widest glyph that fits is 2046, leaving a gap pixel on each side.
    if (placed.width + 2 > size_ || shelfY_ + placed.height + 1 > size_) {
        full_ = true;
        log::Warning("glyph atlas is full: it is emptied for the next frame");
        return nullptr;
    }
    placed.x = shelfX_;
    placed.y = shelfY_;
    shelfX_ += placed.width + 1;
    shelfHeight_ = std::max(shelfHeight_, placed.height);
    if (placed.width > 0 && placed.height > 0) {
        // The gaps keep the border inside the atlas: a glyph starts a pixel in and ends a pixel short.
        GlyphPatch patch{placed.x - 1, placed.y - 1, placed.width + 2, placed.height + 2, {}};
        patch.coverage.assign(static_cast<std::size_t>(patch.width) * patch.height, 0);
        // Writing starts one row and one column in, past the empty border.
        fonts_.RasterizeGlyph(font, glyph, pixelSize, &patch.coverage[static_cast<std::size_t>(patch.width) + 1],
                              placed.width, placed.height, patch.width);
        patches_.push_back(std::move(patch));
    }
    // The pointer survives later insertions into the map, but not ResetIfFull.
    return &glyphs_.emplace(key, placed).first->second;
}

bool GlyphAtlas::ResetIfFull() {
    if (!full_) return false;
    glyphs_.clear();
    shelfX_ = shelfY_ = 1;
    shelfHeight_ = 0;
    full_ = false;
    return true;
}

std::vector<GlyphPatch> GlyphAtlas::TakePatches() { return std::exchange(patches_, {}); }

}  // namespace vq
