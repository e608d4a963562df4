#pragma once
// A cache of rasterised glyphs packed into one square coverage texture, for the text shader. The
// texture holds the pixels: the atlas keeps only the glyphs rasterised since they were last sent.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/FontLibrary.h"

namespace vq {

struct AtlasGlyph {
    int x = 0, y = 0, width = 0, height = 0;  // in the atlas, rows from the top
    GlyphBox box;                             // placement around the pen
};

/// A glyph rasterised and not yet sent: its coverage with a border of one empty pixel all round
/// (so filtering at its edges reads nothing of what the place held before), rows from the top.
struct GlyphPatch {
    int x = 0, y = 0, width = 0, height = 0;  // in the atlas, the border included
    std::vector<std::uint8_t> coverage;       // width * height
};

class GlyphAtlas {
public:
    explicit GlyphAtlas(const FontLibrary& fonts, int size = 2048);

    /// The glyph's place, rasterising it on first use; nullptr when the atlas is full.
    const AtlasGlyph* Get(int font, int glyph, int pixelSize);
    /// Empties a full atlas so the next frame can fill it again; true when it did.
    bool ResetIfFull();

    int Size() const { return size_; }
    /// The glyphs rasterised since the last call, for the texture.
    std::vector<GlyphPatch> TakePatches();
    std::size_t GlyphCount() const { return glyphs_.size(); }

private:
    const FontLibrary& fonts_;
    int size_;
    std::vector<GlyphPatch> patches_;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
    bool full_ = false;
};

}  // namespace vq
