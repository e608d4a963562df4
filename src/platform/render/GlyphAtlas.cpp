#include "platform/render/GlyphAtlas.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace vq {

GlyphAtlas::GlyphAtlas(const FontLibrary& fonts, int size)
    : fonts_(fonts), size_(size), pixels_(static_cast<std::size_t>(size) * size) {}

const AtlasGlyph* GlyphAtlas::Get(int font, int glyph, int pixelSize) {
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
        fonts_.RasterizeGlyph(font, glyph, pixelSize, &pixels_[static_cast<std::size_t>(placed.y) * size_ + placed.x],
                              placed.width, placed.height, size_);
        dirtyFirst_ = dirtyFirst_ == dirtyLast_ ? placed.y : std::min(dirtyFirst_, placed.y);
        dirtyLast_ = std::max(dirtyLast_, placed.y + placed.height);
    }
    return &glyphs_.emplace(key, placed).first->second;
}

bool GlyphAtlas::ResetIfFull() {
    if (!full_) return false;
    glyphs_.clear();
    std::fill(pixels_.begin(), pixels_.end(), 0);
    shelfX_ = shelfY_ = 1;
    shelfHeight_ = 0;
    dirtyFirst_ = 0;
    dirtyLast_ = size_;
    full_ = false;
    return true;
}

bool GlyphAtlas::TakeDirtyRows(int& first, int& last) {
    if (dirtyFirst_ == dirtyLast_) return false;
    first = dirtyFirst_;
    last = dirtyLast_;
    dirtyFirst_ = dirtyLast_ = 0;
    return true;
}

}  // namespace vq
