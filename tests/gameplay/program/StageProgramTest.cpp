// The real program plays a stage headless: the editor's clear key pays and unlocks and shows
// the result; a stage left to the zombies ends in game over; the command line's stage is played
// in its own map.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "e2e/GameProcess.h"

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class StageProgram : public ::testing::Test {
protected:
    /// A profile whose first game (and so its tutorial) is behind it.
    void Seen_The_Tutorial(const e2e::Profile& profile) {
        auto first = profile.Run({"--headless", "--stage", "1", "--scene", "Map_Scene_1", "--device", "editor", "--frames", "5"});
        ASSERT_EQ(first.exitCode, 0) << first.output;
    }
};

TEST_F(StageProgram, TheEditorsClearKeyPaysUnlocksAndShowsTheResult) {
    e2e::Profile profile("stage-clear");
    Seen_The_Tutorial(profile);
    std::filesystem::path input = profile.folder() / "clear.txt";
    std::ofstream(input) << "120 press R\n";
    auto run = profile.Run({"--headless", "--stage", "1", "--scene", "Map_Scene_1", "--device", "editor", "--frames", "400",
                            "--input", input.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Has(run.output, "stage 1 cleared for 100 coins, 100 in all")) << run.output;
    EXPECT_TRUE(Has(run.output, "leaving stage 1 in state 15, saved coins 100")) << run.output;
    EXPECT_EQ(profile.Stored("User_Coin"), "100");
    EXPECT_EQ(profile.Stored("Stage_Unlock_1"), "2");
    EXPECT_EQ(profile.Stored("Stage_Unlock_2"), "1");
}

TEST_F(StageProgram, AStageLeftToTheZombiesEndsInGameOver) {
    e2e::Profile profile("stage-lost");
    Seen_The_Tutorial(profile);
    auto run = profile.Run({"--headless", "--seed", "1", "--stage", "1", "--scene", "Map_Scene_1", "--device", "editor", "--frames", "3600"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Has(run.output, "stage 1 lost with")) << run.output;
    EXPECT_TRUE(Has(run.output, "leaving stage 1 in state 17, saved coins 0")) << run.output;
    EXPECT_EQ(profile.Stored("Stage_Unlock_1").value_or("0") == "2", false);
}

TEST_F(StageProgram, TheCommandLinesStagePlaysItsFirstRoundInItsOwnMap) {
    // Stage 3 is played on map 3; the game opens map 1 itself, or the bot picks stage 1 (on map
    // 1) in the menu and the map comes in behind a fade.
    for (std::vector<std::string> opening : {std::vector<std::string>{"--scene", "Map_Scene_1"}, {"--autoplay"}}) {
        SCOPED_TRACE(opening.front());
        e2e::Profile profile("stage-map" + opening.front());
        Seen_The_Tutorial(profile);
        std::vector<std::string> args{"--headless", "--stage", "3", "--device", "editor", "--frames", "600"};
        args.insert(args.end(), opening.begin(), opening.end());
        auto run = profile.Run(args);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const auto own_map = run.output.find("scene Map_Scene_3 loaded");
        ASSERT_NE(own_map, std::string::npos) << run.output;
        const auto first_zombie = run.output.find("GAMEPLAY_Script: Zombie_1 of kind");
        ASSERT_NE(first_zombie, std::string::npos) << run.output;
        EXPECT_GT(first_zombie, own_map) << "zombies came on another map: " << run.output;
        EXPECT_TRUE(Has(run.output, "leaving stage 3 in state 5")) << run.output;
    }
}

}  // namespace
