#pragma once
// The system fonts behind all on-screen text: a per-glyph fallback chain (Noto Sans for Latin,
// Cyrillic and Vietnamese, Noto Sans CJK in the face of the chosen language, Noto Sans Thai,
// DejaVu last), measurement and line layout. Works without a window.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace vq {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };
/// Han characters are drawn in the shapes of this language.
enum class CjkLanguage { Korean, Japanese, SimplifiedChinese, TraditionalChinese };

struct TextStyle {
    float size = 24.0f;  // pixels per em, rounded to whole pixels
    Color color = Color::White();
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    bool wrap = false;         // break lines to fit the box width (spaces first, else between characters)
    float lineSpacing = 1.0f;  // times the font's line height
};

struct PlacedGlyph {
    std::uint16_t font = 0;
    int glyph = 0;
    Vec2 pen;  // on the baseline, pixels right of and up from the block's top-left (y is negative)
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    Vec2 size;          // widest line, lines times line height
    int lineCount = 0;
    int pixelSize = 0;
    float lineHeight = 0;
};

/// Where a glyph's picture sits around its pen position, and how big it is, in pixels (y down).
struct GlyphBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int Width() const { return x1 - x0; }
    int Height() const { return y1 - y0; }
};

class FontLibrary {
public:
    /// Loads the system fonts; the missing ones are logged and skipped.
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// One library for the process: the CJK collection is large and read once.
    static FontLibrary& Shared();

    /// Adds a font at the end of the chain (face `faceIndex` of a collection); false if unreadable.
    bool AddFont(const std::string& path, int faceIndex = 0);
    void SetCjkLanguage(CjkLanguage language);
    CjkLanguage GetCjkLanguage() const;

    int FontCount() const;
    /// The font's family name and face ("Noto Sans CJK KR"), for logs and tests.
    std::string FontName(int font) const;
    /// The font that draws a code point (the first in the chain that has it), or -1.
    int FontFor(char32_t codePoint) const;

    /// Lays out UTF-8 text; `boxWidth` is the width lines are aligned in (and wrapped to, when the
    /// style wraps); 0 aligns within the widest line. Reuses `out`'s storage.
    void Layout(std::string_view utf8, const TextStyle& style, float boxWidth, TextLayout& out) const;
    Vec2 Measure(std::string_view utf8, const TextStyle& style, float wrapWidth = 0) const;
    /// The largest whole pixel size, at most the style's, at which the text fits `box`: one line
    /// within its width, wrapped text (wrapped at its width) within its height. Never below
    /// kSmallestFitSize, where it may still spill over.
    float FitSize(std::string_view utf8, const TextStyle& style, Vec2 box) const;
    static constexpr float kSmallestFitSize = 6;
    /// Whether text of `size` (as Layout or Measure gave it) fits `box` in the sense of FitSize.
    static bool Fits(Vec2 size, Vec2 box, bool wrap) { return wrap ? size.y <= box.y : size.x <= box.x; }

    GlyphBox GlyphBounds(int font, int glyph, int pixelSize) const;
    /// Draws a glyph's coverage (0..255) into a buffer at least GlyphBounds() big.
    void RasterizeGlyph(int font, int glyph, int pixelSize, std::uint8_t* out, int width, int height, int stride) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// Decodes one code point at `pos` and moves past it; malformed bytes give U+FFFD.
char32_t NextCodePoint(std::string_view utf8, std::size_t& pos);

}  // namespace vq
