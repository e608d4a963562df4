// The focus navigation on a stage: idle while the player's HUD is in charge, at work on the
// stage's panels.
#include <gtest/gtest.h>

#include "app/MENU_NAVIGATION_Script.h"
#include "gameplay/StageFixture.h"
#include "platform/input/Input.h"

namespace {

class Navigation_On_Stage : public StageFixture {
protected:
    // Gives an empty name while the focus is not shown, even if the navigator still remembers a
    // button.
    static std::string Focused() {
        MENU_NAVIGATION_Script& navigation = MENU_NAVIGATION_Script::i();
        vq::GameObject* focused = navigation.Focus_Navigator().focused();
        return navigation.Focus_View_Check() && focused ? focused->name() : "";
    }
};

TEST_F(Navigation_On_Stage, NothingHappensWhilePlayingAndThePanelsAreWalkedWhenStopped) {
    Build_Stage(1);
    Play();
    // Keys that would show the focus, press a button or go back in a menu; during play none of
    // them may change the game state or bring up a focus.
    Tap(vq::PadButton::South);
    Tap(vq::PadButton::DPadUp);
    Tap(vq::PadButton::East);
    Tap(vq::Key::Backspace);
    Tap(vq::Key::Return);
    Frames(2);
    EXPECT_EQ(gameplay->GamePlay_State_Get(), GAME_STATE::GAME_PLAY) << "neither the options button nor the back key was pressed";
    EXPECT_EQ(Focused(), "");
    vq::GameObject* highlight = MENU_NAVIGATION_Script::i().Focus_Navigator().highlight();
    // The highlight may not have been made yet, or may exist but be inactive; both count as
    // unseen.
    EXPECT_TRUE(!highlight || !highlight->activeInHierarchy());

    Tap(vq::PadButton::Start);
    Frames(2);
    ASSERT_EQ(gameplay->GamePlay_State_Get(), GAME_STATE::GAME_PAUSE);
    EXPECT_EQ(Focused(), "Continue_Button") << "the pause's options take the focus";
    Tap(vq::PadButton::East);
    Frames(2);
    EXPECT_EQ(gameplay->GamePlay_State_Get(), GAME_STATE::GAME_PLAY) << "B closes the options like the back key";
    EXPECT_EQ(Focused(), "");

    Kill_All();
    // Gives the stage time to pass from the last kill to its result panel.
    Frames(130);
    ASSERT_EQ(gameplay->GamePlay_State_Get(), GAME_STATE::GAME_RESULT);
    EXPECT_EQ(Focused(), "SR_Next_Stage_Button") << "the result's default, shown as the pad was in use";
    Tap(vq::PadButton::DPadLeft);
    EXPECT_EQ(Focused(), "SR_Retry_Button");
    Tap(vq::PadButton::South);
    Frames(3);
    // The services record the scenes asked for, so exactly one load of this stage's own map is
    // expected.
    EXPECT_EQ(services->Scenes, (std::vector<std::string>{"Map_Scene_1"})) << "retry loads the stage again";
}

}  // namespace
