/*
 * Turns UTF-8 text into glyphs placed on lines, drawing on an ordered list of font faces. Layout
 * decodes code points, asks FontFor for the first usable face that has each one, measures
 * advances, cuts lines and places pens; Measure and FitSize run Layout again and keep only the
 * size. The glyph and font indices it hands out are what GlyphBounds and RasterizeGlyph take,
 * together with the same pixel size. A cache of code point to face is shared by these calls and
 * has to be emptied whenever the list or the CJK language changes.
 */
#include "platform/render/FontLibrary.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <cmath>
#include <optional>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/resources/MappedFile.h"

namespace vq {

// Needs `pos` inside `s`, as the lead byte is read unchecked. At least one byte is consumed per
// call, so a loop over malformed text still ends.
char32_t NextCodePoint(std::string_view s, std::size_t& pos) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char lead = byte(pos++);
    if (lead < 0x80) return lead;
    int extra = (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : 0;
    if (extra == 0) return 0xFFFD;
    // The mask leaves the lead's payload bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3 further bytes. E2
    // 82 AC gives 0x2, then 0x82, then 0x20AC.
    char32_t cp = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k, ++pos) {
        // The byte that breaks the sequence is not consumed: the next call reads it as a lead, so
        // an ASCII letter after a cut-off sequence survives.
        if (pos >= s.size() || (byte(pos) & 0xC0) != 0x80) return 0xFFFD;
        cp = cp << 6 | (byte(pos) & 0x3F);
    }
    // Indexed by the number of further bytes: a smaller value was encoded longer than it needs, as
    // C0 80 for 0, and is refused.
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
    return cp;
}

namespace {

constexpr const char* kLatinFont = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
constexpr const char* kCjkCollection = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kThaiFont = "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf";
constexpr const char* kLastResortFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Face {
    // Keeps the mapping alive: `info` points into these bytes, and the faces of one collection
    // share them.
    std::shared_ptr<const resources::MappedFile> data;
    stbtt_fontinfo info{};
    std::string name;
    std::optional<CjkLanguage> cjk;  // set for the faces of the CJK collection
};

// The name record is big-endian UTF-16, so the odd bytes are the low halves and spell out a Latin
// name. Without such a record the name is empty.
std::string FamilyName(const stbtt_fontinfo& info) {
    int length = 0;
    const char* utf16 = stbtt_GetFontNameString(&info, &length, STBTT_PLATFORM_ID_MICROSOFT, STBTT_MS_EID_UNICODE_BMP,
                                                STBTT_MS_LANG_ENGLISH, 1);
    std::string name;
    for (int i = 1; utf16 && i < length; i += 2) name += utf16[i];
    return name;
}

// Judged by the end of the family name alone. No value means the face is tied to no language: it
// is skipped when loading the collection, but a font added by itself is then usable under every
// language.
std::optional<CjkLanguage> CjkFaceLanguage(const std::string& family) {
    if (family.find("Mono") != std::string::npos) return std::nullopt;
    auto endsWith = [&](const char* suffix) {
        std::string_view f(family), s(suffix);
        return f.size() >= s.size() && f.substr(f.size() - s.size()) == s;
    };
    if (endsWith(" KR")) return CjkLanguage::Korean;
    if (endsWith(" JP")) return CjkLanguage::Japanese;
    if (endsWith(" SC")) return CjkLanguage::SimplifiedChinese;
    if (endsWith(" TC")) return CjkLanguage::TraditionalChinese;
    return std::nullopt;
}

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }
// Vowel signs and tone marks that attach to the consonant before them; a break there would tear
// them off.
bool IsThaiMark(char32_t c) { return c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E); }
/// Scripts written without spaces, where a line may break between characters.
bool MayBreakBefore(char32_t c) {
    // Closing punctuation, such as the ideographic comma and full stop, must not start a line.
    bool closing = c == 0x3001 || c == 0x3002 || c == 0xFF0C || c == 0xFF0E || c == 0xFF01 || c == 0xFF1F ||
                   c == 0x300D || c == 0x300F || c == 0xFF09;
    if (closing) return false;
    // 0x3130 to 0x318F, the Korean letters, are left out, and Hangul syllables lie outside these
    // ranges: Korean breaks at its spaces.
    return (c >= 0x2E80 && c <= 0x9FFF && !(c >= 0x3130 && c <= 0x318F)) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x0E01 && c <= 0x0E5B && !IsThaiMark(c));
}

// One decoded character; a newline keeps font -1 and must never be used to index the faces.
struct Item {
    int font = -1;
    int glyph = 0;
    float advance = 0;
    bool space = false, newline = false, breakBefore = false;
};

// A half-open range of `items`, with the width after trailing spaces are cut.
struct Line {
    std::size_t begin, end;
    float width;
};

}  // namespace

struct FontLibrary::Impl {
    std::vector<Face> faces;
    CjkLanguage language = CjkLanguage::Korean;
    // Misses are kept too, as -1, so an unsupported character searches the faces only once.
    mutable std::unordered_map<char32_t, int> fontForCodePoint;
    // Scratch that each Layout overwrites, kept for its capacity. Being changed from const
    // methods, it rules out overlapping calls from several threads.
    mutable std::vector<Item> items;
    mutable std::vector<Line> lines;

    bool Usable(const Face& f) const { return !f.cjk || *f.cjk == language; }
    float Scale(int font, int pixelSize) const {
        return stbtt_ScaleForMappingEmToPixels(&faces[font].info, static_cast<float>(pixelSize));
    }

    // Appends a face only once it has parsed and passed the filter, so a failure leaves the list
    // as it was. It does not empty the code point cache; that is up to the caller.
    bool Add(std::shared_ptr<const resources::MappedFile> data, int faceIndex, bool onlyCjk) {
        const unsigned char* bytes = data->data();
        int offset = stbtt_GetFontOffsetForIndex(bytes, faceIndex);
        Face face;
        face.data = data;
        if (offset < 0 || !stbtt_InitFont(&face.info, bytes, offset)) return false;
        face.name = FamilyName(face.info);
        face.cjk = CjkFaceLanguage(face.name);
        if (onlyCjk && !face.cjk) return false;
        faces.push_back(std::move(face));
        return true;
    }
};

FontLibrary::FontLibrary() : impl_(std::make_unique<Impl>()) {
    // The order of these calls is the order of fallback, and the first face loaded also sets the
    // line metrics in Layout.
    AddFont(kLatinFont);
    // Mapped, not read: only the pages of the faces and glyphs in use are ever loaded.
    if (auto data = resources::MappedFile::Open(kCjkCollection)) {
        int count = stbtt_GetNumberOfFonts(data->data());
        for (int i = 0; i < count; ++i) impl_->Add(data, i, true);
    } else {
        log::Warning(std::string("font ") + kCjkCollection + " is missing: Korean, Japanese and Chinese will not show");
    }
    AddFont(kThaiFont);
    AddFont(kLastResortFont);
    if (impl_->faces.empty()) log::Error("no system font could be loaded: text will not show");
}

FontLibrary::~FontLibrary() = default;

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library;
    return library;
}

bool FontLibrary::AddFont(const std::string& path, int faceIndex) {
    auto data = resources::MappedFile::Open(path);
    if (!data || !impl_->Add(data, faceIndex, false)) {
        log::Warning("font " + path + " cannot be loaded");
        return false;
    }
    // Characters cached as -1 may be found in the new font.
    impl_->fontForCodePoint.clear();
    return true;
}

void FontLibrary::SetCjkLanguage(CjkLanguage language) {
    if (language == impl_->language) return;
    impl_->language = language;
    impl_->fontForCodePoint.clear();
}

CjkLanguage FontLibrary::GetCjkLanguage() const { return impl_->language; }
int FontLibrary::FontCount() const { return static_cast<int>(impl_->faces.size()); }

std::string FontLibrary::FontName(int font) const {
    return font >= 0 && font < FontCount() ? impl_->faces[font].name : std::string();
}

int FontLibrary::FontFor(char32_t codePoint) const {
    // One lookup both finds and reserves the entry; the faces are searched only when it is new.
    auto [it, fresh] = impl_->fontForCodePoint.try_emplace(codePoint, -1);
    if (fresh)
        for (int f = 0; f < FontCount(); ++f)
            if (impl_->Usable(impl_->faces[f]) && stbtt_FindGlyphIndex(&impl_->faces[f].info, int(codePoint)) != 0) {
                it->second = f;
                break;
            }
    return it->second;
}

void FontLibrary::Layout(std::string_view utf8, const TextStyle& style, float boxWidth, TextLayout& out) const {
    out.glyphs.clear();
    out.size = {};
    out.lineCount = 0;
    // Rounded and at least 1: 23.6 becomes 24, and 0.2 becomes 1.
    out.pixelSize = std::max(1, static_cast<int>(std::lround(style.size)));
    out.lineHeight = 0;
    if (impl_->faces.empty()) return;

    const int px = out.pixelSize;
    int ascent = 0, descent = 0, gap = 0;
    // The first face sets the height of every line, whichever fonts its glyphs come from, so lines
    // stay evenly spaced. Descent is negative: ascent 1000, descent -300 and gap 0 at scale 0.02
    // make 26 pixels.
    stbtt_GetFontVMetrics(&impl_->faces[0].info, &ascent, &descent, &gap);
    const float primaryScale = impl_->Scale(0, px);
    out.lineHeight = (ascent - descent + gap) * primaryScale * style.lineSpacing;
    const float baseline = ascent * primaryScale;

    // Code points to glyphs with their advances.
    auto& items = impl_->items;
    items.clear();
    int previousFont = -1, previousGlyph = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t cp = NextCodePoint(utf8, pos);
        Item item;
        if (cp == '\n') {
            item.newline = true;
            items.push_back(item);
            previousFont = -1;
            continue;
        }
        // Carriage returns vanish here, so CRLF breaks a line once.
        if (cp < 0x20 || cp == 0x7F) continue;
        item.space = IsSpace(cp);
        item.breakBefore = MayBreakBefore(cp);
        item.font = FontFor(cp);
        if (item.font < 0) item.font = 0;  // the first font's missing-glyph box
        const stbtt_fontinfo& info = impl_->faces[item.font].info;
        item.glyph = stbtt_FindGlyphIndex(&info, int(cp));
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&info, item.glyph, &advance, &bearing);
        // Glyph indices have meaning only within one font, so a pair across a font change is not
        // kerned.
        float kern = previousFont == item.font ? float(stbtt_GetGlyphKernAdvance(&info, previousGlyph, item.glyph)) : 0;
        item.advance = (advance + kern) * impl_->Scale(item.font, px);
        previousFont = item.font;
        previousGlyph = item.glyph;
        items.push_back(item);
    }

    // Lines: break at newlines, and when wrapping at the last space or breakable character.
    auto& lines = impl_->lines;
    lines.clear();
    auto widthOf = [&](std::size_t b, std::size_t e) {
        float w = 0;
        for (std::size_t i = b; i < e; ++i) w += items[i].advance;
        return w;
    };
    // Trailing spaces are cut before measuring, or they would shift centred and right-aligned
    // lines.
    auto emit = [&](std::size_t b, std::size_t e) {
        while (e > b && items[e - 1].space) --e;
        lines.push_back({b, e, widthOf(b, e)});
    };
    const bool wrap = style.wrap && boxWidth > 0;
    const std::size_t none = static_cast<std::size_t>(-1);
    std::size_t begin = 0, breakAt = none;
    float x = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (item.newline) {
            emit(begin, i);
            begin = i + 1;
            x = 0;
            breakAt = none;
            continue;
        }
        if (item.breakBefore && i > begin) breakAt = i;
        // Spaces never force a break, they may hang past the edge. `i > begin` puts at least one
        // character on a line, however narrow the box.
        if (wrap && !item.space && i > begin && x + item.advance > boxWidth) {
            // With a box of 50 and advances of 10, "abc defg" overflows at "e": the break noted
            // after the space is used, "abc" is emitted and "d" is carried over, so x restarts at
            // 10. With no break noted, the cut falls before the current character.
            std::size_t cut = breakAt != none && breakAt > begin ? breakAt : i;
            emit(begin, cut);
            begin = cut;
            while (begin < i && items[begin].space) ++begin;
            x = widthOf(begin, i);
            breakAt = none;
        }
        if (item.space) breakAt = i + 1;
        x += item.advance;
    }
    // The last line has no newline to emit it. Text ending in a newline gains an empty line here,
    // while empty text has no lines at all.
    if (!items.empty()) emit(begin, items.size());

    for (const Line& line : lines) out.size.x = std::max(out.size.x, line.width);
    out.lineCount = static_cast<int>(lines.size());
    out.size.y = out.lineCount * out.lineHeight;
    const float alignWidth = boxWidth > 0 ? boxWidth : out.size.x;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const Line& line = lines[k];
        // A line wider than the box gets a negative start: 120 centred in 100 begins at -10.
        float penX = style.align == TextAlign::Left     ? 0
                     : style.align == TextAlign::Center ? (alignWidth - line.width) * 0.5f
                                                        : alignWidth - line.width;
        float penY = -(baseline + k * out.lineHeight);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (!items[i].space)
                out.glyphs.push_back({static_cast<std::uint16_t>(items[i].font), items[i].glyph, {penX, penY}});
            penX += items[i].advance;
        }
    }
}

Vec2 FontLibrary::Measure(std::string_view utf8, const TextStyle& style, float wrapWidth) const {
    TextLayout layout;
    TextStyle measured = style;
    // The width argument decides about wrapping, overriding the style's own flag.
    measured.wrap = wrapWidth > 0;
    Layout(utf8, measured, wrapWidth, layout);
    return layout.size;
}

float FontLibrary::FitSize(std::string_view utf8, const TextStyle& style, Vec2 box) const {
    TextStyle trial = style;
    auto fits = [&](float size) {
        trial.size = size;
        return Fits(Measure(utf8, trial, style.wrap ? box.x : 0), box, style.wrap);
    };
    float largest = std::round(style.size);
    // A size already at or under the smallest is returned without being tested.
    if (largest <= kSmallestFitSize || fits(largest)) return largest;
    // Whole pixel sizes: at `high` it does not fit; at `low` it does, or `low` is the smallest.
    float low = kSmallestFitSize, high = largest;
    // Halving relies on text that fits at one size fitting at smaller ones. From 6 and 24, with 17
    // the largest that fits, it tries 15, 19, 17 and 18, and ends with low at 17.
    while (high - low > 1) {
        float middle = std::floor((low + high) / 2);
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

GlyphBox FontLibrary::GlyphBounds(int font, int glyph, int pixelSize) const {
    GlyphBox box;
    // An unknown font gives an empty box.
    if (font < 0 || font >= FontCount()) return box;
    float scale = impl_->Scale(font, pixelSize);
    stbtt_GetGlyphBitmapBox(&impl_->faces[font].info, glyph, scale, scale, &box.x0, &box.y0, &box.x1, &box.y1);
    return box;
}

// The glyph box's top-left lands on `out[0]`, so the caller adds the offset from GlyphBounds when
// placing the picture. An unknown font leaves the buffer untouched.
void FontLibrary::RasterizeGlyph(int font, int glyph, int pixelSize, std::uint8_t* out, int width, int height,
                                 int stride) const {
    if (font < 0 || font >= FontCount()) return;
    float scale = impl_->Scale(font, pixelSize);
    stbtt_MakeGlyphBitmap(&impl_->faces[font].info, out, width, height, stride, scale, scale, glyph);
}

}  // namespace vq
