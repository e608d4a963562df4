/*
 * Opens the main menu and checks what happens on entry, how a stage is started, and where the
 * buttons and the back key lead. Entry loads the saved weapons, hands out waiting gifts one panel
 * at a time and then gives the update reward. A press on stage start only changes MainMenu_State;
 * the frames after it carry out the move, so the tests run frames before they look at the scenes.
 * The fake services record scenes, gift panels and calls. Saved states that entry reads must be
 * written before Open_Menu.
 */
#include <gtest/gtest.h>

#include "app/DEFINE_Script.h"
#include "data/ALLDATA.h"
#include "data/SAVE_Script.h"
#include "menus/AD_FREE_TIME_Script.h"
#include "menus/APP_QUIT_Script.h"
#include "menus/AD_FREE_GOLD_UI_Script.h"
#include "menus/GUN_SHOP_Script.h"
#include "menus/MAINMENU_UI_Script.h"
#include "menus/MenuFixture.h"
#include "menus/OPTION_UI_Script.h"
#include "menus/STAGE_SELECT_UI_Script.h"
#include "platform/ui/UiText.h"
#include "player/PLAYER_Script.h"
#include "weapons/WEAPON_Script.h"

namespace {

using MainMenu = MenuFixture;

// Writes the save entries of one weapon at level 1. The record call comes last so that it takes in
// the three values set before it.
void Saved_Weapon(int index, WEAPON_LOCK_STATE state) {
    SAVE_Script::SaveData(WEAPON_Script::Data_Check_Key(index), true);
    SAVE_Script::SaveData(WEAPON_Script::Unlock_State_Key(index), static_cast<int>(state));
    SAVE_Script::SaveData(WEAPON_Script::Level_Key(index), 1);
    SAVE_Script::SaveData_Record();
}

TEST_F(MainMenu, StoredGiftsAreShownOneAfterTheOtherThenTheUpdateReward) {
    // The second number is the kind and the third the amount: kind 2 pays gold and kind 1 pays
    // coins, so {true, 2, 50} adds 50 gold.
    services->Gifts = {{true, 2, 50}, {true, 1, 300}};
    services->Update_Reward_Due = true;
    const int gold = User().User_Gold, coins = User().User_Coin;
    MAINMENU_Script& menu = Open_Menu();

    ASSERT_EQ(services->Gift_Panels.size(), 1u);
    EXPECT_EQ(services->Gift_Panels[0], std::make_pair(2, 50));
    // Paid while the panel is still open; closing it only makes way for the next gift.
    EXPECT_EQ(User().User_Gold, gold + 50);
    EXPECT_EQ(User().User_Coin, coins);
    Frames(3);
    EXPECT_EQ(services->Gift_Panels.size(), 1u) << "the next gift waits until the panel closes";

    services->Close_Gift_Panel();
    Frames(1);
    ASSERT_EQ(services->Gift_Panels.size(), 2u);
    EXPECT_EQ(services->Gift_Panels[1], std::make_pair(1, 300));
    EXPECT_EQ(User().User_Coin, coins + 300);
    EXPECT_EQ(services->Update_Reward_Resets, 0);

    services->Close_Gift_Panel();
    Frames(1);
    EXPECT_EQ(services->Gift_Panels.size(), 2u);
    EXPECT_EQ(services->Update_Reward_Resets, 1) << "the update reward comes after the last gift";
    EXPECT_EQ(menu.MainMenu_State, MAINMENU_STATE::MAIN_MENU);
    // Asks for the update reward again although it has been given; the count of resets must stay
    // at 1.
    menu.Update_Reword_UI_Delegate();
    Frames(2);
    EXPECT_EQ(services->Update_Reward_Resets, 1) << "shown once";
}

TEST_F(MainMenu, AGiftOfAnUnknownKindIsPaidAsAThousandCoins) {
    services->Gifts = {{true, 9, 5}};
    const int coins = User().User_Coin;
    Open_Menu();
    ASSERT_EQ(services->Gift_Panels.size(), 1u);
    // Both the kind and the amount are replaced: the 5 that came with kind 9 is dropped, and the
    // panel shows what is really paid.
    EXPECT_EQ(services->Gift_Panels[0], std::make_pair(1, 1000));
    EXPECT_EQ(User().User_Coin, coins + 1000);
    EXPECT_EQ(Log_Count("푸시 선물 인덱스 다르게 들어왔다 = 9"), 1);
    User().Player_Data_Load();
    EXPECT_EQ(User().User_Coin, coins + 1000) << "the gift is saved";
}

TEST_F(MainMenu, OnlyAPlayableStageStartsAndItLeavesForItsMap) {
    MAINMENU_Script& menu = Open_Menu();
    ASSERT_TRUE(ALLDATA::STAGE_DATA.count(2));
    // A locked stage comes first: the press must leave the state at MAIN_MENU and request no
    // scene.
    Stage_State(2, STAGE_SAVE_STATE::LOCK);
    Link_Script::i().Now_Stage_Index = 2;
    menu.Stage_Start_Button_Event();
    Frames(2);
    EXPECT_EQ(menu.MainMenu_State, MAINMENU_STATE::MAIN_MENU);
    EXPECT_TRUE(services->Scenes.empty());

    for (STAGE_SAVE_STATE playable : {STAGE_SAVE_STATE::UNLOCK, STAGE_SAVE_STATE::CLEAR}) {
        Stage_State(2, playable);
        // The pass before left the state at IN_GAME_MOVE and its scene in the list, so both are
        // put back before the next press.
        menu.MainMenu_State = MAINMENU_STATE::MAIN_MENU;
        services->Scenes.clear();
        menu.Stage_Start_Button_Event();
        EXPECT_EQ(menu.MainMenu_State, MAINMENU_STATE::IN_GAME_MOVE_INIT);
        Frames(2);
        EXPECT_EQ(menu.MainMenu_State, MAINMENU_STATE::IN_GAME_MOVE);
        EXPECT_EQ(services->Scenes, std::vector<std::string>{"Map_Scene_" + std::to_string(ALLDATA::STAGE_DATA[2].Map_Index)});
    }
}

TEST_F(MainMenu, AStageTheTableLacksIsReportedOnceHoweverOftenItIsStarted) {
    MAINMENU_Script& menu = Open_Menu();
    // The table is shared by the whole program, so a copy is kept and put back before the final
    // checks. The checks in the loop are EXPECT and not ASSERT, since an ASSERT would leave the
    // test with stage 3 still missing.
    const auto table = ALLDATA::STAGE_DATA;
    ALLDATA::STAGE_DATA.erase(3);
    Stage_State(3, STAGE_SAVE_STATE::UNLOCK);
    Link_Script::i().Now_Stage_Index = 3;
    // Each press fails and returns to the menu, yet the five together write a single log line.
    for (int press = 0; press < 5; ++press) {
        menu.Stage_Start_Button_Event();
        Frames(2);
        EXPECT_EQ(menu.MainMenu_State, MAINMENU_STATE::MAIN_MENU);
    }
    ALLDATA::STAGE_DATA = table;
    EXPECT_TRUE(services->Scenes.empty());
    EXPECT_EQ(Log_Count("no stage record for stage 3"), 1);
}

TEST_F(MainMenu, EntryLoadsTheWeaponsAndSkipsPushAndReferrerInTheEditor) {
    for (DEFINE_DEVICE device : {DEFINE_DEVICE::EDITOR, DEFINE_DEVICE::DEVICE}) {
        DEFINE_Script::Define_DEVICE = device;
        // Cleared for each device, so the counts show what this entry alone asked for.
        services->Push_Sent = services->Referrer_Checks = 0;
        Saved_Weapon(10003, WEAPON_LOCK_STATE::BUY_SUCCESS);
        MAINMENU_Script& menu = Open_Menu();
        ASSERT_NE(menu.Player_Script, nullptr);
        EXPECT_EQ(menu.Player_Script->Weapon_Script.at(10003)->Weapon_Unlock_State, 1) << "saved states are loaded on entry";
        const int asked = device == DEFINE_DEVICE::DEVICE ? 1 : 0;
        EXPECT_EQ(services->Push_Sent, asked);
        EXPECT_EQ(services->Referrer_Checks, asked);
    }
}

TEST_F(MainMenu, TheFreeGoldCountdownReadsHoursMinutesSeconds) {
    struct Case { int h, m, s; const char* text; };
    // Each part is padded to two digits, so 5 minutes and 9 seconds read 00:05:09, and the hours
    // stay even when they are zero.
    for (Case c : {Case{0, 59, 7, "00:59:07"}, Case{0, 5, 9, "00:05:09"}, Case{0, 0, 0, "00:00:00"}, Case{1, 0, 0, "01:00:00"}})
        EXPECT_EQ(MAINMENU_UI_Script::Remain_Text_Of(c.h, c.m, c.s), c.text);
}

TEST_F(MainMenu, DuringTheFreeGoldRestTheButtonShowsTheTimeLeftAndOpensNothing) {
    MAINMENU_Script& menu = Open_Menu();
    MAINMENU_UI_Script* home = Find<MAINMENU_UI_Script>();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(Shown(home->FreeGold_Text_OJ)) << "free gold is ready on a fresh installation";

    AD_FREE_TIME_Script& timer = AD_FREE_TIME_Script::i();
    timer.AD_Free_Gold_Time_Reset();
    Frames(1);
    ASSERT_FALSE(timer.AD_Free_Gold_Time_Complete);
    EXPECT_FALSE(Shown(home->FreeGold_Text_OJ));
    EXPECT_TRUE(Shown(&home->Remain_Text->gameObject()));
    // The text depends on whether a part of the first second has already gone by, so both readings
    // are right.
    EXPECT_TRUE(home->Remain_Text->text() == "00:59:59" || home->Remain_Text->text() == "01:00:00") << home->Remain_Text->text();

    Release(*home, "Free_Gold_Button");
    EXPECT_EQ(Find<AD_FREE_GOLD_UI_Script>(), nullptr);
    (void)menu;
}

TEST_F(MainMenu, HomeButtonsOpenTheirScreens) {
    struct Case { const char* button; bool home_stays; };
    // The weapon shop and the stage selection take the place of the home panel, while the options
    // open on top of it. Home_Button and an unknown name open none of the three and leave the home
    // panel as it is.
    for (Case c : {Case{"Weapon_Button", false}, Case{"Play_Button", false}, Case{"Option_Button", true}, Case{"Home_Button", true},
                   Case{"Unknown_Button", true}}) {
        Open_Menu();
        Release(*Find<MAINMENU_UI_Script>(), c.button);
        EXPECT_EQ(Find<MAINMENU_UI_Script>() != nullptr, c.home_stays) << c.button;
        const std::string name = c.button;
        EXPECT_EQ(Find<GUN_SHOP_Script>() != nullptr, name == "Weapon_Button") << c.button;
        EXPECT_EQ(Find<STAGE_SELECT_UI_Script>() != nullptr, name == "Play_Button") << c.button;
        EXPECT_EQ(Find<OPTION_UI_Script>() != nullptr, name == "Option_Button") << c.button;
    }
}

TEST_F(MainMenu, TheBackKeyOpensTheQuitDialogOnlyOnTheBareHomePanel) {
    MAINMENU_Script& menu = Open_Menu();
    menu.Option_Button_Event();
    Frames(1);
    ASSERT_NE(Find<OPTION_UI_Script>(), nullptr);
    // One press goes to one receiver: it closes the options and must not open the quit dialog as
    // well. Only the next press, on the bare home panel, does that.
    Back_Key();
    EXPECT_EQ(Find<APP_QUIT_Script>(), nullptr) << "the options dialog took the back key";
    EXPECT_EQ(Find<OPTION_UI_Script>(), nullptr);

    Back_Key();
    EXPECT_EQ(Count<APP_QUIT_Script>(), 1);
    Back_Key();
    EXPECT_EQ(Count<APP_QUIT_Script>(), 0) << "a second press closes the dialog";
    EXPECT_NE(Find<MAINMENU_UI_Script>(), nullptr);
}

}  // namespace
