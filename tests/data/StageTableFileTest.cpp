/*
 * Compares the stage table made by the build with its readable JSON source, first through the
 * game's own code and then through the openssl program. The first test deciphers the file, copies
 * it into the fixture's folder, lets ALLDATA load it and checks the rules of the loaded stages.
 * The second shows that the file format is plain AES-256-CBC in Base64, with no private header.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "DataFixture.h"
#include "data/ALLDATA.h"
#include "data/EncryptionScript.h"
#include "platform/json/Json.h"
#include "platform/resources/Resources.h"

// The stage table the build produced, against the readable source it came from.
namespace {

const std::string kShippedFile = std::string(VQ_GENERATED_ASSETS) + "/110_DataFile/encry_stage_zombie";

// Returns a default Json when the source can't be read or parsed, so a caller should check for an
// array before it trusts a comparison.
vq::Json Source_Table() {
    const auto path = std::filesystem::path(VQ_SOURCE_ASSETS).parent_path() / "tools/stage_table/stage_zombie.json";
    auto text = vq::resources::ReadFile(path.string());
    auto json = text ? vq::Json::Parse(*text) : std::nullopt;
    return json ? *json : vq::Json();
}

}  // namespace

using ShippedStageTable = DataFixture;

TEST_F(ShippedStageTable, DecodesToTheReadableSourceAndLoadsEveryStage) {
    auto cipherText = vq::resources::ReadFile(kShippedFile);
    ASSERT_TRUE(cipherText) << kShippedFile;
    auto plain = EncryptionScript::get_StringDecrypt(*cipherText);
    ASSERT_TRUE(plain);
    const vq::Json source = Source_Table();
    ASSERT_TRUE(source.IsArray());
    EXPECT_EQ(vq::Json::Parse(*plain), source);

    // The loader sees only the fixture's folder, so the real file has to be copied there, still
    // enciphered, before Stage_Data_Init runs.
    Write_File("110_DataFile/encry_stage_zombie", *cipherText);
    ALLDATA::Stage_Data_Init();
    EXPECT_EQ(Errors_With(""), 0);
    // The right size here, together with each number from 1 to STAGE_MAX being found below, leaves
    // no room for a stray stage number.
    ASSERT_EQ(ALLDATA::STAGE_DATA.size(), static_cast<std::size_t>(ALLDATA::STAGE_MAX));
    std::set<int> kindsBeforeFifty;
    for (int stage = 1; stage <= ALLDATA::STAGE_MAX; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        // Stops the test before at() would throw for a missing stage.
        ASSERT_EQ(ALLDATA::STAGE_DATA.count(stage), 1u);
        const STAGE_DATA_CLASS& data = ALLDATA::STAGE_DATA.at(stage);
        // Five maps, "Map_Scene_1" to "Map_Scene_5", in turn.
        EXPECT_EQ(data.Map_Index, (stage - 1) % 5 + 1);
        for (int kind : data.Zombie_Index) {
            EXPECT_GE(kind, 1);
            EXPECT_LE(kind, 10);
            // Gathers the kinds of stages 1 to 49 for the check after the loop; stage 50 is the
            // first that may hold kind 10.
            if (stage < 50) kindsBeforeFifty.insert(kind);
        }
    }
    EXPECT_EQ(kindsBeforeFifty.count(10), 0u) << "no boss before stage 50";
    for (int kind : ALLDATA::STAGE_DATA.at(1).Zombie_Index) EXPECT_LE(kind, 2) << "stage 1 is for beginners";
}

TEST(ShippedStageTableFile, OpensWithTheStockOpensslCommand) {
    if (std::system("command -v openssl >/dev/null 2>&1") != 0) GTEST_SKIP() << "openssl is not installed";
    // -K and -iv pass the raw hex values, so no password or salt is involved, and -A makes openssl
    // take the Base64 as one long line.
    const std::string command = "openssl enc -d -aes-256-cbc -K " + std::string(EncryptionScript::Builtin_Key_Hex) +
                                " -iv " + std::string(EncryptionScript::Builtin_IV_Hex) + " -base64 -A -in '" +
                                kShippedFile + "'";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    // Appends by the count read, which handles short reads, and goes on until the pipe is empty so
    // that openssl can finish before pclose collects its status.
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    ASSERT_EQ(pclose(pipe), 0) << command;
    EXPECT_EQ(vq::Json::Parse(output), Source_Table());
}
