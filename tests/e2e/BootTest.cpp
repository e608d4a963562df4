// The real program, started headless as a player's machine would start it.
#include <gtest/gtest.h>

#include <fstream>

#include "GameProcess.h"

namespace {

TEST(Boot, FreshProfileBootsToTheMenuAndSavesFirstRunDefaults) {
    // Profile empties and recreates its folder, so no prefs.db exists and the values checked below
    // come from this run.
    e2e::Profile profile("fresh");
    auto run = profile.Run({"--headless", "--frames", "240", "--seed", "7"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("scene 1_MainMenu_Scene loaded"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("ran 240 frames"), std::string::npos);
    EXPECT_EQ(profile.Stored("Player_Data_Check"), "True");
    EXPECT_EQ(profile.Stored("Option_Check"), "True");
    EXPECT_EQ(profile.Stored("Stage_Unlock_1"), "1");
    // Stored gives nullopt for a missing key and also when the database cannot be read; the checks
    // with real values rule out the second case.
    EXPECT_EQ(profile.Stored("Stage_Unlock_2"), std::nullopt);
    EXPECT_EQ(profile.Stored("User_Coin"), "0");
    EXPECT_EQ(profile.Stored("Now_Weapon_Index"), "10000");
}

TEST(Boot, SecondStartResumesWhatWasSaved) {
    e2e::Profile profile("resume");
    ASSERT_EQ(profile.Run({"--headless", "--frames", "60"}).exitCode, 0);
    auto id = profile.Stored("User_ID");
    // Without this check, two missing ids would compare equal below and the test would pass with
    // nothing saved.
    ASSERT_TRUE(id && !id->empty());
    ASSERT_EQ(profile.Run({"--headless", "--frames", "60"}).exitCode, 0);
    EXPECT_EQ(profile.Stored("User_ID"), id);  // not made again on the second run
}

TEST(Boot, DamagedSaveIsMovedAsideAndTheGameStillStarts) {
    e2e::Profile profile("damaged");
    // The temporary stream closes at the end of this statement, so all 4110 bytes are on disk
    // before the game starts.
    std::ofstream(profile.prefs(), std::ios::binary) << std::string(4096, '\x7f') << "not a database";
    auto run = profile.Run({"--headless", "--frames", "60"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    bool movedAside = false;
    // Only the start of the new name is fixed here, so the folder is searched instead of testing
    // one path.
    for (const auto& entry : std::filesystem::directory_iterator(profile.folder()))
        movedAside |= entry.path().filename().string().starts_with("prefs.db.damaged-");
    EXPECT_TRUE(movedAside);
    EXPECT_EQ(profile.Stored("Player_Data_Check"), "True");
}

}  // namespace
