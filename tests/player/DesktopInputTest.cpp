// Keyboard and mouse on a desktop: keys walk, the mouse turns, buttons are pressed by name, and
// the mouse is captured only while playing.
#include <gtest/gtest.h>

#include "platform/components/CharacterController.h"
#include "platform/core/Settings.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/input/Input.h"
#include "player/DESKTOP_INPUT_Script.h"
#include "player/PlayerFixture.h"

namespace {

class DesktopInputTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        Start_Player();
    }
    void TearDown() override {
        vq::DesktopHost::SetMouseCaptured(false);
        PlayerFixture::TearDown();
    }
    void Key(vq::Key key, bool down) {
        vq::Input::PushKey(key, down);
        Frames(1);
    }
};

TEST_F(DesktopInputTest, MovementKeysWalkLikeTheMoveThumb) {
    vq::Vec3 start = Player->transform().position();
    vq::Input::PushKey(vq::Key::W, true);
    vq::Input::PushKey(vq::Key::D, true);
    Frames(31);
    vq::Vec3 moved = Player->transform().position() - start;
    float expected = 29 * Player->Control_Move_Speed / 60 / std::sqrt(2.0f);
    EXPECT_NEAR(moved.z, expected, 0.15f);
    EXPECT_NEAR(moved.x, expected, 0.15f);
    Key(vq::Key::W, false);
    Key(vq::Key::D, false);
    vq::Vec3 stopped = Player->transform().position();
    Frames(10);
    EXPECT_NEAR(Distance(Player->transform().position(), stopped), 0, 1e-3f);
    EXPECT_EQ(Player->Touch_Finger_L_ID, -1);
}

TEST_F(DesktopInputTest, MouseMotionTurnsTheView) {
    EXPECT_TRUE(vq::DesktopHost::mouseCaptured()) << "captured while playing";
    for (int frame = 0; frame < 20; ++frame) {
        vq::Input::PushMouseMove({640, 360}, {16, 0});
        Frames(1);
    }
    Frames(30);
    // 320 pixels of a 1280-pixel screen at 500 degrees a width and sensitivity 0.7.
    EXPECT_NEAR(Player->transform().eulerAngles().y, 87.5f, 1.0f);
}

TEST_F(DesktopInputTest, KeysPressTheHudButtonsByName) {
    Weapon().Magazine_NOW = 2;
    Key(vq::Key::R, true);
    Key(vq::Key::R, false);
    EXPECT_TRUE(Player->Shooting_State == SHOOTING_STATE::RELOAD_INIT || Player->Shooting_State == SHOOTING_STATE::RELOADING);

    vq::Input::PushMouseButton(vq::MouseButton::Left, true);
    Frames(1);
    EXPECT_TRUE(Player->Shot_Button_Down_Check);
    vq::Input::PushMouseButton(vq::MouseButton::Left, false);
    Frames(1);
    EXPECT_FALSE(Player->Shot_Button_Down_Check);

    Key(vq::Key::Space, true);
    EXPECT_TRUE(Player->Jump_Check || !Player->Char_Controller->isGrounded()) << "the hidden jump button still takes its key";
    Key(vq::Key::Space, false);

    Key(vq::Key::Q, true);
    ASSERT_FALSE(Reports.empty());
    EXPECT_EQ(Reports.back(), PLAYER_SCRIPT_DEL_KIND::WEAPON_CHANGE);
}

TEST_F(DesktopInputTest, BindingsComeFromTheSettings) {
    vq::settings::Set("bindings.reload", "E");
    EXPECT_EQ(DESKTOP_INPUT_Script::Binding("reload"), "E");
    EXPECT_EQ(DESKTOP_INPUT_Script::Binding("knife"), "F");
    Weapon().Magazine_NOW = 2;
    Key(vq::Key::R, true);
    EXPECT_EQ(Player->Shooting_State, SHOOTING_STATE::IDLE);
    Key(vq::Key::E, true);
    EXPECT_NE(Player->Shooting_State, SHOOTING_STATE::IDLE);
}

TEST_F(DesktopInputTest, EscapeAndStoppedPlayFreeTheMouse) {
    ASSERT_TRUE(vq::DesktopHost::mouseCaptured());
    Key(vq::Key::Escape, true);
    EXPECT_FALSE(vq::DesktopHost::mouseCaptured());
    Key(vq::Key::Escape, false);
    vq::Input::PushMouseButton(vq::MouseButton::Left, true);
    Frames(1);
    EXPECT_TRUE(vq::DesktopHost::mouseCaptured()) << "a click takes it back";
    EXPECT_FALSE(Player->Shot_Button_Down_Check) << "the click that captures does not fire";
    Player->Update_Check = false;  // the gameplay controller paused
    Frames(1);
    EXPECT_FALSE(vq::DesktopHost::mouseCaptured());
}

}  // namespace
