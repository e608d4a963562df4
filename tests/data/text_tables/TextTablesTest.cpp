// The shipped text tables: well formed, the same indexes and placeholders in every language,
// really translated, and short enough for the screens that show them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>

#include "data/text_tables/TextTableCheck.h"
#include "platform/resources/Resources.h"

namespace vq::text_tables {
namespace {

// In language-index order.
constexpr std::array<const char*, 15> kLanguageCodes = {
    "en", "kr", "jp", "zhhans", "zhhant", "pt", "es", "id", "fr", "de", "it", "ru", "th", "tr", "vi"};

// The weapon whose description sits at 10000 + position.
constexpr std::array<const char*, 17> kWeaponNames = {
    "M1911", "Desert Eagle", "AK 74", "MP5", "Super 90", "UMP45", "M4A1", "Remington 870", "P90",
    "SCAR-H", "SVD", "AA-12", "M249", "AWM", "M32 MGL", "RPG-7", "Barrett M82"};

// Indexes fall into sections: weapon descriptions from 10000, short labels from 20000 up to 20999,
// and sentences from 21000.
constexpr int kFirstWeaponIndex = 10000;
constexpr int kFirstLabelIndex = 20000;
constexpr int kFirstSentenceIndex = 21000;
// Sixteen columns hold sixteen Latin letters but only eight Korean, Japanese or Chinese ones.
constexpr int kLabelColumns = 16;
// Applies to every text outside the label section, weapon descriptions included.
constexpr int kSentenceColumns = 160;

// ---------------------------------------------------------------- the checks themselves

TEST(TextTableCheckTest, FlagsEveryBrokenShape) {
    struct Case {
        const char* json;
        const char* problem;
    };
    // Each text breaks one rule and is paired with a piece of the message expected for it.
    // 4294967296 is 2 to the power 32, one past the largest unsigned 32-bit number.
    const Case cases[] = {
        {R"([{"IDX": 1, "Text": "a"},)", "not valid JSON"},
        {R"({"IDX": 1, "Text": "a"})", "not an array"},
        {R"([])", "empty"},
        {R"([[1, "a"]])", "not an object"},
        {R"([{"Text": "a"}])", "IDX is missing"},
        {R"([{"IDX": "7", "Text": "a"}])", "not an integer"},
        {R"([{"IDX": 7.0, "Text": "a"}])", "not an integer"},
        {R"([{"IDX": 4294967296, "Text": "a"}])", "does not fit"},
        {R"([{"IDX": 7}])", "Text of IDX 7 is missing"},
        {R"([{"IDX": 7, "Text": 12}])", "not a string"},
        {R"([{"IDX": 7, "Text": "a"}, {"IDX": 7, "Text": "b"}])", "IDX 7 is repeated"},
        {"[{\"IDX\": 7, \"Text\": \"\xC3\x28\"}]", "not valid JSON"},  // bytes that are not UTF-8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const ParsedTable table = ParseTextTable(c.json);
        ASSERT_FALSE(table.problems.empty());
        // Searches all problems for the piece of text, since the message may begin with the
        // element's position.
        const bool named = std::any_of(table.problems.begin(), table.problems.end(),
                                       [&](const std::string& p) { return p.find(c.problem) != std::string::npos; });
        EXPECT_TRUE(named) << "first problem: " << table.problems.front();
    }
}

// Index 20 stands before 3, so a parser that sorted its entries would fail. An unknown member such
// as "Note" is not a problem.
TEST(TextTableCheckTest, ReadsAWellFormedTableInFileOrder) {
    const ParsedTable table = ParseTextTable(
        R"([{"IDX": 20, "Text": "Stage {0}", "Note": "ignored"}, {"IDX": 3, "Text": "스테이지"}])");
    EXPECT_TRUE(table.problems.empty());
    ASSERT_EQ(table.entries.size(), 2u);
    EXPECT_EQ(table.entries[0].index, 20);
    EXPECT_EQ(table.entries[0].text, "Stage {0}");
    EXPECT_EQ(table.entries[1].index, 3);
    EXPECT_EQ(table.entries[1].text, "스테이지");
}

// An empty list means that the text has no placeholders; no list at all means that a brace is
// stray. The order and repeats are kept, as "{1}" before "{0}" shows.
TEST(TextTableCheckTest, ReadsPlaceholdersAndRejectsStrayBraces) {
    struct Case {
        const char* text;
        std::optional<std::vector<int>> numbers;
    };
    const Case cases[] = {
        {"Play", std::vector<int>{}},
        {"Stage {0}", std::vector<int>{0}},
        {"第{1}关，{0}", std::vector<int>{1, 0}},
        {"{0}{0}", std::vector<int>{0, 0}},
        {"Stage {0", std::nullopt},
        {"Stage 0}", std::nullopt},
        {"Stage { 0}", std::nullopt},
        {"Stage {}", std::nullopt},
        {"{{0}}", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Placeholders(c.text), c.numbers);
    }
}

TEST(TextTableCheckTest, CountsScreenColumnsAndRecognisesScripts) {
    struct Case {
        std::u32string text;
        int columns;
    };
    // The full-width exclamation mark counts two like the four kana before it, which makes 10. The
    // Thai word has four code points, one of them a tone mark, so 3. In the last one 2 + 3 + 2 =
    // 7.
    const Case cases[] = {
        {U"Stage", 5}, {U"스테이지", 8}, {U"ステージ！", 10}, {U"ผ่าน", 3}, {U"Уровень", 7}, {U"第{0}关", 7}};
    for (const Case& c : cases) EXPECT_EQ(DisplayColumns(c.text), c.columns);

    EXPECT_TRUE(HasScript(U"확인", Script::Hangul));
    EXPECT_TRUE(HasScript(U"次へ", Script::Kana));
    EXPECT_FALSE(HasScript(U"下一步", Script::Kana));
    EXPECT_TRUE(HasScript(U"下一步", Script::Han));
    EXPECT_TRUE(HasScript(U"ตกลง", Script::Thai));
    // These two letters are Cyrillic and those in the next check are Latin; they look the same on
    // screen, so take care when retyping them.
    EXPECT_TRUE(HasScript(U"ОК", Script::Cyrillic));
    EXPECT_FALSE(HasScript(U"OK", Script::Cyrillic));

    EXPECT_EQ(DecodeUtf8("ด่าน"), std::u32string(U"ด่าน"));
    // The bytes would decode to 0x2F, which fits in one byte.
    EXPECT_FALSE(DecodeUtf8("\xE0\x80\xAF"));  // an over-long form of '/'
    EXPECT_FALSE(DecodeUtf8("\xED\xA0\x80"));  // a lone surrogate
}

// ---------------------------------------------------------------- the shipped tables

class ShippedTextTables : public ::testing::Test {
protected:
    // What is left of a table after parsing: its problems, and its texts sorted by index for
    // lookups across languages.
    struct Table {
        std::vector<std::string> problems;
        std::map<int, std::string> texts;
    };

    // Loads the tables once for the whole suite; the tests then only read them, so their order
    // does not matter. The assets root must be set before the first LoadText.
    static void SetUpTestSuite() {
        resources::SetAssetsRoot(VQ_SOURCE_ASSETS);
        for (const char* code : kLanguageCodes) {
            Table& table = tables_[code];
            const std::optional<std::string> json = resources::LoadText(std::string("102_LanguageFile/") + code + "/TextData");
            if (!json) {
                // The table stays in the map with no texts, so Of() still finds it.
                // EveryTableIsWellFormed reports the problem while the other tests go on.
                table.problems.push_back("missing");
                continue;
            }
            ParsedTable parsed = ParseTextTable(*json);
            table.problems = std::move(parsed.problems);
            // emplace keeps the first text of a repeated index; the repeat itself is already among
            // the problems.
            for (TextEntry& entry : parsed.entries) table.texts.emplace(entry.index, std::move(entry.text));
        }
    }

    // at() throws for a code that is not in kLanguageCodes, so a new language has to be added
    // there first.
    static const Table& Of(const std::string& code) { return tables_.at(code); }
    static const std::map<int, std::string>& English() { return Of("en").texts; }

    // Undecodable text becomes empty, which the screen-size test then reports as an empty text.
    static std::u32string Decoded(const std::string& text) { return DecodeUtf8(text).value_or(U""); }

private:
    static inline std::map<std::string, Table> tables_;
};

TEST_F(ShippedTextTables, EveryTableIsWellFormed) {
    for (const char* code : kLanguageCodes) {
        SCOPED_TRACE(code);
        // Each problem is its own non-fatal failure, so one run lists the faults of all languages.
        for (const std::string& problem : Of(code).problems) ADD_FAILURE() << problem;
        EXPECT_FALSE(Of(code).texts.empty());
    }
}

// Compares in both directions, so a lacking index and an extra one are each named. An index
// missing from English alone shows up as an extra in the other languages.
TEST_F(ShippedTextTables, AllLanguagesHoldTheSameIndexes) {
    std::set<int> english;
    for (const auto& [index, text] : English()) english.insert(index);
    for (const char* code : kLanguageCodes) {
        SCOPED_TRACE(code);
        std::set<int> indexes;
        for (const auto& [index, text] : Of(code).texts) indexes.insert(index);
        for (int index : english)
            if (!indexes.count(index)) ADD_FAILURE() << "lacks " << index;
        for (int index : indexes)
            if (!english.count(index)) ADD_FAILURE() << "has " << index << " that English lacks";
    }
}

TEST_F(ShippedTextTables, EachWeaponIndexDescribesItsOwnWeapon) {
    for (const char* code : kLanguageCodes) {
        SCOPED_TRACE(code);
        for (std::size_t k = 0; k < kWeaponNames.size(); ++k) {
            // The position in kWeaponNames gives the index: "M1911" is at 10000 and "Barrett M82",
            // at position 16, is at 10016. Putting a name into the middle of the list would move
            // all the later ones.
            const int index = kFirstWeaponIndex + static_cast<int>(k);
            const auto found = Of(code).texts.find(index);
            if (found == Of(code).texts.end()) {
                ADD_FAILURE() << "no description at " << index;
                continue;
            }
            // rfind with position 0 can match only at the start, so this asks whether the text
            // begins with the name. The names stay the same in every language.
            EXPECT_EQ(found->second.rfind(kWeaponNames[k], 0), 0u)
                << index << " should describe " << kWeaponNames[k] << ": " << found->second;
        }
    }
}

// Word order differs between languages, so both lists are sorted before they are compared: {1}
// before {0} matches {0} before {1}. Repeats still count, so using {0} twice does not match using
// it once.
TEST_F(ShippedTextTables, PlaceholdersMatchEnglishAndStayWithinTwoArguments) {
    for (const auto& [index, englishText] : English()) {
        SCOPED_TRACE(index);
        const std::optional<std::vector<int>> expected = Placeholders(englishText);
        // A fatal check, because the next lines read the list that would not be there.
        ASSERT_TRUE(expected) << "stray brace in English: " << englishText;
        for (int number : *expected) EXPECT_LE(number, 1) << englishText;
        std::vector<int> expectedSorted = *expected;
        std::sort(expectedSorted.begin(), expectedSorted.end());
        for (const char* code : kLanguageCodes) {
            const auto found = Of(code).texts.find(index);
            // A missing index is skipped here because AllLanguagesHoldTheSameIndexes already
            // reports it.
            if (found == Of(code).texts.end()) continue;
            std::optional<std::vector<int>> numbers = Placeholders(found->second);
            if (!numbers) {
                ADD_FAILURE() << code << ": stray brace in " << found->second;
                continue;
            }
            std::sort(numbers->begin(), numbers->end());
            EXPECT_EQ(*numbers, expectedSorted) << code << ": " << found->second;
        }
    }
}

TEST_F(ShippedTextTables, TextsFitTheScreensThatShowThem) {
    for (const char* code : kLanguageCodes) {
        SCOPED_TRACE(code);
        for (const auto& [index, text] : Of(code).texts) {
            // The section's upper end is left out: 20999 is still a label with 16 columns, and
            // 21000 is a sentence with 160.
            const bool label = index >= kFirstLabelIndex && index < kFirstSentenceIndex;
            const int limit = label ? kLabelColumns : kSentenceColumns;
            const std::u32string decoded = Decoded(text);
            EXPECT_FALSE(decoded.empty()) << index << " is empty";
            EXPECT_LE(DisplayColumns(decoded), limit) << index << ": " << text;
            // front() and back() are undefined on an empty string, and the emptiness has already
            // been reported above.
            if (!decoded.empty()) {
                EXPECT_NE(decoded.front(), U' ') << index << " starts with a space";
                EXPECT_NE(decoded.back(), U' ') << index << " ends with a space";
            }
            // Line breaks and tabs are below 0x20 too, so a text must be a single line.
            EXPECT_TRUE(std::none_of(decoded.begin(), decoded.end(), [](char32_t c) { return c < 0x20 || c == 0x7F; }))
                << index << " holds a control character";
        }
    }
}

// Every text needs at least one character of its language's script. More can't be asked, since the
// weapon descriptions begin with a Latin name.
TEST_F(ShippedTextTables, NonLatinLanguagesAreWrittenInTheirOwnScript) {
    struct Case {
        const char* code;
        Script script;
    };
    const Case cases[] = {{"kr", Script::Hangul}, {"jp", Script::Kana}, {"zhhans", Script::Han},
                          {"zhhant", Script::Han}, {"th", Script::Thai}, {"ru", Script::Cyrillic}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        for (const auto& [index, text] : Of(c.code).texts) {
            const std::u32string decoded = Decoded(text);
            // Short Japanese labels may be all kanji; they still must not be Latin only.
            const bool native = HasScript(decoded, c.script) ||
                                (c.script == Script::Kana && HasScript(decoded, Script::Han));
            EXPECT_TRUE(native) << index << ": " << text;
        }
    }
    // Han characters alone can't tell Chinese from Japanese, so kana in a Chinese table points to
    // a text from the wrong language.
    for (const char* chinese : {"zhhans", "zhhant"})
        for (const auto& [index, text] : Of(chinese).texts)
            EXPECT_FALSE(HasScript(Decoded(text), Script::Kana)) << chinese << " " << index << " holds kana: " << text;
}

TEST_F(ShippedTextTables, EachChineseTableUsesItsOwnCharacterForms) {
    // Pairs of one word in simplified and traditional form that the tables use.
    const std::array<std::pair<std::u32string, std::u32string>, 6> forms = {{
        {U"枪", U"槍"}, {U"弹", U"彈"}, {U"击", U"擊"}, {U"关", U"關"}, {U"选", U"選"}, {U"获", U"獲"}}};
    // Walks the simplified table and looks up the same index in the traditional one. An index
    // found only in the traditional table is not examined here, and one that it lacks gives an
    // empty text that passes; the index test covers both.
    for (const auto& [index, simplifiedText] : Of("zhhans").texts) {
        const std::u32string simplified = Decoded(simplifiedText);
        const auto traditionalText = Of("zhhant").texts.find(index);
        const std::u32string traditional =
            traditionalText == Of("zhhant").texts.end() ? U"" : Decoded(traditionalText->second);
        for (const auto& [simpleForm, traditionalForm] : forms) {
            // Each table is searched for the other one's forms, so a single character pasted from
            // the wrong table is enough to fail.
            EXPECT_EQ(simplified.find(traditionalForm), std::u32string::npos) << "zhhans " << index << ": " << simplifiedText;
            EXPECT_EQ(traditional.find(simpleForm), std::u32string::npos) << "zhhant " << index;
        }
    }
}

TEST_F(ShippedTextTables, TranslationsAreNotCopiesOfEnglish) {
    for (const char* code : kLanguageCodes) {
        // English would match itself in full.
        if (std::string(code) == "en") continue;
        SCOPED_TRACE(code);
        std::size_t same = 0;
        for (const auto& [index, text] : Of(code).texts) {
            const auto english = English().find(index);
            if (english != English().end() && english->second == text) ++same;
        }
        // A few words (OK, Bonus, Auto) are the same in many languages; a copied table is not.
        EXPECT_LT(same * 10, Of(code).texts.size()) << same << " texts are the English ones";
    }
}

}  // namespace
}  // namespace vq::text_tables
