// The stage screens: health and zombies left, the banners, the back key and the weapon list.
#include <gtest/gtest.h>

#include "gameplay/StageFixture.h"
#include "gameplay/WEAPON_CHANGE_LIST_Script.h"
#include "platform/input/Input.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace {

// Makes the two protected helpers public, because the functions in BackKeyCase live outside the
// class and reach the fixture through a Screens reference.
class Screens : public StageFixture {
public:
    using StageFixture::Kill_All;
    using StageFixture::Play;
};

TEST_F(Screens, StatusShowsHealthAndZombiesLeft) {
    Build_Stage(1);
    Play();
    player->Player_Now_HP = 37;
    gameplay->Zombie_Remain_Count = 12;
    Frames(1);
    // The bar is filled by the share of full health, here 37 of 100.
    EXPECT_FLOAT_EQ(ui->HP_Bar_Img->fillAmount(), 0.37f);
    EXPECT_EQ(ui->HP_Text->text(), "37");
    EXPECT_EQ(ui->Zombie_Count_Text->text(), "x 12");
}

TEST_F(Screens, TheReadyPanelEndsItsOwnDisplay) {
    Build_Stage(1);
    Frames(2);
    EXPECT_TRUE(ui->Ready_Panel_OJ->activeSelf());
    // With the two frames above, this goes just past the one-second ready phase, so the panel is
    // seen to outlast the phase it announces.
    Run_Seconds(1.0f);
    EXPECT_TRUE(ui->Ready_Panel_OJ->activeSelf()) << "still shown as play begins";
    Run_Seconds(0.3f);
    EXPECT_FALSE(ui->Ready_Panel_OJ->activeSelf());
}

TEST_F(Screens, EachBannerShowsForOneSecond) {
    Build_Stage(1);
    Play();
    ui->HeadShot_Effect_View();
    EXPECT_TRUE(ui->HeadShot_UI_OJ->activeSelf());
    EXPECT_FALSE(ui->Kill_UI_OJ->activeSelf());
    // 54 frames, just short of the second; the 12 frames further down carry it to 1.1 seconds.
    Run_Seconds(0.9f);
    EXPECT_TRUE(ui->HeadShot_UI_OJ->activeSelf());
    Run_Seconds(0.2f);
    EXPECT_FALSE(ui->HeadShot_UI_OJ->activeSelf());
    ui->Zombie_Kill_Effect_View();
    EXPECT_TRUE(ui->Kill_UI_OJ->activeSelf());
}

// One situation for the back key: reach brings a freshly built stage into it, after is the state
// expected once the key was handled, and scenes lists the moves asked for.
struct BackKeyCase {
    const char* name;
    std::function<void(Screens&, GAMEPLAY_Script&)> reach;
    GAME_STATE after;
    std::vector<std::string> scenes;
};

TEST_F(Screens, TheBackKeyPressesTheFrontPanelsButton) {
    const std::vector<BackKeyCase> cases = {
        {"ready phase does nothing", [](Screens&, GAMEPLAY_Script&) {}, GAME_STATE::GAME_READY, {}},
        {"play opens the options", [](Screens& f, GAMEPLAY_Script&) { f.Play(); }, GAME_STATE::GAME_PAUSE, {}},
        {"weapon change confirms", [](Screens& f, GAMEPLAY_Script& g) {
             f.Play();
             g.Player_Script_Del(PLAYER_SCRIPT_DEL_KIND::WEAPON_CHANGE);
             Frames(1);
         }, GAME_STATE::GAME_PLAY, {}},
        {"game over goes to the menu", [](Screens& f, GAMEPLAY_Script& g) {
             f.Play();
             g.Player_HP_Minus(1000);
             Frames(1);
         }, GAME_STATE::SECEN_MOVE, {"1_MainMenu_Scene"}},
        {"result goes to the menu", [](Screens& f, GAMEPLAY_Script&) {
             f.Play();
             f.Kill_All();
             Frames(130);
         }, GAME_STATE::SECEN_MOVE, {"1_MainMenu_Scene"}},
    };
    for (const BackKeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The record lives as long as the test, so moves from an earlier case would be counted
        // again.
        services->Scenes.clear();
        Build_Stage(1);
        Frames(2);
        c.reach(*this, *gameplay);
        // The key is held for one frame and then let go. The three frames that follow leave time
        // for a move to pass the advertisement check and reach the scene change.
        vq::Input::PushKey(vq::Key::Escape, true);
        Frames(1);
        vq::Input::PushKey(vq::Key::Escape, false);
        Frames(3);
        EXPECT_EQ(gameplay->GamePlay_State_Get(), c.after);
        EXPECT_EQ(services->Scenes, c.scenes);
        EXPECT_FALSE(ui->Weapon_Change_Panel_OJ->activeSelf());
        vq::World::Main().ClearScene();
        weapons.clear();
        player_object_weapons.clear();
        points.clear();
    }
}

TEST_F(Screens, TheWeaponListMarksTheChosenWeaponAndLocksTheOnesNotOwned) {
    // The third carried weapon. The fixture carries 10000 to 10002 in rows 0 to 2 and leaves 10001
    // locked.
    USER_SAVE_DATA_Script::i().Now_Weapon_Index = 10002;
    Build_Stage(1);
    Play();
    gameplay->Player_Script_Del(PLAYER_SCRIPT_DEL_KIND::WEAPON_CHANGE);
    Frames(1);
    const auto& rows = ui->Weapon_Change_List_Srcipt;
    ASSERT_GE(rows.size(), 3u);
    EXPECT_FALSE(rows[0]->Select_Img_OJ->activeSelf());
    EXPECT_FALSE(rows[0]->Lock_Img_OJ->activeSelf());
    EXPECT_TRUE(rows[1]->Lock_Img_OJ->activeSelf());
    EXPECT_TRUE(rows[2]->Select_Img_OJ->activeSelf());
    EXPECT_TRUE(rows[3]->Lock_Img_OJ->activeSelf()) << "a row without a carried weapon is locked";

    // Button names count from 1 and rows from 0, so this presses row 1, the locked 10001.
    ui->Button_Up_Event("List_Button_2");
    EXPECT_EQ(USER_SAVE_DATA_Script::i().Now_Weapon_Index, 10002) << "a locked weapon changes nothing";
    EXPECT_TRUE(rows[2]->Select_Img_OJ->activeSelf());
    // Neither an odd number nor a missing one may upset the list, which the next choice still
    // relies on.
    ui->Button_Up_Event("List_Button_99");
    ui->Button_Up_Event("List_Button_");

    ui->Button_Up_Event("List_Button_1");
    EXPECT_TRUE(rows[0]->Select_Img_OJ->activeSelf());
    EXPECT_FALSE(rows[2]->Select_Img_OJ->activeSelf());
    // Wiping the copy in memory first means the 10000 read back can have come from the store
    // alone.
    USER_SAVE_DATA_Script::i().Now_Weapon_Index = 0;
    USER_SAVE_DATA_Script::i().Player_Data_Load();
    EXPECT_EQ(USER_SAVE_DATA_Script::i().Now_Weapon_Index, 10000) << "saved at once";

    vq::Input::PushKey(vq::Key::Escape, true);
    Frames(1);
    vq::Input::PushKey(vq::Key::Escape, false);
    Frames(1);
    EXPECT_EQ(gameplay->GamePlay_State_Get(), GAME_STATE::GAME_PLAY);
    EXPECT_FALSE(ui->Weapon_Change_Panel_OJ->activeSelf());
}

TEST_F(Screens, ResultButtonsChooseTheExitOnlyWhileTheResultIsShown) {
    Build_Stage(1);
    Play();
    ui->Button_Up_Event("SR_Next_Stage_Button");
    EXPECT_EQ(gameplay->GamePlay_State_Get(), GAME_STATE::GAME_PLAY);
    Kill_All();
    // About 2.2 seconds, enough for the clear panel to give way to the result.
    Frames(130);
    ui->Button_Up_Event("SR_Next_Stage_Button");
    // Read without running a frame: the press itself records the exit, and the advertisement check
    // is left to the next frame.
    EXPECT_EQ(gameplay->GamePlay_State_Get(), GAME_STATE::SCENE_MOVE_AD_INIT);
    EXPECT_EQ(gameplay->Game_Scene_Kind_Get(), GAME_SCENE_KIND::NEXT_STAGE);
}

}  // namespace
