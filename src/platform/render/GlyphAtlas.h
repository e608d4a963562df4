#pragma once
// A cache of rasterised glyphs packed into one square coverage picture, for the text shader.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/FontLibrary.h"

namespace vq {

struct AtlasGlyph {
    int x = 0, y = 0, width = 0, height = 0;  // in the atlas, rows from the top
    GlyphBox box;                             // placement around the pen
};

class GlyphAtlas {
public:
    explicit GlyphAtlas(const FontLibrary& fonts, int size = 2048);

    /// The glyph's place, rasterising it on first use; nullptr when the atlas is full.
    const AtlasGlyph* Get(int font, int glyph, int pixelSize);
    /// Empties a full atlas so the next frame can fill it again; true when it did.
    bool ResetIfFull();

    int Size() const { return size_; }
    const std::uint8_t* Pixels() const { return pixels_.data(); }
    /// The rows changed since the last call, [first, last); false when none did.
    bool TakeDirtyRows(int& first, int& last);
    std::size_t GlyphCount() const { return glyphs_.size(); }

private:
    const FontLibrary& fonts_;
    int size_;
    std::vector<std::uint8_t> pixels_;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
    int dirtyFirst_ = 0, dirtyLast_ = 0;
    bool full_ = false;
};

}  // namespace vq
