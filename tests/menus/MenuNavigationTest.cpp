// The real main menu walked with a game controller from a script, as a player would.
#include <gtest/gtest.h>

#include <string>

#include "app/MENU_NAVIGATION_Script.h"
#include "menus/MAINMENU_UI_Script.h"
#include "menus/MenuFixture.h"
#include "menus/STAGE_SELECT_UI_Script.h"
#include "platform/input/ScriptedInput.h"

namespace {

// Drives the menu through input scripts and reads the result back as the name of the focused
// object.
class Menu_Navigation : public MenuFixture {
protected:
    /// Runs the script's frames, one engine frame each.
    static void Run(const std::string& text, long frames) {
        // Frame numbers in the text count from 0 in each call, not from the start of the test. A
        // text that does not parse fails the test with the parser's message and no frame is run.
        std::string error;
        std::optional<vq::ScriptedInput> script = vq::ScriptedInput::Parse(text, &error);
        ASSERT_TRUE(script) << error;
        for (long frame = 0; frame < frames; ++frame) {
            // Input goes in before the engine frame, so that same frame already sees it.
            script->Feed(frame);
            Frames(1);
        }
    }
    static std::string Focused() {
        MENU_NAVIGATION_Script& navigation = MENU_NAVIGATION_Script::i();
        vq::GameObject* focused = navigation.Focus_Navigator().focused();
        // Empty when nothing is focused and also when the focus is held but not drawn, so a name
        // means that the player can see it.
        return navigation.Focus_View_Check() && focused ? focused->name() : "";
    }
};

TEST_F(Menu_Navigation, PlayLeadsToTheStageSelectAndHomeBackWithThePadAlone) {
    Open_Menu();
    Frames(30);
    ASSERT_NE(Find<MAINMENU_UI_Script>(), nullptr);
    Run("0 pad DPadDown press\n", 3);
    EXPECT_EQ(Focused(), "Play_Button") << "the first push shows the home panel's default";
    // The stick is pushed down for one frame and let go at frame 1, so it is back at rest before
    // the left press at frame 3.
    Run("0 axis LeftY -1\n"
        "1 axis LeftY 0\n"
        "3 pad DPadLeft press\n",
        6);
    EXPECT_EQ(Focused(), "Free_Gold_Button") << "down to the shop row, then left";
    Run("0 pad DPadRight press\n"
        "2 pad DPadUp press\n",
        4);
    ASSERT_EQ(Focused(), "Play_Button");

    // Forty frames leave time for the panels to change over. Both panels have a Play_Button, so
    // the panel type is checked before the focused name.
    Run("0 pad South press\n", 40);
    ASSERT_NE(Find<STAGE_SELECT_UI_Script>(), nullptr) << "A pressed Play";
    EXPECT_EQ(Find<MAINMENU_UI_Script>(), nullptr);
    EXPECT_EQ(Focused(), "Play_Button") << "the stage select's own Play tab";
    Run("0 pad DPadLeft press\n", 3);
    EXPECT_EQ(Focused(), "Home_Button");
    Run("0 pad DPadUp press\n", 3);
    EXPECT_NE(Focused(), "Home_Button") << "up from the bar into the stages: " << Focused();

    Run("0 pad DPadDown press\n", 3);
    EXPECT_EQ(Focused(), "Play_Button") << "down from the first column's bottom stage to the tab under it";
    Run("0 pad DPadLeft press\n"
        "2 pad South press\n",
        40);
    ASSERT_NE(Find<MAINMENU_UI_Script>(), nullptr) << "Home led back to the home panel";
    EXPECT_EQ(Find<STAGE_SELECT_UI_Script>(), nullptr);
    EXPECT_EQ(Focused(), "Play_Button");

    // The pointer moves without a click, which is enough to hide the focus.
    Run("0 move 300 300 4 0\n", 2);
    EXPECT_EQ(Focused(), "") << "the mouse hides the focus";
}

}  // namespace
