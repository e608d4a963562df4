/*
 * Checks how SAVE_Script turns values into preference entries and back. Integers are kept as
 * native entries, while types such as booleans and 64-bit numbers are kept as text that has to be
 * parsed on loading. Several tests therefore go round SAVE_Script and use the store itself, either
 * to see the exact text or to plant text that SaveData would not write. Missing, empty and
 * unreadable entries must all load as the type's zero value, and the unreadable ones must also
 * leave a log line.
 */
#include "data/SAVE_Script.h"

#include <limits>

#include "platform/core/Log.h"
#include "SaveFixture.h"

namespace {

using SaveScript = SaveFixture;
// The raw store; it is fetched at each call, so it stays right after Reopen.
auto& Store() { return vq::prefs::Store(); }

TEST_F(SaveScript, FreshInstallReadsDefaults) {
    EXPECT_FALSE(SAVE_Script::LoadData_Get_Bool("k"));
    EXPECT_EQ(SAVE_Script::LoadData_Get_Byte("k"), 0);
    EXPECT_EQ(SAVE_Script::LoadData_Get_Int("k"), 0);
    EXPECT_EQ(SAVE_Script::LoadData_Get_Float("k"), 0.0f);
    EXPECT_EQ(SAVE_Script::LoadData_Get_Long("k"), 0);
    EXPECT_EQ(SAVE_Script::LoadData_Get_Ulong("k"), 0u);
    EXPECT_EQ(SAVE_Script::LoadData_Get_Ushort("k"), 0);
    EXPECT_EQ(SAVE_Script::LoadData_Get_String("k"), "");
}

TEST_F(SaveScript, EncodingsAsStored) {
    SAVE_Script::SaveData("b", true);
    SAVE_Script::SaveData("l", std::int64_t{-5});
    // The largest 64-bit value does not fit a signed number, so a load that parsed it as signed
    // would fail here.
    SAVE_Script::SaveData("u", std::numeric_limits<std::uint64_t>::max());
    // 200 is above 127 and would come back negative through a signed byte.
    SAVE_Script::SaveData("y", std::uint8_t{200});
    SAVE_Script::SaveData("i", 42);
    SAVE_Script::SaveData("f", 0.35f);
    // C++ prefers turning a bare literal into bool over building a std::string, so reading "hello"
    // back below shows that the text form was chosen.
    SAVE_Script::SaveData("s", "hello");
    // Recorded and reopened, so the checks below read what was kept, not values still in memory.
    SAVE_Script::SaveData_Record();
    Reopen();
    EXPECT_EQ(Store().GetString("b"), "True");
    EXPECT_EQ(Store().GetString("l"), "-5");
    EXPECT_EQ(Store().GetInt("i"), 42);  // a native integer entry, not text
    // An integer entry is not visible as text, so changing how integers are stored would lose the
    // values players already have.
    EXPECT_EQ(Store().GetString("i"), "");
    EXPECT_TRUE(SAVE_Script::LoadData_Get_Bool("b"));
    EXPECT_EQ(SAVE_Script::LoadData_Get_Long("l"), -5);
    EXPECT_EQ(SAVE_Script::LoadData_Get_Ulong("u"), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(SAVE_Script::LoadData_Get_Byte("y"), 200);
    EXPECT_FLOAT_EQ(SAVE_Script::LoadData_Get_Float("f"), 0.35f);
    EXPECT_EQ(SAVE_Script::LoadData_Get_String("s"), "hello");
}

TEST_F(SaveScript, BooleanWordsIgnoreCaseAndBlanks) {
    struct Case { const char* stored; bool expected; };
    for (Case c : {Case{"true", true}, Case{"  TRUE \t", true}, Case{"False", false}, Case{"", false}}) {
        Store().SetString("b", c.stored);
        EXPECT_EQ(SAVE_Script::LoadData_Get_Bool("b"), c.expected) << "'" << c.stored << "'";
    }
}

TEST_F(SaveScript, EmptyTextCountsAsMissing) {
    SAVE_Script::SaveData("l", std::string());
    EXPECT_EQ(SAVE_Script::LoadData_Get_Long("l"), 0);
}

TEST_F(SaveScript, OutFormsAlwaysOverwrite) {
    // Starts from values other than the defaults, so that a load which left its argument alone
    // would be noticed.
    int value = 7;
    SAVE_Script::LoadData("missing", value);
    EXPECT_EQ(value, 0);
    std::string text = "old";
    SAVE_Script::LoadData("missing", text);
    EXPECT_EQ(text, "");
}

TEST_F(SaveScript, UndecodableTextIsLoggedAndReadAsDefault) {
    std::vector<std::string> lines;
    // The sink takes a plain function and a pointer, so the lambda captures nothing and reaches
    // the list through u. It must be removed before the list goes out of scope, as later log lines
    // would write into a dead vector.
    vq::log::SetTestSink([](std::string_view l, void* u) { static_cast<std::vector<std::string>*>(u)->emplace_back(l); }, &lines);
    struct Case { const char* key; const char* stored; };
    // Each text fails its own type: an unknown word, 256 above a byte's 255, letters after digits,
    // a minus sign for an unsigned number, and 70000 above 65535.
    for (Case c : {Case{"b", "yes"}, Case{"y", "256"}, Case{"l", "12abc"}, Case{"u", "-1"}, Case{"w", "70000"}})
        Store().SetString(c.key, c.stored);
    EXPECT_FALSE(SAVE_Script::LoadData_Get_Bool("b"));
    EXPECT_EQ(SAVE_Script::LoadData_Get_Byte("y"), 0);
    EXPECT_EQ(SAVE_Script::LoadData_Get_Long("l"), 0);
    EXPECT_EQ(SAVE_Script::LoadData_Get_Ulong("u"), 0u);
    EXPECT_EQ(SAVE_Script::LoadData_Get_Ushort("w"), 0);
    vq::log::SetTestSink(nullptr, nullptr);
    // One line for each of the five failed loads, and none from planting the texts.
    EXPECT_EQ(lines.size(), 5u);
}

TEST_F(SaveScript, DeleteAllLogsAndClears) {
    std::vector<std::string> lines;
    vq::log::SetTestSink([](std::string_view l, void* u) { static_cast<std::vector<std::string>*>(u)->emplace_back(l); }, &lines);
    SAVE_Script::SaveData("a", 1);
    SAVE_Script::SaveData("b", true);
    SAVE_Script::SaveData_Delete();
    vq::log::SetTestSink(nullptr, nullptr);
    EXPECT_EQ(SAVE_Script::LoadData_Get_Int("a"), 0);
    EXPECT_FALSE(SAVE_Script::LoadData_Get_Bool("b"));
    // Only the deletion may log; the two saves before it stay silent.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "[warning] SAVE DATA DELETE!");
}

}  // namespace
