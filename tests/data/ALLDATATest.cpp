/*
 * Writes stage and text tables into the test's own assets folder, has ALLDATA load them, and
 * checks both the resulting tables and the error lines logged on the way. Stage tables are
 * enciphered before they are written, and one bad row costs only that row. Text tables are written
 * as plain JSON, one per language, and a language that fails to load ends the build there. ALLDATA
 * keeps its tables in static members, so tests with several cases clear or reload them between
 * cases.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "DataFixture.h"
#include "data/ALLDATA.h"
#include "data/EncryptionScript.h"

namespace {

// "[stage, map, first, kind, kind, ...]": ten zombie slots, the first one may differ.
std::string Row(int stage, int map, int kind, int firstKind = 0) {
    // A firstKind of 0 means no special first slot. Row(3, 2, 4, 9) gives
    // "[3,2,9,4,4,4,4,4,4,4,4,4]", twelve elements, the fewest a row may have.
    std::string row = "[" + std::to_string(stage) + "," + std::to_string(map);
    for (int slot = 0; slot < 10; ++slot) row += "," + std::to_string(slot == 0 && firstKind ? firstKind : kind);
    return row + "]";
}

// Mirrors Row, with the same meaning for a firstKind of 0, so a test can pass the same kinds to
// both.
std::array<int, 10> Kinds(int kind, int firstKind = 0) {
    std::array<int, 10> kinds;
    kinds.fill(kind);
    if (firstKind) kinds[0] = firstKind;
    return kinds;
}

void Expect_Stage(int stage, int map, const std::array<int, 10>& kinds) {
    auto it = ALLDATA::STAGE_DATA.find(stage);
    // Leaves this helper when the stage is absent, before the iterator is used. The calling test
    // itself goes on.
    ASSERT_NE(it, ALLDATA::STAGE_DATA.end()) << "stage " << stage;
    EXPECT_EQ(it->second.Stage_Index, stage);
    EXPECT_EQ(it->second.Map_Index, map) << "stage " << stage;
    EXPECT_EQ(it->second.Zombie_Index, kinds) << "stage " << stage;
}

// The position of a code is the language's index in TEXT_DATA: "en" is 0, "kr" is 1 and "vi" is
// 14. Reordering the list would make the tests look in the wrong tables.
constexpr std::array<const char*, 15> kLanguageCodes = {
    "en", "kr", "jp", "zhhans", "zhhant", "pt", "es", "id", "fr", "de", "it", "ru", "th", "tr", "vi"};

std::string Text_Table_Path(int language) {
    return std::string("102_LanguageFile/") + kLanguageCodes[language] + "/TextData";
}

}  // namespace

using StageTable = DataFixture;

TEST_F(StageTable, RowsInAnyOrderLoadUnderTheirOwnNumbersAndExtraElementsAreIgnored) {
    // The third row has thirteen elements. Its tenth kind is the 6, and the 77 after it must be
    // dropped without an error.
    Write_Stage_Table("[" + Row(3, 2, 4, 9) + "," + Row(1, 1, 1) + ",[2,5,3,3,3,3,3,3,3,3,3,6,77]]");
    ALLDATA::Stage_Data_Init();
    EXPECT_EQ(ALLDATA::STAGE_DATA.size(), 3u);
    Expect_Stage(1, 1, Kinds(1));
    Expect_Stage(2, 5, {3, 3, 3, 3, 3, 3, 3, 3, 3, 6});
    Expect_Stage(3, 2, Kinds(4, 9));
    // An empty text is found in any line, so this counts all the errors logged.
    EXPECT_EQ(Errors_With(""), 0);
}

TEST_F(StageTable, NumbersWrittenAsTextOrWholeDecimalsConvert) {
    // Text such as "4" and "-7" and a whole decimal such as 5.0 are accepted as integers. A
    // negative kind is kept as it is, with no range check.
    Write_Stage_Table(R"([["4","2",3,3,3,3,3,3,3,3,3,"-7"],[5.0,1,2,2,2,2,2,2,2,2,2,2]])");
    ALLDATA::Stage_Data_Init();
    Expect_Stage(4, 2, {3, 3, 3, 3, 3, 3, 3, 3, 3, -7});
    Expect_Stage(5, 1, Kinds(2));
}

TEST_F(StageTable, MalformedRowIsSkippedWithAnErrorAndTheOthersLoad) {
    struct Case {
        const char* name;
        std::string row;
        const char* error;
    };
    // Element numbers in the messages count from 1 and include stage and map, so "runner", the
    // third zombie kind, is element 5. The number beyond 32 bits is 2^32 + 2, which would pass for
    // stage 2 if it were merely cut down to 32 bits.
    const Case cases[] = {
        {"eleven elements", "[2,1,1,1,1,1,1,1,1,1,1]", "fewer than 12"},
        {"empty row", "[]", "fewer than 12"},
        {"a number, not a row", "2", "fewer than 12"},
        {"an object, not a row", R"({"stage":2})", "fewer than 12"},
        {"word in a kind slot", R"([2,1,1,1,"runner",1,1,1,1,1,1,1])", "element 5 is not an integer"},
        {"numeric text with junk", R"(["2x",1,1,1,1,1,1,1,1,1,1,1])", "element 1 is not an integer"},
        {"fraction", "[2,1.5,1,1,1,1,1,1,1,1,1,1]", "element 2 is not an integer"},
        {"null", "[2,1,1,1,1,1,1,1,1,1,1,null]", "element 12 is not an integer"},
        {"beyond 32 bits", "[4294967298,1,1,1,1,1,1,1,1,1,1,1]", "element 1 is not an integer"},
        {"nested list", "[2,1,[1],1,1,1,1,1,1,1,1,1]", "element 3 is not an integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counts below are exact, so lines from the case before must not remain.
        Log_Lines.clear();
        // The bad row sits between two good ones. It is therefore row 2 in the message, and stage
        // 3 loading shows that the reader went on after it.
        Write_Stage_Table("[" + Row(1, 1, 1) + "," + c.row + "," + Row(3, 3, 3) + "]");
        ALLDATA::Stage_Data_Init();
        EXPECT_EQ(ALLDATA::STAGE_DATA.size(), 2u);
        Expect_Stage(1, 1, Kinds(1));
        Expect_Stage(3, 3, Kinds(3));
        EXPECT_EQ(Errors_With("row 2 skipped: "), 1);
        EXPECT_EQ(Errors_With(c.error), 1);
    }
}

TEST_F(StageTable, RepeatedStageNumberKeepsTheFirstRow) {
    Write_Stage_Table("[" + Row(7, 2, 5) + "," + Row(8, 3, 6) + "," + Row(7, 4, 9) + "]");
    ALLDATA::Stage_Data_Init();
    EXPECT_EQ(ALLDATA::STAGE_DATA.size(), 2u);
    Expect_Stage(7, 2, Kinds(5));
    // Rows are numbered from 1 by their place in the file, not by stage. The second row for stage
    // 7 would have brought map 4 and kind 9, and neither may show.
    EXPECT_EQ(Errors_With("row 3 skipped: stage 7 is already defined"), 1);
}

TEST_F(StageTable, FileThatDoesNotLoadLeavesTheTableEmpty) {
    struct Case {
        const char* name;
        std::string fileText;  // written as is; empty means no file at all
        const char* error;
    };
    // Each of these is enciphered properly, so the failure comes from the content: a missing
    // closing bracket, an object, a list with no rows, and a lone 0xE9 byte, which is incomplete
    // as UTF-8.
    const std::string notJson = EncryptionScript::get_StringEncrypt("[[1,1,1,1,1,1,1,1,1,1,1,1]");
    const std::string notAList = EncryptionScript::get_StringEncrypt(R"({"1":[1,1,1,1,1,1,1,1,1,1,1,1]})");
    const std::string emptyList = EncryptionScript::get_StringEncrypt("[]");
    const std::string latin1 = EncryptionScript::get_StringEncrypt("[\"caf\xE9\"]");
    const vq::Bytes otherKey(32, 0x5A);
    const std::string plain = "[" + Row(1, 1, 1) + "]";
    const std::string wrongKey = vq::Crypto::Base64Encode(EncryptionScript::Encrypt(
        EncryptionScript::get_toBytesg(plain), otherKey));
    // The cases follow the steps of loading: finding the file, Base64, deciphering, then the text
    // and its JSON. Taking two characters off Base64 leaves a length that is no multiple of four.
    const Case cases[] = {
        {"missing file", "", "resource not found"},
        {"plain JSON", plain, "not valid Base64"},
        {"Base64 cut short", wrongKey.substr(0, wrongKey.size() - 2), "not valid Base64"},
        {"partial cipher block", vq::Crypto::Base64Encode(vq::Bytes(20, 1)), "whole number of cipher blocks"},
        {"enciphered with another key", wrongKey, "Decrypt"},
        {"deciphered text is not JSON", notJson, "not a JSON list"},
        {"JSON object instead of a list", notAList, "not a JSON list"},
        {"empty list", emptyList, "the list is empty"},
        {"not UTF-8", latin1, "not UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A good table is loaded first, so an empty table afterwards proves that a failed load
        // clears the old stages.
        Write_Stage_Table("[" + Row(1, 1, 1) + "]");
        ALLDATA::Stage_Data_Init();
        ASSERT_EQ(ALLDATA::STAGE_DATA.size(), 1u);

        // The good file has to go, or the missing file case would simply load it again.
        std::filesystem::remove(Root / "110_DataFile/encry_stage_zombie");
        if (!c.fileText.empty()) Write_File("110_DataFile/encry_stage_zombie", c.fileText);
        Log_Lines.clear();
        ALLDATA::Stage_Data_Init();
        EXPECT_TRUE(ALLDATA::STAGE_DATA.empty());
        EXPECT_EQ(Errors_With("스테이지 데이터 로드 실패"), 1);
        // At least one, because the same cause may be reported in more than one line; the path,
        // though, must appear in exactly one.
        EXPECT_GE(Errors_With(c.error), 1);
        EXPECT_EQ(Errors_With("110_DataFile/encry_stage_zombie"), 1) << "the file is named once";
    }
}

TEST_F(StageTable, EncipheredAndPlainListsEachNeedTheirOwnLoader) {
    Write_File("110_DataFile/secret", EncryptionScript::get_StringEncrypt(R"([1,"two"])"));
    Write_File("110_DataFile/plain", R"([1,"two"])");
    const vq::Json::Array expected{vq::Json(1), vq::Json("two")};

    EXPECT_EQ(ALLDATA::Text_Data_Load("110_DataFile/secret"), expected);
    EXPECT_EQ(ALLDATA::Text_Data_Non_Decrypt_Load("110_DataFile/plain"), expected);
    // A failed load gives back no list at all, which is different from an empty one. Each loader
    // must refuse the other's format and an absent file.
    EXPECT_FALSE(ALLDATA::Text_Data_Load("110_DataFile/plain"));
    EXPECT_FALSE(ALLDATA::Text_Data_Non_Decrypt_Load("110_DataFile/secret"));
    EXPECT_FALSE(ALLDATA::Text_Data_Load("110_DataFile/absent"));
    EXPECT_FALSE(ALLDATA::Text_Data_Non_Decrypt_Load("110_DataFile/absent"));
}

// Gives each language a file with a single entry whose text is the language's own code, so that a
// table loaded into the wrong index is noticed.
class TextTableFiles : public DataFixture {
protected:
    void Write_All(const std::string& suffix = "") {
        for (int language = 0; language < 15; ++language)
            Write_File(Text_Table_Path(language),
                       std::string(R"([{"IDX":1,"Text":")") + kLanguageCodes[language] + suffix + "\"}]");
    }
    static std::string Text(int language, int index) {
        // The outer container must already reach this index, or at() throws. A language never
        // loaded and an index not found give different marker texts, so a failed comparison shows
        // which it was.
        const auto& table = ALLDATA::TEXT_DATA.at(language);
        if (!table) return "<no table>";
        auto it = table->find(index);
        return it == table->end() ? "<no entry>" : it->second.Text_Data;
    }
};

TEST_F(TextTableFiles, EveryLanguageLoadsIntoItsIndexAndASecondBuildChangesNothing) {
    Write_All();
    ALLDATA::Make_Text_Data_Init();
    ASSERT_EQ(ALLDATA::TEXT_DATA.size(), 15u);
    for (int language = 0; language < 15; ++language) EXPECT_EQ(Text(language, 1), kLanguageCodes[language]);

    // The files now differ from what was loaded. Still seeing the old texts shows that a build
    // with tables already present does not read them again.
    Write_All(" changed");
    ALLDATA::Make_Text_Data_Init();
    ASSERT_EQ(ALLDATA::TEXT_DATA.size(), 15u);
    for (int language = 0; language < 15; ++language) EXPECT_EQ(Text(language, 1), kLanguageCodes[language]);
    EXPECT_EQ(Errors_With(""), 0);
}

TEST_F(TextTableFiles, IndexesWithGapsTextIndexesAndExtraMembersLoad) {
    Write_All();
    // Replaces the file from Write_All, so index 1 no longer exists for this language. Gaps, any
    // order, an index as text or as 4.0, and an extra member are all accepted, and "{0}" is stored
    // unfilled.
    Write_File(Text_Table_Path(1), R"([
        {"IDX": 100, "Text": "상점"},
        {"IDX": 3, "Text": "{0} 골드", "Note": "placeholder"},
        {"IDX": "10005", "Text": "샷건"},
        {"IDX": 4.0, "Text": ""}
    ])");
    ALLDATA::Make_Text_Data_Init();
    const auto& korean = *ALLDATA::TEXT_DATA.at(1);
    EXPECT_EQ(korean.size(), 4u);
    EXPECT_EQ(Text(1, 100), "상점");
    EXPECT_EQ(Text(1, 3), "{0} 골드");
    EXPECT_EQ(Text(1, 10005), "샷건");
    // An empty text is a real entry, unlike the missing index 1 below.
    EXPECT_EQ(Text(1, 4), "");
    EXPECT_EQ(Text(1, 1), "<no entry>");
    for (const auto& [index, entry] : korean) EXPECT_EQ(entry.Index, index);
}

TEST_F(TextTableFiles, MalformedEntriesAreSkippedWithAnError) {
    Write_All();
    // Entries 2 to 7 are bad, which makes the six errors expected below. The seventh is well
    // formed but repeats index 1, so the first text stays.
    Write_File(Text_Table_Path(0), R"([
        {"IDX": 1, "Text": "first"},
        {"Text": "no index"},
        {"IDX": 2},
        {"IDX": 3, "Text": 42},
        {"IDX": "three", "Text": "word index"},
        "just text",
        {"IDX": 1, "Text": "repeated"},
        {"IDX": 5, "Text": "last"}
    ])");
    ALLDATA::Make_Text_Data_Init();
    EXPECT_EQ(ALLDATA::TEXT_DATA.at(0)->size(), 2u);
    EXPECT_EQ(Text(0, 1), "first");
    EXPECT_EQ(Text(0, 5), "last");
    EXPECT_EQ(Errors_With("text table en entry"), 6);
    EXPECT_EQ(Errors_With("entry 7 skipped: index 1 is already defined"), 1);
    // The other languages are not held back by one language's bad entries.
    EXPECT_EQ(Text(14, 1), "vi");
}

// Three outcomes are told apart: languages before the failing one are loaded, the failing one has
// an empty table, and those after it have no table.
TEST_F(TextTableFiles, ALanguageThatDoesNotLoadStopsTheBuild) {
    struct Case {
        const char* name;
        int language;
        const char* fileText;  // nullptr: no file
    };
    const Case cases[] = {
        {"first language missing", 0, nullptr},
        {"Japanese missing", 2, nullptr},
        {"last language is an empty list", 14, "[]"},
        {"French is not JSON", 8, "[{\"IDX\":1,"},
        {"German is an object", 9, R"({"IDX":1,"Text":"x"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A build over filled tables does nothing, so without this each later case would only see
        // the results of the first.
        ALLDATA::TEXT_DATA.clear();
        Log_Lines.clear();
        Write_All();
        // Write_All has just written this file too; removing it leaves a real gap for the cases
        // without text.
        std::filesystem::remove(Root / Text_Table_Path(c.language));
        if (c.fileText) Write_File(Text_Table_Path(c.language), c.fileText);

        ALLDATA::Make_Text_Data_Init();
        // All fifteen places exist even when the build stops early, which lets the loops below
        // index each language.
        ASSERT_EQ(ALLDATA::TEXT_DATA.size(), 15u);
        for (int language = 0; language < c.language; ++language)
            EXPECT_EQ(Text(language, 1), kLanguageCodes[language]);
        ASSERT_TRUE(ALLDATA::TEXT_DATA[c.language]);
        EXPECT_TRUE(ALLDATA::TEXT_DATA[c.language]->empty());
        for (int language = c.language + 1; language < 15; ++language)
            EXPECT_FALSE(ALLDATA::TEXT_DATA[language]) << kLanguageCodes[language];
        EXPECT_EQ(Errors_With("언어 데이터 로드 실패"), 1);
    }
}
