/*
 * Checks text on its way from bytes to placed glyphs: decoding UTF-8, choosing a font for each
 * character, measuring, and laying out lines. The tests use the one shared font library, so a
 * setting changed in one would carry over to the next. Sizes are mostly checked as relations
 * between two measurements or within a tolerance, not as exact pixel counts.
 */
#include <gtest/gtest.h>

#include "platform/render/FontLibrary.h"

namespace vq {
namespace {

TEST(FontLibrary, MeasuresEveryScriptWiderForMoreGlyphs) {
    struct Case {
        const char* script;
        const char* shorter;
        const char* longer;
    } cases[] = {
        {"Latin", "Zombie", "Zombie hunter"},
        {"Korean", "좀비", "좀비를 모두 처치하세요"},
        {"Japanese", "ゾンビ", "ゾンビを全部倒せ"},
        {"Chinese", "僵尸", "消灭所有僵尸"},
        {"Thai", "ซอมบี้", "ฆ่าซอมบี้ทั้งหมด"},
        {"Vietnamese", "Tiếng", "Tiếng Việt có dấu"},
        {"Cyrillic", "Зомби", "Убейте всех зомби"},
    };
    FontLibrary& fonts = FontLibrary::Shared();
    TextStyle style;
    style.size = 24;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Vec2 a = fonts.Measure(c.shorter, style), b = fonts.Measure(c.longer, style);
        EXPECT_GT(a.x, 10);
        EXPECT_GT(a.y, 20);
        EXPECT_GT(b.x, a.x);
        // The height belongs to the line and not to the ink of its letters, so stacked accents or
        // Thai marks in the longer text must not change it.
        EXPECT_FLOAT_EQ(a.y, b.y) << "one line either way";
    }
    TextStyle bigger = style;
    bigger.size = 48;
    // Twice the size should give about twice the width; the 2 pixels allow for widths that do not
    // scale exactly.
    EXPECT_NEAR(fonts.Measure("Zombie", bigger).x, 2 * fonts.Measure("Zombie", style).x, 2.0f);
}

TEST(FontLibrary, FallsBackPerGlyphToTheFontThatHasIt) {
    FontLibrary& fonts = FontLibrary::Shared();
    auto nameFor = [&](char32_t c) { return fonts.FontName(fonts.FontFor(c)); };
    EXPECT_EQ(nameFor(U'A'), "Noto Sans");
    EXPECT_EQ(nameFor(U'Ж'), "Noto Sans");
    EXPECT_EQ(nameFor(U'ế'), "Noto Sans");
    EXPECT_EQ(nameFor(U'ก'), "Noto Sans Thai");
    // Kept because the library is shared. The loop uses only EXPECT checks, so the language is put
    // back even when one of them fails.
    const CjkLanguage before = fonts.GetCjkLanguage();
    struct Case {
        CjkLanguage language;
        const char* face;
    } faces[] = {{CjkLanguage::Korean, "Noto Sans CJK KR"},
                 {CjkLanguage::Japanese, "Noto Sans CJK JP"},
                 {CjkLanguage::SimplifiedChinese, "Noto Sans CJK SC"},
                 {CjkLanguage::TraditionalChinese, "Noto Sans CJK TC"}};
    for (const Case& c : faces) {
        fonts.SetCjkLanguage(c.language);
        // Hangul and Han characters both follow the chosen language, so the Korean syllable comes
        // from the Japanese face when Japanese is set.
        EXPECT_EQ(nameFor(U'좀'), c.face);
        EXPECT_EQ(nameFor(U'全'), c.face);
    }
    fonts.SetCjkLanguage(before);
    EXPECT_EQ(fonts.FontFor(0x10FFFD), -1) << "a private-use code point no font has";
}

TEST(FontLibrary, WrapsAtSpacesOrBetweenCharactersAndAligns) {
    FontLibrary& fonts = FontLibrary::Shared();
    TextStyle style;
    style.size = 20;
    style.wrap = true;
    // One layout is reused for all the calls, so each call must replace what the last one left in
    // it.
    TextLayout layout;
    struct Case {
        const char* text;
        float width;
        int minLines;
    } cases[] = {
        {"Clear all the zombies on this street before dawn", 150, 3},
        {"ゾンビを全部倒してから次のステージへ進みましょう", 120, 3},
        {"좀비를 모두 처치하고 다음 스테이지로 가세요", 120, 3},
        {"Averyveryverylongwordwithoutanyspaceatall", 80, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        fonts.Layout(c.text, style, c.width, layout);
        EXPECT_GE(layout.lineCount, c.minLines);
        EXPECT_LE(layout.size.x, c.width + 0.5f);
        EXPECT_FLOAT_EQ(layout.size.y, layout.lineCount * layout.lineHeight);
    }
    // Korean keeps its words whole when a space allows it: no line starts inside "처치하고".
    fonts.Layout("좀비를 모두 처치하고", style, fonts.Measure("좀비를 모두 처치", style).x, layout);
    EXPECT_EQ(layout.lineCount, 2);

    style.wrap = false;
    // The empty line between the two newlines counts, giving four. With wrapping off, a width of 0
    // forces no breaks.
    fonts.Layout("one\ntwo\n\nfour", style, 0, layout);
    EXPECT_EQ(layout.lineCount, 4);

    TextStyle centred = style;
    centred.align = TextAlign::Center;
    TextStyle right = style;
    right.align = TextAlign::Right;
    // The left-aligned width gives the expected pen positions. Were it 60, the text would start at
    // 70 when centred in 200 and at 140 when aligned right.
    float width = fonts.Measure("Ammo", style).x;
    fonts.Layout("Ammo", centred, 200, layout);
    EXPECT_NEAR(layout.glyphs.front().pen.x, (200 - width) / 2, 0.5f);
    fonts.Layout("Ammo", right, 200, layout);
    EXPECT_NEAR(layout.glyphs.front().pen.x, 200 - width, 0.5f);
}

TEST(FontLibrary, DecodesUtf8AndReplacesBrokenBytes) {
    // Each broken sequence becomes a single U+FFFD, and a plain letter after it survives. The
    // literals before "a" are split because "a" is a hex digit and would otherwise join the
    // escape. For a sound one, EC A2 80 carries the bits C, 22 and 00 (hex), which make U+C880.
    struct Case {
        std::string bytes;
        std::u32string expected;
    } cases[] = {
        {"Az", U"Az"},
        {"\xEC\xA2\x80", U"좀"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xC3", U"\uFFFD"},                  // cut short
        {"\xE0\x80\xAF", U"\uFFFD"},          // overlong
        {"\xED\xA0\x80", U"\uFFFD"},          // surrogate
        {"\xFF" "a", U"\uFFFDa"},
        {"\xE3\x81" "a", U"\uFFFDa"},         // a lead byte without its tail
    };
    for (const Case& c : cases) {
        std::u32string decoded;
        // NextCodePoint moves pos forward itself, so the loop has no step of its own. It must
        // advance on broken bytes too, or the loop would not end.
        for (std::size_t pos = 0; pos < c.bytes.size();) decoded += NextCodePoint(c.bytes, pos);
        EXPECT_EQ(decoded, c.expected);
    }
    TextStyle style;
    // Broken bytes still measure as something, while an empty string has a width of exactly 0.
    EXPECT_GT(FontLibrary::Shared().Measure("\xFF\xFE broken \xC3", style).x, 0);
    EXPECT_EQ(FontLibrary::Shared().Measure("", style).x, 0);
}

}  // namespace
}  // namespace vq
