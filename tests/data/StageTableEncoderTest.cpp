/*
 * Runs the stage table encoder as a separate program on sources written into the fixture's folder.
 * A good source must give a file that EncryptionScript decodes with the same settings, and a bad
 * source or bad settings must give a failing exit and no file. Encode ties the two sides together:
 * it writes source.json, passes the folder as the place of settings.json, and names Output() as
 * the target. Each test therefore has to write settings.json before it calls Encode.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "DataFixture.h"
#include "data/EncryptionScript.h"
#include "platform/core/Settings.h"
#include "platform/json/Json.h"
#include "platform/resources/Resources.h"

// The build-time encoder, run as the build runs it, on small sources written by the test.
namespace {

// Found from the build tree, one level above the tests' own binary folder, so the encoder must be
// built before these tests run.
const std::filesystem::path kEncoder =
    std::filesystem::path(VQ_TEST_BINARY_DIR).parent_path() / "tools/stage_table/stage_table_encoder";

const char* const kSettings =
    R"({"stage_table.key": "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff",
        "stage_table.iv": "0f0e0d0c0b0a09080706050403020100"})";

}  // namespace

class StageTableEncoder : public DataFixture {
protected:
    /// Exit status of the encoder on this source, with the output at Root/out/table.
    int Encode(const std::string& source) {
        Write_File("source.json", source);
        // The arguments are the assets folder, the source and the output, in that order. The
        // quotes keep a path with spaces in one piece; the redirection hides the messages that the
        // refusal cases cause on purpose.
        const std::string command = "'" + kEncoder.string() + "' '" + Root.string() + "' '" +
                                    (Root / "source.json").string() + "' '" + Output().string() + "' 2>/dev/null";
        // Callers compare the result with zero only, as its other values depend on how the system
        // packs an exit status.
        return std::system(command.c_str());
    }
    std::filesystem::path Output() const { return Root / "out/table"; }
};

TEST_F(StageTableEncoder, WritesAFileThatTheGameDecodesWithTheSettingsKey) {
    ASSERT_TRUE(std::filesystem::exists(kEncoder)) << kEncoder;
    Write_File("settings.json", kSettings);
    // Stage 2 comes before stage 1 and the text is spread over lines, so the test does not rest on
    // sorted rows or on a compact layout.
    const std::string source = "[\n  [2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3],\n  [1, 5, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2]\n]\n";
    ASSERT_EQ(Encode(source), 0);
    ASSERT_FALSE(std::filesystem::exists(Output().string() + ".tmp"));

    auto cipherText = vq::resources::ReadFile(Output().string());
    ASSERT_TRUE(cipherText);
    vq::settings::Load("");  // the fixture's settings.json, as the game reads it
    auto plain = EncryptionScript::get_StringDecrypt(*cipherText);
    ASSERT_TRUE(plain);
    // Compares parsed values, which leaves the encoder free to change white space but not numbers.
    EXPECT_EQ(vq::Json::Parse(*plain), vq::Json::Parse(source));
}

TEST_F(StageTableEncoder, RefusesABrokenSourceOrMissingSettingsAndWritesNothing) {
    // Without the program the shell would also return a failure and leave no file, and every case
    // below would pass for the wrong reason.
    ASSERT_TRUE(std::filesystem::exists(kEncoder)) << kEncoder;
    const std::string good = "[[1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1]]";
    struct Case {
        const char* name;
        const char* settings;
        std::string source;
    };
    // A valid row has twelve integers, the first being a stage number that no other row repeats.
    // The last two cases use the good source, so only the settings can be the cause of the
    // failure.
    const Case cases[] = {
        {"row of eleven", kSettings, "[[1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1]]"},
        {"row of thirteen", kSettings, "[[1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1]]"},
        {"repeated stage", kSettings, "[[1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1], [1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2]]"},
        {"fraction", kSettings, "[[1, 1, 1.5, 1, 1, 1, 1, 1, 1, 1, 1, 1]]"},
        {"text element", kSettings, R"([[1, 1, "1", 1, 1, 1, 1, 1, 1, 1, 1, 1]])"},
        {"empty list", kSettings, "[]"},
        {"not JSON", kSettings, "[[1, 1, 1"},
        {"no settings", "{}", good},
        {"short key", R"({"stage_table.key": "0011", "stage_table.iv": "0f0e0d0c0b0a09080706050403020100"})", good},
    };
    for (const Case& c : cases) {
        Write_File("settings.json", c.settings);
        EXPECT_NE(Encode(c.source), 0) << c.name;
        // The output is not removed between cases, so a file written by one case makes the later
        // ones fail too; look at the first failure.
        EXPECT_FALSE(std::filesystem::exists(Output())) << c.name;
    }
}
