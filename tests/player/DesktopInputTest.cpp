// Keyboard, mouse and game controllers on a desktop: keys or the left stick walk, the mouse or
// the right stick turns, buttons are pressed by name, and the mouse is captured only while playing.
#include <gtest/gtest.h>

#include <optional>

#include "app/Link_Script.h"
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
    void Pad(vq::PadButton button, bool down) {
        vq::Input::PushPadButton(0, button, down);
        Frames(1);
    }
    static void Axis(vq::PadAxis axis, float value) { vq::Input::PushPadAxis(0, axis, value); }

    float Yaw() const { return Player->transform().eulerAngles().y; }
    float Pitch() const {
        float x = Player->transform().eulerAngles().x;
        return x > 180 ? x - 360 : x;
    }
    /// This frame's virtual touch of a thumb, if it is down.
    std::optional<vq::Touch> Thumb(int finger) const {
        for (const vq::Touch& touch : Player->gameObject().GetComponent<DESKTOP_INPUT_Script>()->Virtual_Touches())
            if (touch.fingerId == finger) return touch;
        return std::nullopt;
    }
};

float Turned(float from, float to) {
    float d = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
    return d;
}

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

TEST_F(DesktopInputTest, LeftStickWalksLikeTheMoveThumb) {
    vq::Vec3 start = Player->transform().position();
    Axis(vq::PadAxis::LeftX, 0.6f);
    Axis(vq::PadAxis::LeftY, 0.8f);
    Frames(31);
    vq::Vec3 moved = Player->transform().position() - start;
    float walked = 29 * Player->Control_Move_Speed / 60;
    EXPECT_NEAR(moved.x, walked * 0.6f, 0.15f);
    EXPECT_NEAR(moved.z, walked * 0.8f, 0.15f);

    // The thumb stands off its anchor as far as the stick leans, on each axis.
    vq::Vec2 anchor{1280 * 0.25f, 720 * 0.5f};
    float reach = DESKTOP_INPUT_Script::Move_Thumb_Reach;
    ASSERT_TRUE(Thumb(DESKTOP_INPUT_Script::Move_Finger_ID));
    EXPECT_NEAR(Thumb(DESKTOP_INPUT_Script::Move_Finger_ID)->position.x, anchor.x + 0.6f * 1280 * reach, 1e-3f);
    EXPECT_NEAR(Thumb(DESKTOP_INPUT_Script::Move_Finger_ID)->position.y, anchor.y + 0.8f * 720 * reach, 1e-3f);
    Axis(vq::PadAxis::LeftX, 0);
    Axis(vq::PadAxis::LeftY, -(vq::Input::kPadDeadZone + 1) / 2);  // half-way back beyond the dead zone
    Frames(1);
    EXPECT_NEAR(Thumb(DESKTOP_INPUT_Script::Move_Finger_ID)->position.x, anchor.x, 1e-3f);
    EXPECT_NEAR(Thumb(DESKTOP_INPUT_Script::Move_Finger_ID)->position.y, anchor.y - 0.5f * 720 * reach, 1e-3f);

    Axis(vq::PadAxis::LeftY, -0.1f);  // inside the dead zone
    Frames(1);
    vq::Vec3 stopped = Player->transform().position();
    Frames(10);
    EXPECT_NEAR(Distance(Player->transform().position(), stopped), 0, 1e-3f);
    EXPECT_EQ(Player->Touch_Finger_L_ID, -1);
}

TEST_F(DesktopInputTest, RightStickHeldToASideKeepsTurning) {
    struct Case {
        const char* turn_speed;  // the setting, or the default while none is set
        float lean;
        float degrees;  // in half a second
    };
    // A lean of 0.6 is half-way from the dead zone to the rim: a quarter of the speed on the curve.
    for (const Case& c : {Case{nullptr, 1.0f, 90.0f}, Case{nullptr, -1.0f, -90.0f}, Case{nullptr, 0.6f, 22.5f}, Case{"90", 1.0f, 45.0f}}) {
        if (c.turn_speed) vq::settings::Set("pad.turn_speed", c.turn_speed);
        float before = Yaw();
        Axis(vq::PadAxis::RightX, c.lean);
        Frames(30);
        Axis(vq::PadAxis::RightX, 0);
        Frames(30);  // the view catches up, the thumb lifts
        EXPECT_NEAR(Turned(before, Yaw()), c.degrees, 1.0f) << "lean " << c.lean << " speed " << (c.turn_speed ? c.turn_speed : "default");
        EXPECT_FALSE(Thumb(DESKTOP_INPUT_Script::Turn_Finger_ID));
        EXPECT_NEAR(Pitch(), 0, 0.1f);
    }
}

TEST_F(DesktopInputTest, RightStickLooksUpToTheLimitAndComesStraightBack) {
    Axis(vq::PadAxis::RightY, 1);
    Frames(180);  // far more aim than the view can follow
    float top = Pitch();
    EXPECT_LT(top, -50) << "looks up";
    Axis(vq::PadAxis::RightY, -1);
    Frames(45);
    EXPECT_GT(Pitch(), top + 40) << "comes down at once, with no aim past the limit to unwind first";
}

TEST_F(DesktopInputTest, RightTriggerFiresAlongsideTheMouseAndWithoutIt) {
    Axis(vq::PadAxis::RightTrigger, 1);
    Frames(1);
    EXPECT_TRUE(Player->Shot_Button_Down_Check);
    vq::Input::PushMouseButton(vq::MouseButton::Left, true);
    Axis(vq::PadAxis::RightTrigger, 0.2f);
    Frames(1);
    EXPECT_TRUE(Player->Shot_Button_Down_Check) << "the mouse still holds the fire button";
    vq::Input::PushMouseButton(vq::MouseButton::Left, false);
    Frames(1);
    EXPECT_FALSE(Player->Shot_Button_Down_Check);

    vq::DesktopHost::SetMouseCaptured(false);  // the pad plays with the mouse elsewhere
    Axis(vq::PadAxis::RightTrigger, 0.8f);
    Frames(5);
    EXPECT_TRUE(Player->Shot_Button_Down_Check);
    EXPECT_FALSE(vq::DesktopHost::mouseCaptured());
    Axis(vq::PadAxis::RightTrigger, 0);
    Frames(1);
    EXPECT_FALSE(Player->Shot_Button_Down_Check);
}

TEST_F(DesktopInputTest, FireHeldThroughAPauseIsLetGoWhenPlayResumes) {
    Axis(vq::PadAxis::RightTrigger, 1);
    Frames(1);
    ASSERT_TRUE(Player->Shot_Button_Down_Check);
    Player->Update_Check = false;
    Frames(1);
    Axis(vq::PadAxis::RightTrigger, 0);  // let go on the pause panel
    Frames(2);
    Player->Update_Check = true;
    Frames(1);
    EXPECT_FALSE(Player->Shot_Button_Down_Check);
}

TEST_F(DesktopInputTest, PadButtonsPressTheHudButtonsByName) {
    Weapon().Magazine_NOW = 2;
    Pad(vq::PadButton::West, true);
    Pad(vq::PadButton::West, false);
    EXPECT_TRUE(Player->Shooting_State == SHOOTING_STATE::RELOAD_INIT || Player->Shooting_State == SHOOTING_STATE::RELOADING);

    Pad(vq::PadButton::East, true);
    EXPECT_TRUE(Player->Knife_Button_Down_Check);
    Pad(vq::PadButton::East, false);
    EXPECT_FALSE(Player->Knife_Button_Down_Check);

    Player->Grenade_Item_Count = 1;
    Pad(vq::PadButton::RightShoulder, true);
    EXPECT_TRUE(Player->Grenade_Button_Down_Check);
    Pad(vq::PadButton::RightShoulder, false);
    EXPECT_FALSE(Player->Grenade_Button_Down_Check);

    Player->HP_UP_Item_Count = 1;
    Player->Player_Now_HP = 50;
    Pad(vq::PadButton::LeftShoulder, true);
    EXPECT_EQ(Player->Player_Now_HP, 50 + Player->Player_HP_UP_Value);
    Pad(vq::PadButton::LeftShoulder, false);

    Pad(vq::PadButton::South, true);
    EXPECT_TRUE(Player->Jump_Check || !Player->Char_Controller->isGrounded());
    Pad(vq::PadButton::South, false);

    Reports.clear();
    Pad(vq::PadButton::North, true);
    ASSERT_FALSE(Reports.empty());
    EXPECT_EQ(Reports.back(), PLAYER_SCRIPT_DEL_KIND::WEAPON_CHANGE);
}

TEST_F(DesktopInputTest, PadStartOrBackIsTheBackKey) {
    for (vq::PadButton button : {vq::PadButton::Start, vq::PadButton::Back}) {
        vq::DesktopHost::SetMouseCaptured(true);
        Pad(button, true);
        EXPECT_TRUE(Link_Script::i().ESC_Key_Check()) << vq::PadButtonName(button);
        EXPECT_FALSE(vq::DesktopHost::mouseCaptured()) << "frees the mouse as Escape does";
        Pad(button, false);
        EXPECT_FALSE(Link_Script::i().ESC_Key_Check());
    }
}

TEST_F(DesktopInputTest, KeysWalkNobodyWhileAnOverlayHasThePointer) {
    static const int overlay = 0;
    vq::Input::Claim(vq::InputClaim::Pointer, &overlay);
    vq::Vec3 start = Player->transform().position();
    vq::Input::PushKey(vq::Key::W, true);
    Frames(31);
    EXPECT_LT(vq::Distance(Player->transform().position(), start), 0.01f);
    EXPECT_FALSE(Thumb(DESKTOP_INPUT_Script::Move_Finger_ID));
    vq::Input::Release(vq::InputClaim::Pointer, &overlay);
    Frames(31);
    EXPECT_GT(vq::Distance(Player->transform().position(), start), 1.0f) << "the keys walk again once it lets go";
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

TEST_F(DesktopInputTest, PadButtonsComeFromTheSettings) {
    vq::settings::Set("pad.reload", "DPadDown");
    EXPECT_EQ(DESKTOP_INPUT_Script::Pad_Binding("reload"), "DPadDown");
    EXPECT_EQ(DESKTOP_INPUT_Script::Pad_Binding("knife"), "East");
    Weapon().Magazine_NOW = 2;
    Pad(vq::PadButton::West, true);
    EXPECT_EQ(Player->Shooting_State, SHOOTING_STATE::IDLE);
    Pad(vq::PadButton::DPadDown, true);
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
