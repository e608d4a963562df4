/*
 * Opens the option, tutorial, quit, network error and review panels over the real menu and checks
 * what they do to the saved data, the sound and the log. Most steps go the same way: the hub makes
 * a panel, a button message or the back key acts on it, and the test then looks for the panel in
 * the world or counts log lines. Saved values are proved by loading them again rather than by
 * reading the fields the panel has just set. Frame counts stand for time, sixty to the second.
 */
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "app/SoundManager.h"
#include "menus/APP_QUIT_Script.h"
#include "menus/MAINMENU_UI_Script.h"
#include "menus/MenuFixture.h"
#include "menus/NETWORK_ERROR_Script.h"
#include "menus/OPTION_UI_Script.h"
#include "menus/REVIEW_UI_Script.h"
#include "menus/TUTORIAL_UI_Script.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"

namespace {

class Options : public MenuFixture {
protected:
    // Loads the menu scene anew on every call, so a test can open the dialog several times in a
    // row. The reason given on closing is appended to closed, which keeps the order across those
    // openings.
    OPTION_UI_Script& Open(OPTION_TYPE type = OPTION_TYPE::MAIN_MENU) {
        Open_Menu();
        Link_Script::i().Option_UI_Panel(type, [this](const std::any& reason) { closed.push_back(std::any_cast<OPTION_EXIT>(reason)); });
        Frames(1);
        OPTION_UI_Script* options = Find<OPTION_UI_Script>();
        EXPECT_NE(options, nullptr);
        return *options;
    }
    std::vector<OPTION_EXIT> closed;
};

TEST_F(Options, SlidersAreHeardAtOnceAndSavedOnClosing) {
    OPTION_UI_Script& options = Open();
    options.BGM_Slider->SetValue(0);
    options.Sound_Slider->SetValue(0.3f);
    Frames(1);
    EXPECT_EQ(SoundManager::i().Sound_BGM_Volume, 0) << "the music is muted at once";
    EXPECT_FLOAT_EQ(SoundManager::i().Sound_EFF_Volume, 0.3f);
    Release(options, "Exit_Button");
    EXPECT_EQ(closed, std::vector<OPTION_EXIT>{OPTION_EXIT::EXIT});
    EXPECT_EQ(Find<OPTION_UI_Script>(), nullptr);
    // Both fields are overwritten with 1, which matches neither expected value, so the 0 and 0.3
    // read after the load can only have come from the save.
    User().Option_EFF_Sound = User().Option_BGM_Sound = 1;
    User().Option_Data_Load();
    EXPECT_EQ(User().Option_BGM_Sound, 0);
    EXPECT_FLOAT_EQ(User().Option_EFF_Sound, 0.3f);
}

TEST_F(Options, TheSensitivityIsSavedNeverBelowTheFloor) {
    // The floor is 0.2. A slider at 0.1 or 0 is saved as 0.2, while 0.21, just above it, is kept
    // as it is.
    struct Case { float slider, saved; };
    for (Case c : {Case{0.1f, 0.2f}, Case{0.0f, 0.2f}, Case{0.2f, 0.2f}, Case{0.21f, 0.21f}, Case{1.0f, 1.0f}}) {
        OPTION_UI_Script& options = Open();
        options.Control_Slider->SetValue(c.slider);
        Frames(1);
        Release(options, "Exit_Button");
        User().Option_Data_Load();
        EXPECT_FLOAT_EQ(User().Option_Control, c.saved) << "slider at " << c.slider;
    }
}

TEST_F(Options, TheSwitchesFlipAndSaveAtOnce) {
    // Pointers to members let one loop check three switches: the saved field and the two pictures
    // that show it on and off.
    struct Case { const char* button; bool USER_SAVE_DATA_Script::*field; vq::GameObject* OPTION_UI_Script::*on; vq::GameObject* OPTION_UI_Script::*off; };
    const Case cases[] = {
        {"Auto_Shot_On_Off_Button", &USER_SAVE_DATA_Script::Option_Auto_Shot, &OPTION_UI_Script::Auto_Shot_ON_View_Img_OJ, &OPTION_UI_Script::Auto_Shot_OFF_View_Img_OJ},
        {"Vibration_On_Off_Button", &USER_SAVE_DATA_Script::Option_Vibration, &OPTION_UI_Script::Vibration_ON_View_Img_OJ, &OPTION_UI_Script::Vibration_OFF_View_Img_OJ},
        {"Push_Event_On_Off_Button", &USER_SAVE_DATA_Script::Option_Push_Event, &OPTION_UI_Script::Push_Event_ON_View_Img_OJ, &OPTION_UI_Script::Push_Event_OFF_View_Img_OJ},
    };
    OPTION_UI_Script& options = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The start value is read rather than assumed, so the check holds whichever way a switch
        // stands at first.
        const bool before = User().*c.field;
        EXPECT_EQ(Shown(options.*c.on), before);
        EXPECT_EQ(Shown(options.*c.off), !before);
        // Taken before the press because the counter runs on through the loop; the difference is 1
        // for the push switch and 0 for the others.
        const int pushes = services->Push_Sent;
        Release(options, c.button);
        EXPECT_EQ(User().*c.field, !before);
        EXPECT_EQ(Shown(options.*c.on), !before);
        EXPECT_EQ(Shown(options.*c.off), before);
        EXPECT_EQ(services->Push_Sent - pushes, std::string(c.button) == "Push_Event_On_Off_Button" ? 1 : 0);
        // Puts the old value back in memory only. The load must then bring the flipped value from
        // the save, with the dialog still open.
        User().*c.field = before;
        User().Option_Data_Load();
        EXPECT_EQ(User().*c.field, !before) << "saved at once";
    }
    EXPECT_NE(Find<OPTION_UI_Script>(), nullptr);
}

TEST_F(Options, TheDialogShowsTheVersionAndUserAndTheStageButtonsOnlyInAStage) {
    OPTION_UI_Script& menu_options = Open(OPTION_TYPE::MAIN_MENU);
    EXPECT_EQ(menu_options.UserID_Text->text(), "[ USER ID ] : " + User().User_ID);
    EXPECT_EQ(menu_options.Version_Text->text(), Link_Script::i().Application_Version());
    EXPECT_FALSE(Shown(menu_options.GamePlay_Button_UI_OJ));
    Release(menu_options, "Exit_Button");

    // The scene is loaded again by Open, but closed belongs to the test object and keeps the first
    // reason.
    OPTION_UI_Script& stage_options = Open(OPTION_TYPE::GAME_PLAY);
    EXPECT_TRUE(Shown(stage_options.GamePlay_Button_UI_OJ));
    Release(stage_options, "MainMenu_Move_Button");
    Release(Open(OPTION_TYPE::GAME_PLAY), "Continue_Button");
    // Three openings give three reasons in order; Continue_Button reports the same EXIT as
    // Exit_Button.
    EXPECT_EQ(closed, (std::vector<OPTION_EXIT>{OPTION_EXIT::EXIT, OPTION_EXIT::MAIN_MENU, OPTION_EXIT::EXIT}));
}

TEST_F(Options, TheSupportButtonOpensTheSupportAddressOfTheSettings) {
    struct Case {
        const char* url;
        int opened;
    };
    for (const Case c : {Case{"https://support.example/vantorquill?from=options", 1}, Case{"", 0}}) {
        SCOPED_TRACE(c.url);
        // Set before the dialog opens and pressed after, so the address in force at the press is
        // the one under test.
        vq::settings::Set("support.url", c.url);
        OPTION_UI_Script& options = Open();
        // The log keeps growing over the loop, so the count before the press is subtracted to find
        // what this press added.
        const int before = Log_Count("open address:");
        Release(options, "CustomerSupport_Button");
        EXPECT_EQ(Log_Count("open address:") - before, c.opened);
        if (c.opened) {
            EXPECT_EQ(Log_Count(std::string("open address: ") + c.url), 1);
        }
        EXPECT_NE(Find<OPTION_UI_Script>(), nullptr) << "the dialog stays";
        Release(options, "Exit_Button");
    }
}

TEST_F(Options, TheMainMenuOpensItWithNoCallbackAndTheBackKeyClosesIt) {
    Open_Menu();
    Release(*Find<MAINMENU_UI_Script>(), "Option_Button");
    ASSERT_NE(Find<OPTION_UI_Script>(), nullptr);
    Back_Key();
    EXPECT_EQ(Find<OPTION_UI_Script>(), nullptr);
    // The one key press must be used up by the option dialog; if the menu beneath also took it, a
    // quit dialog would be open.
    EXPECT_EQ(Find<APP_QUIT_Script>(), nullptr);
}

using Tutorial = MenuFixture;

TEST_F(Tutorial, PagesWaitTheirTimeAndAnAutomaticPageMovesOnByItself) {
    Open_Menu();
    // The tutorial is built by hand under the menu's canvas, so the test can choose the pages and
    // their times.
    vq::GameObject* panel = vq::World::Main().CreateObject("Tutorial", &vq::World::Main().Find("Canvas")->transform());
    TUTORIAL_UI_Script* tutorial = panel->AddComponent<TUTORIAL_UI_Script>();
    // A page's time is in seconds. On a BUTTON page it is how long the button is held back; on an
    // AUTO page it is how long the page stays.
    const std::pair<float, TUTORIAL_NEXT_TYPE> pages[] = {{2.0f, TUTORIAL_NEXT_TYPE::BUTTON}, {0.0f, TUTORIAL_NEXT_TYPE::BUTTON}, {1.5f, TUTORIAL_NEXT_TYPE::AUTO}};
    for (auto [time, type] : pages)
        tutorial->Tutorial_List_Data.push_back({vq::World::Main().CreateObject("Page", &panel->transform()), time, type});
    int finished = 0;
    // The pages must be in the list before this call, which starts the showing at page 0.
    tutorial->UI_Init([&] { ++finished; });
    // Gives the first active page, or -1 when none is; it reads through the tutorial and so is
    // used only while that still exists.
    auto showing = [&] {
        for (int k = 0; k < 3; ++k)
            if (Shown(tutorial->Tutorial_List_Data[k].List_OJ)) return k;
        return -1;
    };
    EXPECT_EQ(showing(), 0);
    Frames(60);
    Release(*tutorial, "Next_Button");
    EXPECT_EQ(showing(), 0) << "one second in, the first page holds";
    // With the 60 frames before and the one inside Release this makes 122, a little over the first
    // page's two seconds, so the next press is accepted.
    Frames(61);
    Release(*tutorial, "Next_Button");
    EXPECT_EQ(showing(), 1);
    Release(*tutorial, "Next_Button");
    EXPECT_EQ(showing(), 2) << "a page of no time can be left at once";
    Release(*tutorial, "Next_Button");
    // About 82 frames on the last page, near 1.37 seconds, fall short of its 1.5.
    Frames(80);
    EXPECT_EQ(showing(), 2) << "an automatic page ignores the button";
    EXPECT_EQ(finished, 0);
    // Ten more frames make about 92, past the 90 that 1.5 seconds take; the page ends by itself
    // and the callback has run once.
    Frames(10);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Find<TUTORIAL_UI_Script>(), nullptr);
}

TEST_F(Tutorial, TheGameplayTutorialTemplateShowsItsFirstPage) {
    Open_Menu();
    // A null callback is passed, so paging to the end must also work when nobody waits for it.
    TUTORIAL_UI_Script* tutorial = Link_Script::i().Tutorial_Panel(TUTORIAL_KIND::GAME_PLAY, nullptr);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->List_OJ_Length, 9);
    for (int k = 0; k < tutorial->List_OJ_Length; ++k) {
        ASSERT_NE(tutorial->Tutorial_List_Data[k].List_OJ, nullptr);
        EXPECT_EQ(Shown(tutorial->Tutorial_List_Data[k].List_OJ), k == 0);
    }
    for (int k = 0; k < 9; ++k) {
        // A little over a second before each press gives the page's waiting time room to run out.
        // The ninth press leaves the last page and closes the tutorial.
        Frames(61);
        Back_Key();
    }
    EXPECT_EQ(Find<TUTORIAL_UI_Script>(), nullptr) << "the back key pages like the next button";
}

using Dialogs = MenuFixture;

TEST_F(Dialogs, TheQuitDialogClosesOnNoOrTheBackKeyAndYesEndsTheGame) {
    Open_Menu();
    Link_Script::i().APP_QUIT_Panel();
    Frames(1);
    // A name the dialog does not know must leave it open, so closing is tied to the two real
    // buttons.
    Release(*Find<APP_QUIT_Script>(), "Other_Button");
    EXPECT_EQ(Count<APP_QUIT_Script>(), 1);
    Release(*Find<APP_QUIT_Script>(), "No_Button");
    EXPECT_EQ(Count<APP_QUIT_Script>(), 0);
    EXPECT_NE(Find<MAINMENU_UI_Script>(), nullptr);
    Link_Script::i().APP_QUIT_Panel();
    Frames(1);
    Release(*Find<APP_QUIT_Script>(), "Yes_Button");
    // The exit is seen through its log line, which lets the test itself carry on.
    EXPECT_EQ(Log_Count("APP_QUIT_Script: the player leaves the game"), 1);
}

TEST_F(Dialogs, TwoNetworkErrorsNeedTwoOKs) {
    Open_Menu();
    // The second call must add a panel, not reuse the first. Counts then go from 2 to 1 by the
    // button and from 1 to 0 by the back key.
    Link_Script::i().Network_Error_Panel();
    Link_Script::i().Network_Error_Panel();
    Frames(1);
    EXPECT_EQ(Count<NETWORK_ERROR_Script>(), 2);
    Release(*Find<NETWORK_ERROR_Script>(), "OK_Button");
    EXPECT_EQ(Count<NETWORK_ERROR_Script>(), 1);
    Back_Key();
    EXPECT_EQ(Count<NETWORK_ERROR_Script>(), 0);
    EXPECT_EQ(Find<APP_QUIT_Script>(), nullptr) << "each back key went to the front dialog only";
}

TEST_F(Dialogs, TheReviewPromptIgnoresTheBackKeyAndEitherButtonOpensTheStore) {
    // The menu is loaded again for the second button, since the first one has closed its prompt.
    for (const char* button : {"Left_Button", "Right_Button"}) {
        Open_Menu();
        Link_Script::i().REVIEW_Panel();
        Frames(1);
        Back_Key();
        ASSERT_EQ(Count<REVIEW_UI_Script>(), 1) << "the back key does nothing here";
        EXPECT_EQ(Find<APP_QUIT_Script>(), nullptr);
        // The address also stays in the log from the first round, so the check is for a rise over
        // the count before the press.
        const int opened = Log_Count(Link_Script::i().Google_Review_URL);
        Release(*Find<REVIEW_UI_Script>(), button);
        EXPECT_EQ(Count<REVIEW_UI_Script>(), 0) << button;
        EXPECT_GT(Log_Count(Link_Script::i().Google_Review_URL), opened) << "the store page is opened";
    }
}

}  // namespace
