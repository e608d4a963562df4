// The stage's figures on the result panel: kills, head shots, time in play and accuracy.
#include <gtest/gtest.h>

#include <string>

#include "gameplay/STAGE_RECORD.h"
#include "gameplay/STAGE_RESULT_FIGURES_Script.h"
#include "gameplay/StageFixture.h"
#include "platform/ui/UiText.h"
#include "player/PLAYER_SCRIPT_DEL.h"

namespace {

TEST(StageRecord, AccuracyCountsEachShotThatStruckOnce) {
    struct Case {
        const char* events;  // S a shot fired, H it struck a zombie
        int shots, hits, percent;
    };
    const Case cases[] = {
        {"", 0, 0, -1},
        {"H", 0, 0, -1},  // no shot of the player's: a hit without a shot counts nothing
        {"S", 1, 0, 0},
        {"SH", 1, 1, 100},
        {"SHH", 1, 1, 100},  // pellets of one blast, or one bullet through two zombies
        {"SHS", 2, 1, 50},
        {"SSSH", 3, 1, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.events);
        STAGE_RECORD record;
        for (const char* e = c.events; *e; ++e) *e == 'S' ? record.Shot() : record.Shot_Hit();
        EXPECT_EQ(record.Shot_Count, c.shots);
        EXPECT_EQ(record.Shot_Hit_Count, c.hits);
        EXPECT_EQ(record.Accuracy_Percent(), c.percent);
    }
}

TEST(StageRecord, FiguresAreWrittenAsTheyRead) {
    struct TimeCase { float seconds; const char* text; };
    for (TimeCase c : {TimeCase{0, "0:00"}, TimeCase{5.9f, "0:05"}, TimeCase{65, "1:05"}, TimeCase{600, "10:00"}, TimeCase{-2, "0:00"}})
        EXPECT_EQ(STAGE_RESULT_FIGURES_Script::Time_Text_Of(c.seconds), c.text) << c.seconds;
    struct PercentCase { int percent; const char* text; };
    for (PercentCase c : {PercentCase{-1, "-"}, PercentCase{0, "0%"}, PercentCase{63, "63%"}, PercentCase{100, "100%"}})
        EXPECT_EQ(STAGE_RESULT_FIGURES_Script::Accuracy_Text_Of(c.percent), c.text) << c.percent;
}

class ResultFigures : public StageFixture {};

TEST_F(ResultFigures, TheResultPanelShowsWhatThePlayerDidInPlay) {
    Build_Stage(1);
    Play();
    for (PLAYER_SCRIPT_DEL_KIND kind : {PLAYER_SCRIPT_DEL_KIND::SHOT_COUNT, PLAYER_SCRIPT_DEL_KIND::SHOT_HIT_COUNT,
                                        PLAYER_SCRIPT_DEL_KIND::SHOT_COUNT, PLAYER_SCRIPT_DEL_KIND::SHOT_COUNT,
                                        PLAYER_SCRIPT_DEL_KIND::SHOT_HIT_COUNT, PLAYER_SCRIPT_DEL_KIND::SHOT_COUNT})
        gameplay->Player_Script_Del(kind);
    Run_Seconds(3.5f);
    gameplay->Mission_HeadShot_Kill_Count = 2;  // as the zombies count them
    Kill_All();
    Run_Seconds(2.1f);  // the clear panel's time is not play
    ASSERT_TRUE(ui->Stage_Result_Panel_OJ->activeSelf());

    STAGE_RESULT_FIGURES_Script* figures = vq::World::Main().FindObjectOfType<STAGE_RESULT_FIGURES_Script>();
    ASSERT_NE(figures, nullptr);
    EXPECT_EQ(figures->Kill_Text->text(), std::to_string(GAMEPLAY_Script::Stage_Zombie_Total(1)));
    EXPECT_EQ(figures->HeadShot_Text->text(), "2");
    EXPECT_EQ(figures->Time_Text->text(), "0:03");
    EXPECT_EQ(figures->Accuracy_Text->text(), "50%");
}

}  // namespace
