// The clear: its analytics events, the coins, the cleared and unlocked stages, and the bonus
// for the rewarded advertisement on the result screen.
#include <gtest/gtest.h>

#include "gameplay/StageFixture.h"

namespace {

class Reward : public StageFixture {
protected:
    // Plays a stage through to its clear. The record is written first so that any stage number can
    // be built, on map 1. Kill_All leaves the clear pending, and the one frame after it lets the
    // controller turn it into GAME_CLEAR, by which time the coins are paid. A failed assertion
    // leaves this helper but not the test that called it.
    void Clear_Stage(int stage) {
        Stage_Record(stage, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 1);
        Build_Stage(stage);
        Play();
        Kill_All();
        Frames(1);
        ASSERT_EQ(gameplay->GamePlay_State_Get(), GAME_STATE::GAME_CLEAR);
    }
    static int Stage_State(int stage) { return USER_SAVE_DATA_Script::i().Stage_Clear_Check(stage); }
    // Saves a fresh info with just the unlock state filled in, so whatever else was saved for that
    // stage goes back to its defaults.
    static void Set_Stage_State(int stage, STAGE_SAVE_STATE state) {
        STAGE_CLEAR_INFO info;
        info.Stage_Unlock = static_cast<int>(state);
        USER_SAVE_DATA_Script::i().Stage_Data_Save(stage, info);
    }
};

struct EventCase {
    int stage;
    const char* country;
    std::vector<std::string> events;
};

TEST_F(Reward, ClearEventsNameTheStageInThreeDigits) {
    // The plain event is expected up to stage 100 and the English one outside "kr", so stage 7 in
    // "us" logs both and stage 101 in "kr" logs none.
    const std::vector<EventCase> cases = {
        {7, "kr", {"Stage_Clear_007"}},
        {7, "us", {"Stage_Clear_007", "Stage_Clear_English_007"}},
        {100, "kr", {"Stage_Clear_100"}},
        {101, "kr", {}},
        {101, "us", {"Stage_Clear_English_101"}},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " in " + c.country);
        *services = Service_Record{};
        // Set after the reset above, which puts the country back to "kr".
        services->Country = c.country;
        Clear_Stage(c.stage);
        EXPECT_EQ(services->Events, c.events);
        // Build_Stage appends to these vectors, so without the clearing the next stage would be
        // handed pointers to objects of the removed scene.
        vq::World::Main().ClearScene();
        weapons.clear();
        player_object_weapons.clear();
        points.clear();
    }
}

struct PayCase {
    int stage;
    STAGE_SAVE_STATE before;
    STAGE_SAVE_STATE next_before;
    int coins;
    STAGE_SAVE_STATE next_after;
};

TEST_F(Reward, AClearPaysAndUnlocksOnlyALockedNextStage) {
    // The coins follow 80 + 20 x stage: 100 for stage 1, 220 for stage 7. The third row has a next
    // stage that is already cleared, which must not fall back to merely unlocked.
    const std::vector<PayCase> cases = {
        {1, STAGE_SAVE_STATE::UNLOCK, STAGE_SAVE_STATE::LOCK, 100, STAGE_SAVE_STATE::UNLOCK},
        {7, STAGE_SAVE_STATE::UNLOCK, STAGE_SAVE_STATE::LOCK, 220, STAGE_SAVE_STATE::UNLOCK},
        {3, STAGE_SAVE_STATE::CLEAR, STAGE_SAVE_STATE::CLEAR, 140, STAGE_SAVE_STATE::CLEAR},
        {10, STAGE_SAVE_STATE::UNLOCK, STAGE_SAVE_STATE::UNLOCK, 280, STAGE_SAVE_STATE::UNLOCK},
    };
    for (const PayCase& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        Set_Stage_State(c.stage, c.before);
        Set_Stage_State(c.stage + 1, c.next_before);
        // Starting from 50 rather than 0 tells a payment that is added from one that replaces the
        // balance.
        USER_SAVE_DATA_Script::i().User_Coin = 50;
        USER_SAVE_DATA_Script::i().Player_Data_Save();
        Clear_Stage(c.stage);
        EXPECT_EQ(gameplay->Stage_Clear_Get_Coin, static_cast<float>(c.coins));
        // What the store holds, not only the copy in memory.
        USER_SAVE_DATA_Script::i().User_Coin = 0;
        USER_SAVE_DATA_Script::i().Player_Data_Load();
        EXPECT_EQ(USER_SAVE_DATA_Script::i().User_Coin, 50 + c.coins);
        EXPECT_EQ(Stage_State(c.stage), static_cast<int>(STAGE_SAVE_STATE::CLEAR));
        EXPECT_EQ(Stage_State(c.stage + 1), static_cast<int>(c.next_after));
        vq::World::Main().ClearScene();
        weapons.clear();
        player_object_weapons.clear();
        points.clear();
    }
}

TEST_F(Reward, TheLastStageUnlocksNothingAndOffersNoNextStage) {
    Clear_Stage(200);
    // 80 + 20 x 200.
    EXPECT_EQ(gameplay->Stage_Clear_Get_Coin, 4080.0f);
    EXPECT_EQ(Stage_State(200), static_cast<int>(STAGE_SAVE_STATE::CLEAR));
    EXPECT_EQ(Stage_State(201), 0);
    Run_Seconds(2.1f);
    EXPECT_TRUE(ui->Stage_Result_Panel_OJ->activeSelf());
    EXPECT_FALSE(ui->SR_Next_Stage_Button_OJ->activeSelf());
}

TEST_F(Reward, TheRewardedAdvertisementPaysFifteenTimesTheClearOnce) {
    DEFINE_Script::Define_DEVICE = DEFINE_DEVICE::DEVICE;
    services->Reward_Loaded = true;
    USER_SAVE_DATA_Script::i().User_Coin = 0;
    Clear_Stage(7);
    Run_Seconds(2.1f);
    ASSERT_TRUE(ui->Stage_Result_Panel_OJ->activeSelf());
    // Fifteen times the 220 coins of stage 7, written with a thousands comma.
    EXPECT_EQ(ui->AD_Coin_Text->text(), "3,300");
    EXPECT_TRUE(ui->AD_View_Button_OJ->activeSelf());

    ui->Button_Up_Event("AD_View_Button");
    ASSERT_EQ(services->Shown_Ads, std::vector<AD_KIND>{AD_KIND::REWARD});
    // The test plays the advertisement's part by calling the kept callback itself.
    services->Pending_Ad(AD_RECEIVE_RESULT::ERROR);
    EXPECT_EQ(USER_SAVE_DATA_Script::i().User_Coin, 220) << "a failed advertisement pays nothing";
    Frames(1);
    EXPECT_TRUE(ui->AD_UI_OJ->activeSelf()) << "and the offer stays";

    ui->Button_Up_Event("AD_View_Button");
    // One viewing reports twice, first the reward and then the end. The balance and the event
    // count below show that the pair pays a single time.
    services->Pending_Ad(AD_RECEIVE_RESULT::REWORD);
    services->Pending_Ad(AD_RECEIVE_RESULT::END);
    EXPECT_EQ(USER_SAVE_DATA_Script::i().User_Coin, 220 + 3300);
    EXPECT_TRUE(gameplay->Result_AD_View_Check);
    EXPECT_EQ(std::count(services->Events.begin(), services->Events.end(), "AD_Stage_Reward"), 1);
    Run_Seconds(1.2f);
    EXPECT_EQ(ui->Result_Coin_Text->text(), "3,520");
    EXPECT_FALSE(ui->AD_UI_OJ->activeSelf());
    EXPECT_FALSE(ui->AD_View_Button_OJ->activeSelf());
}

TEST_F(Reward, TheEditorPaysTheBonusAsIfTheAdvertisementWasWatched) {
    // SetUp chose DEVICE, so the switch has to come after it.
    DEFINE_Script::Define_DEVICE = DEFINE_DEVICE::EDITOR;
    USER_SAVE_DATA_Script::i().User_Coin = 0;
    Clear_Stage(1);
    Run_Seconds(2.1f);
    ui->Button_Up_Event("AD_View_Button");
    EXPECT_EQ(USER_SAVE_DATA_Script::i().User_Coin, 100 + 1500);
    EXPECT_TRUE(services->Shown_Ads.empty());
}

TEST_F(Reward, TheResultCountsUpThenJumpsToTheTotal) {
    Clear_Stage(7);
    Run_Seconds(2.1f);
    Run_Seconds(0.5f);
    // Stage 7 keeps the amount under 1,000, as stoi would stop reading at a thousands comma.
    int halfway = std::stoi(ui->Result_Coin_Text->text());
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 220);
    Run_Seconds(0.6f);
    EXPECT_EQ(ui->Result_Coin_Text->text(), "220");
}

}  // namespace
