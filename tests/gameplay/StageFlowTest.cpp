// One stage from its first frame to the move out: tutorial, ready count, damage, pause, weapon
// change, the editor's clear key, game over, the interstitial check and the scene moves.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CHEAT_Script.h"
#include "gameplay/StageFixture.h"
#include "menus/OPTION_UI_Script.h"
#include "platform/input/Input.h"
#include "platform/ui/UiText.h"

namespace {

class Flow : public StageFixture {
protected:
    // The weapon button is still on the HUD for a moment after the last kill or the death:
    // pressing it then must not bring the stage back into play with nothing left to end it.
    void Expect_No_Weapon_Change_After(const std::function<void(GAMEPLAY_Script&)>& end_stage) {
        // Whatever state the ending has reached after one frame is noted and compared with the
        // state after the button press, so the same check serves the clear and the death.
        Build_Stage(1);
        Play();
        end_stage(*gameplay);
        Frames(1);
        GAME_STATE ended = gameplay->GamePlay_State_Get();
        // Sent through the player's own delegate, the way the stage receives it in play, rather
        // than straight to the controller.
        player->Player_Script_Del(PLAYER_SCRIPT_DEL_KIND::WEAPON_CHANGE);
        Frames(1);
        EXPECT_EQ(gameplay->GamePlay_State_Get(), ended);
        EXPECT_FALSE(ui->Weapon_Change_Panel_OJ->activeSelf());
    }
    /// The game-over screen's title and line as shown.
    std::string Game_Over_Words() const {
        // Looks a label up below the game-over panel. A missing one gives "(none)", so the
        // comparison fails with readable words instead of a null pointer.
        auto words = [this](const char* path) {
            vq::Transform* label = ui->GameOver_Panel_OJ->transform().Find(path);
            return label ? label->gameObject().GetComponent<vq::UiText>()->text() : std::string("(none)");
        };
        return words("GameOver_Window/GameOver_Title") + " / " + words("GameOver_Window/GameOver_Subtitle");
    }
};

TEST_F(Flow, TheFirstGameShowsTheTutorialAndSavesThatItWasSeenBeforeItCloses) {
    // Undoes the flag SetUp saved, in memory and in the store.
    USER_SAVE_DATA_Script::i().Tutorial_Check_1 = false;
    USER_SAVE_DATA_Script::i().Player_Data_Save();
    Build_Stage(1);
    Frames(2);
    EXPECT_EQ(gameplay->GamePlay_State_Get(), GAME_STATE::GAME_TUTORIAL);
    // Cleared in memory before the load, so that a true value afterwards must come from the store.
    USER_SAVE_DATA_Script::i().Tutorial_Check_1 = false;
    USER_SAVE_DATA_Script::i().Player_Data_Load();
    EXPECT_TRUE(USER_SAVE_DATA_Script::i().Tutorial_Check_1) << "saved while the tutorial is still open";
    // Stands for the tutorial window reporting that it was closed.
    gameplay->Tutorial_GamePlay_Delegate();
    Frames(1);
    EXPECT_EQ(gameplay->GamePlay_State_Get(), GAME_STATE::GAME_READY);
}

TEST_F(Flow, ALaterGameGoesStraightToAOneSecondReadyPhaseWithoutZombies) {
    Build_Stage(1);
    Frames(1);
    EXPECT_EQ(gameplay->GamePlay_State_Get(), GAME_STATE::GAME_READY_INIT);
    // The whole number of stage 1 is already counted in the first frame, before a single zombie
    // has been made.
    EXPECT_EQ(gameplay->Zombie_Remain_Count, 5);
    int ready_frames = 0;
    Frames(1);
    // Counts the frames spent in the ready phase. The limit inside the loop stops a phase that
    // never ends, and two frames of slack in the check allow for the steps at its edges.
    while (gameplay->GamePlay_State_Get() == GAME_STATE::GAME_READY) {
        Frames(1);
        ++ready_frames;
        ASSERT_LT(ready_frames, 200);
    }
    EXPECT_NEAR(ready_frames * Frame_Time, 1.0f, 2 * Frame_Time);
    EXPECT_EQ(gameplay->GamePlay_State_Get(), GAME_STATE::GAME_PLAY);
    EXPECT_TRUE(gameplay->Zombie_Script.empty());
}

TEST_F(Flow, DamageCountsOnlyInPlayTruncatedAndNeverBelowZero) {
    Build_Stage(1);
    Frames(2);
    gameplay->Player_HP_Minus(30);
    EXPECT_EQ(player->Player_Now_HP, 100) << "dropped during the ready phase";
    Play();
    // 9.9 loses its fraction and takes 9, so 100 becomes 91.
    gameplay->Player_HP_Minus(9.9f);
    EXPECT_EQ(player->Player_Now_HP, 91);
    EXPECT_EQ(gameplay->Mission_Player_Damage_Count, 1);

    gameplay->Option_Button_Event();
    Frames(1);
    gameplay->Player_HP_Minus(50);
    EXPECT_EQ(player->Player_Now_HP, 91) << "dropped while paused";
    EXPECT_EQ(gameplay->Mission_Player_Damage_Count, 1);
    gameplay->Option_UI_Panel_Delegate(std::any(OPTION_EXIT::EXIT));
    Frames(1);

    // More than the 91 left, so health stops at 0 instead of going to -409. The state changes
    // within the call itself, and the panel follows a frame later.
    gameplay->Player_HP_Minus(500);
    EXPECT_EQ(player->Player_Now_HP, 0);
    EXPECT_EQ(gameplay->GamePlay_State_Get(), GAME_STATE::GAME_OVER_INIT);
    gameplay->Player_HP_Minus(5);
    // The two are the 9.9 and the 500; hits dropped in the ready phase, in the pause and after
    // death are not counted.
    EXPECT_EQ(gameplay->Mission_Player_Damage_Count, 2) << "dead players take no more hits";
    Frames(1);
    EXPECT_EQ(gameplay->GamePlay_State_Get(), GAME_STATE::GAME_OVER);
    EXPECT_TRUE(ui->GameOver_Panel_OJ->activeSelf());
    EXPECT_FALSE(player->Update_Check);
    EXPECT_EQ(Game_Over_Words(), "Game Over / The zombies got you...");
}

TEST_F(Flow, TheNoDamageCheatHoldsOnlyInTheEditor) {
    // Both switches are on from the start, so the device setting alone makes the difference: the
    // first 20 lands and leaves 80, the second does not.
    CHEAT_Script::Cheat_Data_Use = true;
    CHEAT_Script::Cheat_Player_No_Damage = true;
    Build_Stage(1);
    Play();
    gameplay->Player_HP_Minus(20);
    EXPECT_EQ(player->Player_Now_HP, 80) << "a phone build ignores the cheats";
    DEFINE_Script::Define_DEVICE = DEFINE_DEVICE::EDITOR;
    gameplay->Player_HP_Minus(20);
    EXPECT_EQ(player->Player_Now_HP, 80);
    // The switches are static and would otherwise stay on for the tests that follow.
    CHEAT_Script::Cheat_Data_Use = false;
    CHEAT_Script::Cheat_Player_No_Damage = false;
}

TEST_F(Flow, PauseFreezesThePlayerAndLeavingFromTheOptionsGoesThroughGameOver) {
    Build_Stage(1);
    Play();
    gameplay->Option_Button_Event();
    Frames(1);
    EXPECT_EQ(gameplay->GamePlay_State_Get(), GAME_STATE::GAME_PAUSE);
    EXPECT_FALSE(player->Update_Check);
    // Marks the fire button as held when the stage is left, a press whose release the frozen
    // player might never see.
    player->Shot_Button_Down_Check = true;
    gameplay->Option_UI_Panel_Delegate(std::any(OPTION_EXIT::MAIN_MENU));
    EXPECT_FALSE(player->Shot_Button_Down_Check) << "the fire button is let go";
    Frames(1);
    EXPECT_EQ(gameplay->GamePlay_State_Get(), GAME_STATE::GAME_OVER);
    EXPECT_TRUE(ui->GameOver_Panel_OJ->activeSelf());
    EXPECT_EQ(Game_Over_Words(), "Stage Left / You left the stage before clearing it.") << "the same screen, saying the stage was left";
}

TEST_F(Flow, TheOptionsButtonOpensNothingOutsidePlay) {
    Build_Stage(1);
    Frames(2);
    gameplay->Option_Button_Event();
    EXPECT_EQ(gameplay->GamePlay_State_Get(), GAME_STATE::GAME_READY);
}

TEST_F(Flow, TheWeaponChangeFreezesEverythingAndResetsTheControlsAfterwards) {
    Build_Stage(1);
    Play();
    // The player reports these uses through its delegate and the controller counts them for the
    // missions: one reload and two health items.
    player->Player_Script_Del(PLAYER_SCRIPT_DEL_KIND::RELOAD_MISSION_COUNT);
    player->Player_Script_Del(PLAYER_SCRIPT_DEL_KIND::HP_UP_MISSION_COUNT);
    player->Player_Script_Del(PLAYER_SCRIPT_DEL_KIND::HP_UP_MISSION_COUNT);
    player->Player_Script_Del(PLAYER_SCRIPT_DEL_KIND::WEAPON_CHANGE);
    Frames(1);
    EXPECT_EQ(gameplay->Mission_Weapon_Reload_Count, 1);
    EXPECT_EQ(gameplay->Mission_HP_UP_ITEM_Count, 2);
    EXPECT_EQ(gameplay->GamePlay_State_Get(), GAME_STATE::GAME_WEAPON_CHANGE);
    EXPECT_TRUE(ui->Weapon_Change_Panel_OJ->activeSelf());
    EXPECT_FALSE(player->Update_Check);
    // The number of zombies made so far serves as a clock for spawning: if it stands still over
    // 300 frames, the stage is frozen.
    int made = gameplay->Zombie_Make_ID_Get();
    Run_Seconds(5);
    EXPECT_EQ(gameplay->Zombie_Make_ID_Get(), made);
    // Pretends a finger was on the left control when the panel closed. The -1 expected below means
    // no finger, so a touch that ended behind the panel cannot go on steering.
    player->Touch_Finger_L_ID = 3;
    gameplay->Weapon_Change_Panel_OFF();
    Frames(1);
    EXPECT_EQ(gameplay->GamePlay_State_Get(), GAME_STATE::GAME_PLAY);
    EXPECT_FALSE(ui->Weapon_Change_Panel_OJ->activeSelf());
    EXPECT_TRUE(player->Update_Check);
    EXPECT_EQ(player->Touch_Finger_L_ID, -1);
}

TEST_F(Flow, TheWeaponButtonOpensNothingOnceTheLastZombieIsDown) {
    Expect_No_Weapon_Change_After([](GAMEPLAY_Script& g) {
        // With one zombie left, a single reported death ends the stage.
        g.Zombie_Remain_Count = 1;
        g.Zombie_Die_Init(WEAPON_TYPE::RIFLE);
    });
}

TEST_F(Flow, TheWeaponButtonOpensNothingOnceThePlayerIsDead) {
    // Far more than the full health of 100, so one hit is enough.
    Expect_No_Weapon_Change_After([](GAMEPLAY_Script& g) { g.Player_HP_Minus(1000); });
}

TEST_F(Flow, AStageClearedBehindThePauseOrTheWeaponPanelEndsWhenTheyClose) {
    // open brings up the panel that covers the stage and close dismisses it, each through the call
    // its button would make.
    struct Case {
        const char* name;
        std::function<void(GAMEPLAY_Script&)> open, close;
    };
    const std::vector<Case> cases = {
        {"weapon panel", [](GAMEPLAY_Script& g) { g.Player_Script_Del(PLAYER_SCRIPT_DEL_KIND::WEAPON_CHANGE); },
         [](GAMEPLAY_Script& g) { g.Weapon_Change_Panel_OFF(); }},
        {"options, back to play", [](GAMEPLAY_Script& g) { g.Option_Button_Event(); },
         [](GAMEPLAY_Script& g) { g.Option_UI_Panel_Delegate(std::any(OPTION_EXIT::EXIT)); }},
        {"options, to the menu", [](GAMEPLAY_Script& g) { g.Option_Button_Event(); },
         [](GAMEPLAY_Script& g) { g.Option_UI_Panel_Delegate(std::any(OPTION_EXIT::MAIN_MENU)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a complete new fixture. The pair fits inside the framework's own SetUp
        // and TearDown, so the calls stay balanced.
        TearDown();
        SetUp();
        Build_Stage(1);
        Play();
        c.open(*gameplay);
        Frames(1);
        // The last zombie dies while the panel is open, and the frame after it shows whether the
        // clear gets lost behind the panel.
        gameplay->Zombie_Remain_Count = 1;
        gameplay->Zombie_Die_Init(WEAPON_TYPE::ROCKET_LAUNCHER);
        Frames(1);
        c.close(*gameplay);
        // Long enough for the clear panel to run its time. Even leaving for the menu must end at
        // the result, since the stage was already won.
        Run_Seconds(2.1f);
        EXPECT_EQ(gameplay->GamePlay_State_Get(), GAME_STATE::GAME_RESULT);
        EXPECT_TRUE(ui->Stage_Result_Panel_OJ->activeSelf());
    }
}

TEST_F(Flow, TheEditorsRKeyClearsTheStageAndPaysIt) {
    DEFINE_Script::Define_DEVICE = DEFINE_DEVICE::EDITOR;
    Build_Stage(1);
    Play();
    // Taken after play begins, so the check below measures just the 100 coins stage 1 pays.
    int coins = USER_SAVE_DATA_Script::i().User_Coin;
    vq::Input::PushKey(vq::Key::R, true);
    // One frame takes the key and empties the stage, the next carries out the clear and pays it.
    Frames(2);
    vq::Input::PushKey(vq::Key::R, false);
    EXPECT_EQ(gameplay->GamePlay_State_Get(), GAME_STATE::GAME_CLEAR);
    EXPECT_EQ(gameplay->Zombie_Remain_Count, 0);
    EXPECT_EQ(USER_SAVE_DATA_Script::i().User_Coin, coins + 100);
    EXPECT_TRUE(ui->Clear_Panel_OJ->activeSelf());
    Run_Seconds(2.1f);
    EXPECT_EQ(gameplay->GamePlay_State_Get(), GAME_STATE::GAME_RESULT);
    EXPECT_FALSE(ui->Clear_Panel_OJ->activeSelf());
    EXPECT_TRUE(ui->Stage_Result_Panel_OJ->activeSelf());
}

TEST_F(Flow, TheRKeyDoesNothingOnAPhone) {
    // SetUp already chose DEVICE, so nothing has to be switched here.
    Build_Stage(1);
    Play();
    vq::Input::PushKey(vq::Key::R, true);
    Frames(2);
    EXPECT_EQ(gameplay->GamePlay_State_Get(), GAME_STATE::GAME_PLAY);
}

// One way out of a stage: press takes it, scene is the one expected to load, and stage_after is
// the stage number the hub should hold by then.
struct MoveCase {
    const char* name;
    std::function<void(GAMEPLAY_Script&)> press;
    int stage;
    const char* scene;
    int stage_after;
};

TEST_F(Flow, EachExitMovesToItsScene) {
    // The two stages lie on different maps, so the scene name tells whose record was used: a retry
    // of 12 loads Map_Scene_2, while going on to 13 loads Map_Scene_3.
    Stage_Record(12, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 2);
    Stage_Record(13, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 3);
    const std::vector<MoveCase> cases = {
        {"result main menu", [](GAMEPLAY_Script& g) { g.Result_MainMenu_Move_Event(); }, 12, "1_MainMenu_Scene", 12},
        {"result retry", [](GAMEPLAY_Script& g) { g.Result_Retry_Event(); }, 12, "Map_Scene_2", 12},
        {"result next stage", [](GAMEPLAY_Script& g) { g.Result_Next_Stage_Event(); }, 12, "Map_Scene_3", 13},
        {"game over main menu", [](GAMEPLAY_Script& g) { g.GameOver_MainMenu_Move_Event(); }, 12, "1_MainMenu_Scene", 12},
        {"game over retry", [](GAMEPLAY_Script& g) { g.GameOver_Retry_Event(); }, 13, "Map_Scene_3", 13},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        services->Scenes.clear();
        Build_Stage(c.stage);
        Play();
        c.press(*gameplay);
        // The record offers neither a loaded interstitial nor a promotion, so nothing holds the
        // move up and three frames carry it through.
        Frames(3);
        EXPECT_EQ(gameplay->GamePlay_State_Get(), GAME_STATE::SECEN_MOVE);
        EXPECT_EQ(services->Scenes, std::vector<std::string>{c.scene});
        EXPECT_EQ(Link_Script::i().Now_Stage_Index, c.stage_after);
        vq::World::Main().ClearScene();
        weapons.clear();
        player_object_weapons.clear();
        points.clear();
    }
}

// The conditions for an interstitial and the outcome. waits and shown differ for the promotion,
// which holds the move while no advertisement of the stage's own is shown.
struct InterstitialCase {
    const char* name;
    bool editor;
    bool reward_watched;
    bool stage_6_cleared;
    bool promotion;
    bool loaded;
    bool waits;
    std::vector<AD_KIND> shown;
};

TEST_F(Flow, TheInterstitialIsShownOnlyWhenDue) {
    const std::vector<InterstitialCase> cases = {
        {"due and loaded", false, false, true, false, true, true, {AD_KIND::INTERSTITIAL}},
        {"due, nothing loaded", false, false, true, false, false, false, {}},
        {"the promotion takes the slot", false, false, true, true, true, true, {}},
        {"stage 6 not cleared", false, false, false, false, true, false, {}},
        {"after the reward advertisement", false, true, true, false, true, false, {}},
        {"in the editor", true, false, true, false, true, false, {}},
    };
    for (const InterstitialCase& c : cases) {
        SCOPED_TRACE(c.name);
        *services = Service_Record{};
        // Filled in after the reset above, which turns every answer back to its default.
        services->Promotion_Takes_Slot = c.promotion;
        services->Interstitial_Loaded = c.loaded;
        DEFINE_Script::Define_DEVICE = c.editor ? DEFINE_DEVICE::EDITOR : DEFINE_DEVICE::DEVICE;
        // Written in each case, cleared or not, because the save carries over from the one before.
        STAGE_CLEAR_INFO six;
        six.Stage_Unlock = static_cast<int>(c.stage_6_cleared ? STAGE_SAVE_STATE::CLEAR : STAGE_SAVE_STATE::UNLOCK);
        USER_SAVE_DATA_Script::i().Stage_Data_Save(6, six);
        Build_Stage(1);
        Play();
        // Set once play has begun, as the flag belongs to the controller Build_Stage has just
        // made.
        gameplay->Result_AD_View_Check = c.reward_watched;
        gameplay->Result_MainMenu_Move_Event();
        Frames(1);
        // Checks both directions: a case that should wait must be waiting, and one that should not
        // must already be past it.
        EXPECT_EQ(gameplay->GamePlay_State_Get() == GAME_STATE::SCENE_MOVE_AD, c.waits);
        EXPECT_EQ(services->Shown_Ads, c.shown);
        if (c.waits) {
            Frames(5);
            EXPECT_TRUE(services->Scenes.empty()) << "the move waits for the advertisement";
            // Even a failed advertisement ends the wait, so the player is not held in the stage.
            // In the promotion case this is the callback the promotion was given.
            services->Pending_Ad(AD_RECEIVE_RESULT::ERROR);
        }
        Frames(2);
        // Exactly one move, whether or not an advertisement came between.
        EXPECT_EQ(services->Scenes, std::vector<std::string>{"1_MainMenu_Scene"});
        vq::World::Main().ClearScene();
        weapons.clear();
        player_object_weapons.clear();
        points.clear();
    }
}

}  // namespace
