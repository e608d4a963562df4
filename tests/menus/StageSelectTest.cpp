/*
 * Drives the stage select panel the way a player would: stage states go into the save first, Open
 * then walks through the main menu to the panel, and the checks read what is shown or press
 * buttons by name. Areas count from 0 and hold 20 stages each, so entry e of area a stands for
 * stage a * 20 + e. Release acts on a button whether or not it is shown, which is why visibility
 * and paging are checked apart.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/Tween_Effect_Script.h"
#include "data/SAVE_Script.h"
#include "menus/APP_QUIT_Script.h"
#include "menus/GUN_SHOP_Script.h"
#include "menus/MAINMENU_UI_Script.h"
#include "menus/MenuFixture.h"
#include "menus/REVIEW_UI_Script.h"
#include "menus/STAGE_SELECT_LIST_Script.h"
#include "menus/STAGE_SELECT_UI_Script.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace {

class StageSelect : public MenuFixture {
protected:
    // Opens the menu again on each call, so states saved since the last call are picked up.
    // ASSERT_ macros need a function returning void, hence EXPECT_NE here, which records a missing
    // panel before the reference is made.
    STAGE_SELECT_UI_Script& Open() {
        Open_Menu();
        Release(*Find<MAINMENU_UI_Script>(), "Play_Button");
        STAGE_SELECT_UI_Script* panel = Find<STAGE_SELECT_UI_Script>();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }

    /// Stages 1 to `last` cleared, written with one flush.
    static void Clear_Through(int last) {
        // With `last` 0 the loop writes nothing and only the flush happens. Stages above `last`
        // are not touched, so the tables below that call this run from few cleared stages to many.
        for (int stage = 1; stage <= last; ++stage)
            SAVE_Script::SaveData(USER_SAVE_DATA_Script::Stage_Key(stage), static_cast<int>(STAGE_SAVE_STATE::CLEAR));
        SAVE_Script::SaveData_Record();
    }

    /// The mark each entry shows: 'C' cleared, 'U' playable, 'L' locked.
    static std::string Marks(const STAGE_SELECT_UI_Script& panel) {
        std::string marks;
        for (const STAGE_SELECT_LIST_Script* entry : panel.List_Script) {
            // The three flags are added up to prove that exactly one picture shows. Without the
            // count, an entry with no picture would pass as 'L' and one with two would pass as the
            // first match.
            int shown = Shown(entry->Star_Img_OJ) + Shown(entry->Unlock_Img) + Shown(entry->Lock_Img);
            EXPECT_EQ(shown, 1);
            marks += Shown(entry->Star_Img_OJ) ? 'C' : Shown(entry->Unlock_Img) ? 'U' : 'L';
        }
        return marks;
    }
};

TEST_F(StageSelect, OpensOnTheAreaOfTheFirstPlayableStage) {
    struct Case {
        const char* name;
        int cleared_through;
        int unlocked;
        int area;
        bool up, down;
        const char* marks;
    };
    // Stage 31 playable means area (31 - 1) / 20 = 1 and entry 31 - 20 = 11, hence ten C, one U
    // and nine L. With all 200 stages cleared none is playable, and the panel falls back to the
    // last area, 9. The down button stays hidden in each case: the area's last stage is not
    // cleared, or there is no further area.
    const Case cases[] = {
        {"fresh installation", 0, 1, 0, false, false, "ULLLLLLLLLLLLLLLLLLL"},
        {"first area cleared", 20, 21, 1, true, false, "ULLLLLLLLLLLLLLLLLLL"},
        {"halfway through area 2", 30, 31, 1, true, false, "CCCCCCCCCCULLLLLLLLL"},
        {"every stage cleared", 200, 0, 9, true, false, "CCCCCCCCCCCCCCCCCCCC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear_Through(c.cleared_through);
        // Zero means that no stage is left to unlock, as when all 200 are cleared.
        if (c.unlocked) Stage_State(c.unlocked, STAGE_SAVE_STATE::UNLOCK);
        STAGE_SELECT_UI_Script& panel = Open();
        EXPECT_EQ(panel.Now_Area(), c.area);
        // The area number counts from 0, while the title and the picture count from 1: area 1
        // shows "AREA 2" and "area_2".
        EXPECT_EQ(panel.Area_Num_Text->text(), "AREA " + std::to_string(c.area + 1));
        EXPECT_EQ(panel.Area_Img->sprite(), "area_" + std::to_string(c.area + 1));
        EXPECT_EQ(panel.Area_Img->atlas(), "100_Image/Thumbnail");
        EXPECT_EQ(Shown(panel.Up_Button_OJ), c.up);
        EXPECT_EQ(Shown(panel.Down_Button_OJ), c.down);
        EXPECT_EQ(Marks(panel), c.marks);
        // The first entry gives away a wrong offset at once: area 1 has to begin at 1 * 20 + 1 =
        // 21.
        EXPECT_EQ(panel.List_Script[0]->Stage_Num_Text->text(), std::to_string(c.area * 20 + 1));
    }
}

TEST_F(StageSelect, OnlyThePlayableEntriesPulse) {
    Clear_Through(3);
    Stage_State(4, STAGE_SAVE_STATE::UNLOCK);
    STAGE_SELECT_UI_Script& panel = Open();
    Frames(2);
    // k counts from 0, so k == 3 is stage 4, the only playable one.
    for (int k = 0; k < 20; ++k) EXPECT_EQ(panel.List_Script[k]->New_Stage_Tween->is_Tween(), k == 3) << "entry " << k + 1;
    // Down and up again fills the same entry objects for area 1 and then for area 0. A tween left
    // running or stopped by the first refill would show up in the second check.
    Release(panel, "Down_Button");
    Release(panel, "Up_Button");
    for (int k = 0; k < 20; ++k) EXPECT_EQ(panel.List_Script[k]->New_Stage_Tween->is_Tween(), k == 3) << "refilled, entry " << k + 1;
}

TEST_F(StageSelect, PagingStopsAtBothEndsAndForwardNeedsTheAreaCleared) {
    Clear_Through(40);
    Stage_State(41, STAGE_SAVE_STATE::UNLOCK);
    STAGE_SELECT_UI_Script& panel = Open();
    ASSERT_EQ(panel.Now_Area(), 2);
    EXPECT_FALSE(Shown(panel.Down_Button_OJ)) << "stage 60 is not cleared";
    // Two presses lead from area 2 to area 0; the other two must do nothing.
    for (int n = 0; n < 4; ++n) Release(panel, "Up_Button");
    EXPECT_EQ(panel.Now_Area(), 0);
    EXPECT_FALSE(Shown(panel.Up_Button_OJ));
    EXPECT_TRUE(Shown(panel.Down_Button_OJ)) << "stage 20 is cleared";
    // Nine presses lead from area 0 to area 9 and the last three must do nothing. The presses get
    // past area 2 although its button is hidden, because clearing an area decides whether the
    // button shows and not what a press sent straight to it does.
    for (int n = 0; n < 12; ++n) Release(panel, "Down_Button");
    EXPECT_EQ(panel.Now_Area(), 9) << "the last area is the limit";
    EXPECT_FALSE(Shown(panel.Down_Button_OJ));
}

TEST_F(StageSelect, AnEntryWritesItsStageNumberAndOnlyAPlayableOneStarts) {
    STAGE_SELECT_UI_Script& panel = Open();
    MAINMENU_Script* menu = Find<MAINMENU_Script>();
    for (int n = 0; n < 3; ++n) Release(panel, "Down_Button");
    ASSERT_EQ(panel.Now_Area(), 3);
    // Entry 7 of area 3 is stage 3 * 20 + 7 = 67. The number is written even for a locked stage;
    // only the start is held back, so the index alone does not tell that a stage has begun.
    Release(panel, "List_Button_7");
    EXPECT_EQ(Link_Script::i().Now_Stage_Index, 67);
    EXPECT_EQ(menu->MainMenu_State, MAINMENU_STATE::MAIN_MENU) << "stage 67 is locked";
    EXPECT_NE(Find<STAGE_SELECT_UI_Script>(), nullptr);

    // Only whole numbers from 1 to 20 count as entries. Zero, 21, an empty number and trailing
    // text must all leave the 67 from the press before.
    for (const char* stray : {"List_Button_0", "List_Button_21", "List_Button_", "List_Button_7x"}) {
        Release(panel, stray);
        EXPECT_EQ(Link_Script::i().Now_Stage_Index, 67) << stray;
    }

    while (panel.Now_Area() > 0) Release(panel, "Up_Button");
    Release(panel, "List_Button_1");
    EXPECT_EQ(Link_Script::i().Now_Stage_Index, 1);
    EXPECT_EQ(menu->MainMenu_State, MAINMENU_STATE::IN_GAME_MOVE);
    // Exactly one scene over the whole test also proves that neither the locked entry nor the
    // stray names asked for one.
    EXPECT_EQ(services->Scenes.size(), 1u);
}

TEST_F(StageSelect, ThePlayButtonStartsTheHighestOpenStage) {
    struct Case {
        const char* name;
        int cleared_through;
        std::vector<int> unlocked;
        bool locked_entry_touched_first;
        int started;
    };
    // The highest open stage wins even when it is not the next in turn: with 11 and 15 open, 15
    // starts while 12 to 14 are still locked. With nothing left to unlock the last stage, 200, is
    // played again.
    const Case cases[] = {
        {"fresh installation", 0, {1}, false, 1},
        {"a later stage opened out of turn", 10, {11, 15}, false, 15},
        {"halfway through area 2, after touching locked stage 40", 30, {31}, true, 31},
        {"every stage cleared", 200, {}, false, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear_Through(c.cleared_through);
        for (int stage : c.unlocked) Stage_State(stage, STAGE_SAVE_STATE::UNLOCK);
        STAGE_SELECT_UI_Script& panel = Open();
        // Earlier cases leave their scene in the list, so it is emptied for the count below to
        // cover this case alone.
        services->Scenes.clear();
        // The panel opens on area 1, so entry 20 is stage 40 and the press writes 40 as the
        // current stage. The play button has to replace it with 31 and not start what was touched
        // last.
        if (c.locked_entry_touched_first) Release(panel, "List_Button_20");
        Release(panel, "Play_Button");
        EXPECT_EQ(Link_Script::i().Now_Stage_Index, c.started);
        ASSERT_EQ(services->Scenes.size(), 1u) << "the stage is started";
        EXPECT_EQ(Find<MAINMENU_Script>()->MainMenu_State, MAINMENU_STATE::IN_GAME_MOVE);
    }
}

TEST_F(StageSelect, TheReviewPromptComesOnceAfterStageFiveIsCleared) {
    Clear_Through(4);
    Stage_State(5, STAGE_SAVE_STATE::UNLOCK);
    Open();
    EXPECT_EQ(Find<REVIEW_UI_Script>(), nullptr);

    Stage_State(5, STAGE_SAVE_STATE::CLEAR);
    Open();
    EXPECT_EQ(Count<REVIEW_UI_Script>(), 1);
    EXPECT_TRUE(User().Review_Complete_Check);
    // Loading again overwrites the flag in memory with the saved one, so it can only still be true
    // if it was written.
    User().Option_Data_Load();
    EXPECT_TRUE(User().Review_Complete_Check) << "saved before the prompt shows";

    Open();
    EXPECT_EQ(Find<REVIEW_UI_Script>(), nullptr);
}

TEST_F(StageSelect, TheBackKeyOpensTheQuitDialogUnlessTheSpinnerShows) {
    STAGE_SELECT_UI_Script& panel = Open();
    // While the spinner is up the back key must do nothing, so no quit dialog appears over a
    // running load.
    Link_Script::i().Loading_Rotate(true);
    Back_Key();
    EXPECT_EQ(Find<APP_QUIT_Script>(), nullptr);
    Link_Script::i().Loading_Rotate(false);
    Frames(1);
    Back_Key();
    EXPECT_EQ(Count<APP_QUIT_Script>(), 1);
    EXPECT_NE(Find<STAGE_SELECT_UI_Script>(), nullptr) << "the stage select stays below";
    (void)panel;
}

TEST_F(StageSelect, TheNavigationButtonsReplaceThePanel) {
    struct Case { const char* button; bool stays; };
    // The play button starts a stage but leaves the panel standing, and the option button does
    // too; only the home and weapon buttons swap it for another screen.
    for (Case c : {Case{"Home_Button", false}, Case{"Weapon_Button", false}, Case{"Play_Button", true}, Case{"Option_Button", true}}) {
        Release(Open(), c.button);
        EXPECT_EQ(Find<STAGE_SELECT_UI_Script>() != nullptr, c.stays) << c.button;
        // The sum counts the three main screens together, so both a screen left behind and a gap
        // with none would fail.
        EXPECT_EQ(Count<STAGE_SELECT_UI_Script>() + Count<MAINMENU_UI_Script>() + Count<GUN_SHOP_Script>(), 1)
            << "one main screen at a time after " << c.button;
    }
}

}  // namespace
