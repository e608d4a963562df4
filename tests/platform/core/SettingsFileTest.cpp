// The user's settings file in the profile: what the options save is there at the next start,
// over the shipped settings and under the command line, and a damaged file is kept aside.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/Settings.h"
#include "platform/json/Json.h"

namespace vq {
namespace {

namespace fs = std::filesystem;

// Settings are process-wide, so they are cleared on both sides of each test. The folder name
// carries the process id and the test name, which keeps parallel runs apart.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("vq-settings-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = (folder / "settings.json").string();
        settings::Clear();
    }
    void TearDown() override {
        settings::Clear();
        fs::remove_all(folder);
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    fs::path folder;
    std::string file;
};

TEST_F(SettingsFile, WhatIsSavedComesBackAtTheNextStartUnderTheCommandLine) {
    ASSERT_TRUE(settings::Load(file));
    EXPECT_FALSE(fs::exists(file)) << "nothing is written until a setting is saved";
    ASSERT_TRUE(settings::Save("display.fullscreen", "true"));
    ASSERT_TRUE(settings::Save("bindings.reload", "E"));
    ASSERT_TRUE(settings::Save("bindings.reload", "Y"));
    settings::Set("display.vsync", "false");  // a --set for this run only
    EXPECT_FALSE(fs::exists(file + ".new"));

    // Clear followed by Load stands in for a restart: whatever is found afterwards was read from
    // files and not left over in memory.
    settings::Clear();
    ASSERT_TRUE(settings::Load(file));
    EXPECT_TRUE(settings::GetBool("display.fullscreen", false));
    EXPECT_EQ(settings::Get("bindings.reload"), "Y");
    EXPECT_FALSE(settings::Has("display.vsync")) << "a --set is not saved";
    EXPECT_EQ(settings::Get("store.package_id"), "com.vantorquill.zombieshooter") << "the shipped settings are still read";
    settings::Set("display.fullscreen", "false");  // the command line wins for this run
    // The fallback is the opposite of the expected value, so a false here can come from the Set
    // and not from a missing key.
    EXPECT_FALSE(settings::GetBool("display.fullscreen", true));
    auto saved = Json::Parse(Read(file));
    ASSERT_TRUE(saved && saved->IsObject());
    // Three saves leave two keys, because the second save of bindings.reload replaced the first.
    // The value given to Set and the shipped settings stay out of the file.
    EXPECT_EQ(saved->AsObject().size(), 2u) << "the file holds what was saved, no more";
}

TEST_F(SettingsFile, ADamagedFileIsKeptAsideAndTheSavedSettingsStartAnew) {
    { std::ofstream(file) << "{\"display.fullscreen\": tru"; }
    // The text breaks off in the middle of a value, so it does not parse. Load still succeeds,
    // with nothing taken from it.
    ASSERT_TRUE(settings::Load(file)) << "a damaged user file does not stop the game";
    EXPECT_FALSE(settings::Has("display.fullscreen"));
    ASSERT_TRUE(settings::Save("display.fov", "75"));
    // The damaged text is kept unchanged under another name, so the save that follows does not
    // destroy what the user had.
    EXPECT_EQ(Read(file + ".damaged"), "{\"display.fullscreen\": tru");
    settings::Clear();
    ASSERT_TRUE(settings::Load(file));
    EXPECT_EQ(settings::GetInt("display.fov", 0), 75);
}

TEST_F(SettingsFile, WithoutAUserFileASavedSettingLivesForTheRun) {
    ASSERT_TRUE(settings::Load(""));
    EXPECT_TRUE(settings::Save("display.frame_cap", "30"));
    // The fallback of 60 differs from the saved 30, which shows that the value is held in memory
    // although the folder stays empty.
    EXPECT_EQ(settings::GetInt("display.frame_cap", 60), 30);
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(SettingsFile, AFileThatCannotBeWrittenSaysSoAndKeepsTheValueForTheRun) {
    // The path uses a regular file as if it were a folder, so creating the settings file fails
    // whatever the user's rights are.
    const std::string inside_a_file = file + "/settings.json";
    { std::ofstream(file) << "{}"; }
    ASSERT_TRUE(settings::Load(inside_a_file));
    // Save reports the failed write but applies the value first or regardless, so the choice still
    // holds until the program ends.
    EXPECT_FALSE(settings::Save("display.fov", "80"));
    EXPECT_EQ(settings::GetInt("display.fov", 0), 80);
    EXPECT_EQ(Read(file), "{}");
}

}  // namespace
}  // namespace vq
