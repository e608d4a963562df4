// The wave: zombie totals, spawn timing against the limit and pauses, kinds from the stage's
// slots, deaths counted and bodies removed.
#include <gtest/gtest.h>

#include <set>

#include "gameplay/StageFixture.h"
#include "zombies/ZOMBIE_Script.h"

namespace {

// Drives a stage frame by frame and watches the spawner from outside, through the running zombie
// number, the count still to be made and the map of zombies. The tests on the fixture share one
// path: build the stage, set up what the case is about, call Play, run frames or report deaths,
// then compare. Spawn_Times turns changes of the zombie number into a list of times, and
// Expect_Times holds that list against the planned rhythm of one attempt every two seconds.
struct TotalCase {
    int stage;
    int zombies;
};

// The fifth is an integer division: 4 / 5 is 0 and leaves 5 zombies, 199 / 5 is 39 and makes 44,
// 200 / 5 is 40 and makes 45.
TEST(StageTotals, FivePlusAFifthOfTheStageTruncated) {
    for (TotalCase c : std::vector<TotalCase>{{1, 5}, {4, 5}, {5, 6}, {9, 6}, {10, 7}, {199, 44}, {200, 45}})
        EXPECT_EQ(GAMEPLAY_Script::Stage_Zombie_Total(c.stage), c.zombies) << "stage " << c.stage;
}

class Wave : public StageFixture {
protected:
    /// Seconds of play at which each spawn happened, measured over `seconds` of play.
    std::vector<float> Spawn_Times(float seconds, const std::function<void(float)>& each_frame = {}) {
        std::vector<float> times;
        // Read before the first frame, so a zombie made in that very frame is noticed and gets the
        // time 0.
        int last_id = gameplay->Zombie_Make_ID_Get();
        for (int n = 0; n < static_cast<int>(seconds / Frame_Time); ++n) {
            Frames(1);
            float now = static_cast<float>(n) * Frame_Time;
            if (gameplay->Zombie_Make_ID_Get() != last_id) {
                last_id = gameplay->Zombie_Make_ID_Get();
                times.push_back(now);
            }
            // Runs after the frame and after the spawn check, so whatever the callback does takes
            // effect from the next frame on.
            if (each_frame) each_frame(now);
        }
        return times;
    }
    /// Each interval is 2.0 s and ends in the first frame at which it has run out, so a spawn
    /// may come up to one frame late per interval before it, never early.
    static void Expect_Times(const std::vector<float>& times, const std::vector<float>& expected) {
        // Stops here on a wrong number of spawns, because the loop indexes both lists with the
        // same i.
        ASSERT_EQ(times.size(), expected.size());
        for (std::size_t i = 0; i < times.size(); ++i) {
            // A spawn planned for 4 s has 4 / 2 + 1 = 3 intervals and may be three frames late.
            // The extra half frame on both sides absorbs float rounding.
            float intervals = expected[i] / 2.0f + 1;
            EXPECT_GE(times[i], expected[i] - Frame_Time / 2) << "spawn " << i + 1;
            EXPECT_LE(times[i], expected[i] + intervals * Frame_Time + Frame_Time / 2) << "spawn " << i + 1;
        }
    }
};

TEST_F(Wave, StageOneSpawnsFiveTwoSecondsApartAndNoMore) {
    Build_Stage(1);
    Play();
    EXPECT_EQ(gameplay->Zombie_Make_ID_Get(), 0) << "no zombie before play";
    // The fifth spawn is due at 8 s; the six seconds after it would expose a sixth as a wrong list
    // size.
    Expect_Times(Spawn_Times(14), {0, 2, 4, 6, 8});
    EXPECT_EQ(gameplay->Zombie_Make_Count_Get(), 0);
    EXPECT_EQ(gameplay->Zombie_Script.size(), 5u);
    EXPECT_EQ(vq::World::Main().Find("Zombie_5")->name(), "Zombie_5");
}

TEST_F(Wave, AnAttemptAtTheLimitIsSkippedAndADeathDoesNotBringTheNextForward) {
    Build_Stage(1).Screen_MAX_Zombie_Count = 2;
    Play();
    // Zombie 1 dies at 4.5 s of play, its body goes at 6.5 s: the 4 s and 6 s attempts find two.
    std::vector<float> times = Spawn_Times(9, [&](float now) {
        // The half frame window picks out the single frame nearest to the wanted time, so the
        // death is reported once.
        if (std::abs(now - 4.5f) < Frame_Time / 2) gameplay->Zombie_Die_Init(WEAPON_TYPE::RIFLE);
        if (std::abs(now - 6.5f) < Frame_Time / 2) gameplay->Zombie_Script_Delete(1);
    });
    // With the body gone at 6.5 s the next spawn waits for the regular attempt at 8 s.
    Expect_Times(times, {0, 2, 8});
    // The skipped attempts used up no zombie number.
    EXPECT_EQ(gameplay->Zombie_Make_ID_Get(), 3);
}

TEST_F(Wave, APauseDelaysEveryLaterSpawnByItsLength) {
    Build_Stage(1);
    Play();
    std::vector<float> unpaused = Spawn_Times(10);
    // Both runs share one test, so no SetUp comes between them and the scene and the fixture's
    // lists are emptied by hand.
    vq::World::Main().ClearScene();
    weapons.clear();
    player_object_weapons.clear();
    points.clear();

    Build_Stage(1);
    Play();
    // The clock of Spawn_Times runs on through the pause from 3 s to 13 s, so the last spawn moves
    // from 8 s to about 18 s, still inside the 20 s.
    std::vector<float> paused = Spawn_Times(20, [&](float now) {
        if (std::abs(now - 3.0f) < Frame_Time / 2) gameplay->Option_Button_Event();
        if (std::abs(now - 13.0f) < Frame_Time / 2) gameplay->Option_UI_Panel_Delegate(std::any(0));
    });
    ASSERT_EQ(paused.size(), 5u);
    ASSERT_EQ(unpaused.size(), 5u);
    EXPECT_FLOAT_EQ(paused[0], unpaused[0]);
    EXPECT_FLOAT_EQ(paused[1], unpaused[1]);
    // The frame that leaves the pause runs no spawner step: one frame more.
    for (std::size_t i = 2; i < paused.size(); ++i) EXPECT_NEAR(paused[i] - unpaused[i], 10.0f + Frame_Time, Frame_Time / 2) << "spawn " << i + 1;
}

TEST_F(Wave, KindsComeOnlyFromTheStagesSlots) {
    // With the same kind in all ten slots the outcome does not depend on which slot is drawn.
    Stage_Record(1, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 1);
    Build_Stage(1);
    Play();
    Run_Seconds(9);
    std::set<int> kinds;
    for (auto& [id, zombie] : gameplay->Zombie_Script) kinds.insert(zombie->Index);
    EXPECT_EQ(kinds, std::set<int>{3});
}

TEST_F(Wave, AMissingTemplateIsLoggedAndSkippedAndStaysOnTheCount) {
    Stage_Record(1, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9}, 1);
    Build_Stage(1);
    Play();
    Run_Seconds(3);
    EXPECT_TRUE(gameplay->Zombie_Script.empty());
    // Three seconds hold the attempts at 0 s and 2 s, hence at least two lines.
    EXPECT_GE(Log_Count("no zombie template 5_Zombie/9"), 2);
    EXPECT_EQ(gameplay->GamePlay_State_Get(), GAME_STATE::GAME_PLAY);
    EXPECT_EQ(gameplay->Zombie_Make_Count_Get(), GAMEPLAY_Script::Stage_Zombie_Total(1)) << "nobody was made, nobody left the count";
}

TEST_F(Wave, AStageWithoutItsRecordEndsWithAnErrorLine) {
    Build_Stage(1);
    // Erased after the build and before Play, so the record is missing once the spawner needs it.
    ALLDATA::STAGE_DATA.erase(1);
    Play();
    Run_Seconds(1);
    EXPECT_EQ(gameplay->GamePlay_State_Get(), GAME_STATE::GAME_OVER);
    EXPECT_EQ(Log_Count("[error] GAMEPLAY_Script: stage 1 cannot spawn its zombies; the stage ends"), 1);
    EXPECT_EQ(gameplay->Zombie_Make_Count_Get(), GAMEPLAY_Script::Stage_Zombie_Total(1));
    EXPECT_TRUE(gameplay->Zombie_Script.empty());
}

TEST_F(Wave, DeathsCountKnifeAndGrenadeKillsAndTheLastOneClears) {
    Build_Stage(1);
    Play();
    // Deaths are reported directly, without running a frame first: the remaining count starts at
    // the stage's total of 5 and four reports leave 1.
    gameplay->Zombie_Die_Init(WEAPON_TYPE::GRENADE);
    gameplay->Zombie_Die_Init(WEAPON_TYPE::GRENADE);
    gameplay->Zombie_Die_Init(WEAPON_TYPE::KNIFE);
    gameplay->Zombie_Die_Init(WEAPON_TYPE::HAND_GUN);
    EXPECT_EQ(gameplay->GamePlay_State_Get(), GAME_STATE::GAME_PLAY);
    EXPECT_EQ(gameplay->Zombie_Remain_Count, 1);
    gameplay->Zombie_Die_Init(WEAPON_TYPE::RIFLE);
    EXPECT_EQ(gameplay->GamePlay_State_Get(), GAME_STATE::GAME_CLEAR_INIT);
    EXPECT_EQ(gameplay->Zombie_Remain_Count, 0);
    EXPECT_EQ(gameplay->Mission_Grenade_Kill_Count, 2);
    EXPECT_EQ(gameplay->Mission_Knife_Kill_Count, 1);
}

TEST_F(Wave, RemovingAnUnknownNumberChangesNothing) {
    Build_Stage(1);
    Play();
    // One frame is enough for the first zombie, which is due at 0 s.
    Frames(1);
    gameplay->Zombie_Script_Delete(42);
    EXPECT_EQ(gameplay->Zombie_Script.size(), 1u);
}

}  // namespace
