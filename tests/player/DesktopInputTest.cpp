// Keyboard, mouse and game controllers on a desktop: keys or the left stick walk, the mouse or
// the right stick turns the view at once, buttons are pressed by name, a click always fires, and
// the mouse is captured only while the player can act.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "app/Link_Script.h"
#include "data/USER_SAVE_DATA_Script.h"
#include "platform/components/CameraComponent.h"
#include "platform/components/CharacterController.h"
#include "platform/core/Settings.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/input/Input.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "player/DESKTOP_INPUT_Script.h"
#include "player/PlayerFixture.h"

namespace {

// Scripted device events go into vq::Input, frames run the game, and the tests read the outcome
// from the player, the HUD, the virtual thumbs and the host's mouse capture. Pushed keys, buttons
// and axes hold their state until the opposite event or a new value is pushed, so a single push
// can last through many frames. Key, Pad, Click and Mouse run their own frames, while Axis runs
// none and needs a Frames call after it. Tests start with the mouse already captured, since a free
// mouse does not turn the view. Settings written in a loop stay in force for the later cases,
// which makes the order of some case tables matter.
class DesktopInputTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        Start_Player();
        Click();  // takes the mouse
    }
    void TearDown() override {
        // Capture is static state of the host and outlives this fixture, so it is dropped here
        // rather than carried into the next test.
        vq::DesktopHost::SetMouseCaptured(false);
        PlayerFixture::TearDown();
    }
    // Runs one frame after the push, so two calls in a row land in different frames. Push straight
    // to vq::Input when two keys must go down together.
    void Key(vq::Key key, bool down) {
        vq::Input::PushKey(key, down);
        Frames(1);
    }
    void Pad(vq::PadButton button, bool down) {
        vq::Input::PushPadButton(0, button, down);
        Frames(1);
    }
    // Runs no frame, which lets both axes of a stick change before the game looks at either. A
    // lean of (0.6, 0.8) would otherwise pass through (0.6, 0) for a frame.
    static void Axis(vq::PadAxis axis, float value) { vq::Input::PushPadAxis(0, axis, value); }
    // Press and release get a frame each, so the game sees the button held once before it goes up.
    void Click() {
        vq::Input::PushMouseButton(vq::MouseButton::Left, true);
        Frames(1);
        vq::Input::PushMouseButton(vq::MouseButton::Left, false);
        Frames(1);
    }
    /// The mouse moved by `delta` pixels (y up) during one frame.
    void Mouse(vq::Vec2 delta) {
        // The position is the same screen centre on each call; the view turns by the delta alone.
        vq::Input::PushMouseMove({640, 360}, delta);
        Frames(1);
    }
    /// Degrees the view turns for a pixel of mouse travel: a screen width turns 500 x 0.7.
    static float Per_Pixel() { return 500.0f * 0.7f / 1280.0f; }

    float Yaw() const { return Player->transform().eulerAngles().y; }
    // Gives the pitch a sign: an Euler angle of 300 becomes -60. Looking up is negative, looking
    // down positive.
    float Pitch() const {
        float x = Player->transform().eulerAngles().x;
        return x > 180 ? x - 360 : x;
    }
    /// This frame's virtual touch of a thumb, if it is down.
    std::optional<vq::Touch> Thumb(int finger) const {
        // Reads the touches the desktop script made for the latest frame and returns a copy, so
        // the result stays usable after later frames replace them.
        for (const vq::Touch& touch : Player->gameObject().GetComponent<DESKTOP_INPUT_Script>()->Virtual_Touches())
            if (touch.fingerId == finger) return touch;
        return std::nullopt;
    }
};

// Shortest signed turn between two yaws, so crossing north does not spoil a comparison. From 350
// to 10: 10 - 350 + 540 = 200, less 180 gives 20; from 10 to 350 gives -20. The 540 is 180 plus a
// full turn, which keeps the argument of fmod positive for angles within 0 to 360. An exact half
// turn comes out as -180.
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
    // Counts 29 of the 31 frames as walking, at a sixtieth of a second each. Dividing by the root
    // of two shares the speed between the axes, so a diagonal is no faster than a straight walk.
    float expected = 29 * Player->Control_Move_Speed / 60 / std::sqrt(2.0f);
    EXPECT_NEAR(moved.z, expected, 0.15f);
    EXPECT_NEAR(moved.x, expected, 0.15f);
    // The two keys go up a frame apart, so the resting position is taken after both releases.
    Key(vq::Key::W, false);
    Key(vq::Key::D, false);
    vq::Vec3 stopped = Player->transform().position();
    Frames(10);
    EXPECT_NEAR(Distance(Player->transform().position(), stopped), 0, 1e-3f);
    // -1 means no finger holds the move thumb: the virtual touch was lifted, not merely brought
    // back to its anchor.
    EXPECT_EQ(Player->Touch_Finger_L_ID, -1);
}

TEST_F(DesktopInputTest, LeftStickWalksLikeTheMoveThumb) {
    vq::Vec3 start = Player->transform().position();
    // The lean (0.6, 0.8) has length 1, so the walk is at full speed and each axis gets its own
    // share of it.
    Axis(vq::PadAxis::LeftX, 0.6f);
    Axis(vq::PadAxis::LeftY, 0.8f);
    Frames(31);
    vq::Vec3 moved = Player->transform().position() - start;
    float walked = 29 * Player->Control_Move_Speed / 60;
    EXPECT_NEAR(moved.x, walked * 0.6f, 0.15f);
    EXPECT_NEAR(moved.z, walked * 0.8f, 0.15f);

    // The thumb stands off its anchor as far as the stick leans, on each axis.
    vq::Vec2 anchor{1280 * 0.25f, 720 * 0.5f};
    // A full lean moves the thumb by this fraction of the screen's width in x and of its height in
    // y. Reading the constant keeps the expectations right if the reach is tuned.
    float reach = DESKTOP_INPUT_Script::Move_Thumb_Reach;
    // Stops the test here if the thumb is up, because the next lines dereference the optional.
    ASSERT_TRUE(Thumb(DESKTOP_INPUT_Script::Move_Finger_ID));
    EXPECT_NEAR(Thumb(DESKTOP_INPUT_Script::Move_Finger_ID)->position.x, anchor.x + 0.6f * 1280 * reach, 1e-3f);
    EXPECT_NEAR(Thumb(DESKTOP_INPUT_Script::Move_Finger_ID)->position.y, anchor.y + 0.8f * 720 * reach, 1e-3f);
    Axis(vq::PadAxis::LeftX, 0);
    // The dead zone is taken off the length of the lean, not off each axis. With a zone of 0.2
    // this pushes -0.6, which alone counts as -0.5, whereas the 0.6 above kept its full value
    // because the whole lean reached the rim.
    Axis(vq::PadAxis::LeftY, -(vq::Input::kPadDeadZone + 1) / 2);  // half-way back beyond the dead zone
    Frames(1);
    EXPECT_NEAR(Thumb(DESKTOP_INPUT_Script::Move_Finger_ID)->position.x, anchor.x, 1e-3f);
    EXPECT_NEAR(Thumb(DESKTOP_INPUT_Script::Move_Finger_ID)->position.y, anchor.y - 0.5f * 720 * reach, 1e-3f);

    // A lean this small counts as a centred stick, so the thumb must lift and the walk must end.
    Axis(vq::PadAxis::LeftY, -0.1f);  // inside the dead zone
    Frames(1);
    vq::Vec3 stopped = Player->transform().position();
    Frames(10);
    EXPECT_NEAR(Distance(Player->transform().position(), stopped), 0, 1e-3f);
    EXPECT_EQ(Player->Touch_Finger_L_ID, -1);
}

TEST_F(DesktopInputTest, RightStickHeldToASideKeepsTurning) {
    struct Case {
        // Null leaves the setting alone. The case that sets a speed has to come last, since
        // nothing puts the default back inside the loop.
        const char* turn_speed;  // the setting, or the default while none is set
        float lean;
        // The default is 180 degrees a second at full lean, so half a second gives 90. A lean of
        // 0.6 becomes 0.5 past the dead zone, squared 0.25, hence 45 a second and 22.5 here. The
        // setting replaces the 180, so "90" gives 45.
        float degrees;  // in half a second
    };
    // A lean of 0.6 is half-way from the dead zone to the rim: a quarter of the speed on the curve.
    for (const Case& c : {Case{nullptr, 1.0f, 90.0f}, Case{nullptr, -1.0f, -90.0f}, Case{nullptr, 0.6f, 22.5f}, Case{"90", 1.0f, 45.0f}}) {
        if (c.turn_speed) vq::settings::Set("pad.turn_speed", c.turn_speed);
        float before = Yaw();
        Axis(vq::PadAxis::RightX, c.lean);
        Frames(30);
        Axis(vq::PadAxis::RightX, 0);
        // Half a second with the stick centred would show up any coasting after it is let go.
        Frames(30);
        EXPECT_NEAR(Turned(before, Yaw()), c.degrees, 0.1f) << "lean " << c.lean << " speed " << (c.turn_speed ? c.turn_speed : "default");
        EXPECT_NEAR(Pitch(), 0, 0.1f);
    }
}

TEST_F(DesktopInputTest, RightStickLooksUpToTheLimitAndComesStraightBack) {
    Axis(vq::PadAxis::RightY, 1);
    // Three seconds at 120 degrees a second asks for 360 degrees, six times the distance to the
    // limit.
    Frames(180);  // far past the limit
    EXPECT_NEAR(Pitch(), -60, 0.01f) << "looks up to the limit";
    Axis(vq::PadAxis::RightY, -1);
    Frames(1);
    // One frame at full lean is 120 / 60 = 2 degrees, so the pitch must read -58. An unclamped
    // total would hold the view at -60 for many frames.
    EXPECT_NEAR(Pitch(), -60 + 120.0f / 60, 0.01f) << "comes down at once, with nothing past the limit to unwind first";
}

TEST_F(DesktopInputTest, RightTriggerFiresAlongsideTheMouseAndWithoutIt) {
    Axis(vq::PadAxis::RightTrigger, 1);
    Frames(1);
    EXPECT_TRUE(Player->Shot_Button_Down_Check);
    vq::Input::PushMouseButton(vq::MouseButton::Left, true);
    // The mouse takes over in the same frame in which the trigger falls to 0.2, a value that
    // counts as released. Fire must not drop during the handover, and it ends once neither source
    // holds it.
    Axis(vq::PadAxis::RightTrigger, 0.2f);
    Frames(1);
    EXPECT_TRUE(Player->Shot_Button_Down_Check) << "the mouse still holds the fire button";
    vq::Input::PushMouseButton(vq::MouseButton::Left, false);
    Frames(1);
    EXPECT_FALSE(Player->Shot_Button_Down_Check);

    // Firing from the pad neither needs the capture nor takes it.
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
    // Stands for a pause: the player stops updating while the trigger is still held.
    Player->Update_Check = false;
    Frames(1);
    Axis(vq::PadAxis::RightTrigger, 0);  // let go on the pause panel
    // The release happens and is over before play resumes, so the player cannot learn of it from a
    // change in the trigger. The held state has to be compared afresh on the first frame back.
    Frames(2);
    Player->Update_Check = true;
    Frames(1);
    EXPECT_FALSE(Player->Shot_Button_Down_Check);
}

TEST_F(DesktopInputTest, PadButtonsPressTheHudButtonsByName) {
    Weapon().Magazine_NOW = 2;
    Pad(vq::PadButton::West, true);
    Pad(vq::PadButton::West, false);
    // Both states pass, because a frame runs after the press and another after the release, and
    // the reload may have moved on by then.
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
    // Health is lowered first because a kit does nothing at full health.
    Player->Player_Now_HP = 50;
    Pad(vq::PadButton::LeftShoulder, true);
    EXPECT_EQ(Player->Player_Now_HP, 50 + Player->Player_HP_UP_Value);
    Pad(vq::PadButton::LeftShoulder, false);

    Pad(vq::PadButton::South, true);
    // The jump may still be pending or may already have left the ground after the frame that Pad
    // runs, so either counts.
    EXPECT_TRUE(Player->Jump_Check || !Player->Char_Controller->isGrounded());
    Pad(vq::PadButton::South, false);

    // Earlier presses in this test may have reported too; clearing makes the last report belong to
    // this button.
    Reports.clear();
    Pad(vq::PadButton::North, true);
    ASSERT_FALSE(Reports.empty());
    EXPECT_EQ(Reports.back(), PLAYER_SCRIPT_DEL_KIND::WEAPON_CHANGE);
}

TEST_F(DesktopInputTest, PadStartOrBackIsTheBackKey) {
    for (vq::PadButton button : {vq::PadButton::Start, vq::PadButton::Back}) {
        // The previous button freed the mouse. Without taking it again, the check below would pass
        // for the second button whatever it did.
        vq::DesktopHost::SetMouseCaptured(true);
        Pad(button, true);
        EXPECT_TRUE(Link_Script::i().ESC_Key_Check()) << vq::PadButtonName(button);
        EXPECT_FALSE(vq::DesktopHost::mouseCaptured()) << "frees the mouse as Escape does";
        Pad(button, false);
        EXPECT_FALSE(Link_Script::i().ESC_Key_Check());
    }
}

TEST_F(DesktopInputTest, KeysWalkNobodyWhileAnOverlayHasThePointer) {
    // Its address is the token that names the holder of the claim, so Claim and Release must be
    // given the same one. The value is not used.
    static const int overlay = 0;
    vq::Input::Claim(vq::InputClaim::Pointer, &overlay);
    vq::Vec3 start = Player->transform().position();
    // W stays down through the claim and after it, so the walk at the end resumes from the held
    // key without a new press.
    vq::Input::PushKey(vq::Key::W, true);
    Frames(31);
    EXPECT_LT(vq::Distance(Player->transform().position(), start), 0.01f);
    EXPECT_FALSE(Thumb(DESKTOP_INPUT_Script::Move_Finger_ID));
    vq::Input::Release(vq::InputClaim::Pointer, &overlay);
    Frames(31);
    EXPECT_GT(vq::Distance(Player->transform().position(), start), 1.0f) << "the keys walk again once it lets go";
}

TEST_F(DesktopInputTest, TheViewFollowsTheMouseInTheSameFrame) {
    struct Case {
        vq::Vec2 pixels;
        float yaw, pitch;  // the turn seen in the frame of the motion
    };
    for (const Case& c : {Case{{16, 0}, 16 * Per_Pixel(), 0}, Case{{-40, 0}, -40 * Per_Pixel(), 0}, Case{{0, 20}, 0, -20 * Per_Pixel()},
                          Case{{0, -20}, 0, 20 * Per_Pixel()}}) {
        // The view is not reset between cases, so each turn is measured from where the last one
        // left it.
        float yaw = Yaw(), pitch = Pitch();
        // Moving right raises the yaw and moving up lowers the pitch. 16 pixels at 350 / 1280
        // degrees each turn the view by 4.375 degrees.
        Mouse(c.pixels);
        EXPECT_NEAR(Turned(yaw, Yaw()), c.yaw, 0.01f) << c.pixels.x << ", " << c.pixels.y;
        EXPECT_NEAR(Pitch() - pitch, c.pitch, 0.01f) << c.pixels.x << ", " << c.pixels.y;
        Frames(10);
        EXPECT_NEAR(Turned(yaw, Yaw()), c.yaw, 0.01f) << "no easing after the motion";
    }
}

TEST_F(DesktopInputTest, MouseLookComesDownFromThePitchLimitAtOnce) {
    // About 547 degrees of travel, so the pitch has to be clamped as it is stored, not just as it
    // is shown.
    Mouse({0, 2000});  // far past the limit
    EXPECT_NEAR(Pitch(), -60, 0.01f);
    Mouse({0, 2000});
    EXPECT_NEAR(Pitch(), -60, 0.01f);
    // 16 pixels back are 4.375 degrees, giving -55.625 in the very next frame.
    Mouse({0, -16});
    EXPECT_NEAR(Pitch(), -60 + 16 * Per_Pixel(), 0.01f) << "no overshoot to wind back first";
    Mouse({0, -4000});
    EXPECT_NEAR(Pitch(), 60, 0.01f);
    Mouse({0, 16});
    EXPECT_NEAR(Pitch(), 60 - 16 * Per_Pixel(), 0.01f);
}

TEST_F(DesktopInputTest, TheOptionsMouseSpeedAndInvertedLookTurnTheMouseAndTheStick) {
    struct Case {
        const char* speed;
        bool invert;
        vq::Vec2 pixels;
        float yaw, pitch;
    };
    for (const Case& c : {Case{"2", false, {16, 0}, 32 * Per_Pixel(), 0}, Case{"0.5", false, {0, 20}, 0, -10 * Per_Pixel()},
                          Case{"1", true, {0, 20}, 0, 20 * Per_Pixel()}, Case{"1", true, {-16, 0}, -16 * Per_Pixel(), 0}}) {
        // Both settings are written for each case, so none inherits the speed or the inversion of
        // the one before. Speed multiplies the turn; inversion flips the pitch and leaves the yaw
        // as it was.
        vq::settings::Set("bindings.mouse_sensitivity", c.speed);
        vq::settings::Set("bindings.invert_look", c.invert ? "true" : "false");
        float yaw = Yaw(), pitch = Pitch();
        Mouse(c.pixels);
        EXPECT_NEAR(Turned(yaw, Yaw()), c.yaw, 0.01f) << "speed " << c.speed << (c.invert ? ", inverted" : "");
        EXPECT_NEAR(Pitch() - pitch, c.pitch, 0.01f) << "speed " << c.speed << (c.invert ? ", inverted" : "");
    }
    // The last case leaves the look inverted at speed 1, and the stick is tested under those
    // settings.
    float pitch = Pitch();
    Axis(vq::PadAxis::RightY, 1);  // pushed away: up, but the look is inverted
    Frames(5);
    Axis(vq::PadAxis::RightY, 0);
    Frames(1);
    EXPECT_GT(Pitch(), pitch) << "the stick looks down";
}

TEST_F(DesktopInputTest, TheOptionsFieldOfViewWidensTheWorldCameraWhilePlaying) {
    ASSERT_NE(Player->Main_Camera, nullptr);
    EXPECT_FLOAT_EQ(Player->Main_Camera->fieldOfView(), 60) << "the authored angle without the setting";
    vq::settings::Set("display.fov", "85");
    // A second and a half gives the camera time to reach the new angle; the half degree of
    // tolerance allows for a remainder.
    Frames(90);
    EXPECT_NEAR(Player->Main_Camera->fieldOfView(), 85, 0.5f);
}

TEST_F(DesktopInputTest, ALeftClickFiresWhateverTheAutomaticFireSetting) {
    for (bool automatic : {true, false}) {
        USER_SAVE_DATA_Script::i().Option_Auto_Shot = automatic;
        // Both passes start from a full magazine, so the second cannot fail for want of rounds.
        Weapon().Magazine_NOW = Weapon().Magazine_MAX;
        // The baseline is read after half a second without a press, so only rounds spent on this
        // click are counted.
        Frames(30);
        int before = Weapon().Magazine_NOW;
        vq::Input::PushMouseButton(vq::MouseButton::Left, true);
        Frames(3);
        EXPECT_TRUE(Player->Shot_Button_Down_Check) << "automatic " << automatic;
        EXPECT_LT(Weapon().Magazine_NOW, before) << "nothing under the crosshair, automatic " << automatic;
        vq::Input::PushMouseButton(vq::MouseButton::Left, false);
        Frames(2);
        EXPECT_FALSE(Player->Shot_Button_Down_Check) << "automatic " << automatic;
    }
}

TEST_F(DesktopInputTest, KeysPressTheHudButtonsByName) {
    Weapon().Magazine_NOW = 2;
    Key(vq::Key::R, true);
    Key(vq::Key::R, false);
    EXPECT_TRUE(Player->Shooting_State == SHOOTING_STATE::RELOAD_INIT || Player->Shooting_State == SHOOTING_STATE::RELOADING);

    vq::Input::PushMouseButton(vq::MouseButton::Left, true);
    Frames(1);
    // The flag follows the button, not the shot: it goes down although a reload has just begun.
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
    // An action without a setting falls back to its default key.
    EXPECT_EQ(DESKTOP_INPUT_Script::Binding("knife"), "F");
    Weapon().Magazine_NOW = 2;
    Key(vq::Key::R, true);
    // The new key replaces the default instead of joining it, so R no longer reloads.
    EXPECT_EQ(Player->Shooting_State, SHOOTING_STATE::IDLE);
    Key(vq::Key::E, true);
    EXPECT_NE(Player->Shooting_State, SHOOTING_STATE::IDLE);
}

TEST_F(DesktopInputTest, PadButtonsComeFromTheSettings) {
    vq::settings::Set("pad.reload", "DPadDown");
    EXPECT_EQ(DESKTOP_INPUT_Script::Pad_Binding("reload"), "DPadDown");
    EXPECT_EQ(DESKTOP_INPUT_Script::Pad_Binding("knife"), "East");
    Weapon().Magazine_NOW = 2;
    // West stays held while the new button is pressed, so the reload that follows has to come from
    // DPadDown.
    Pad(vq::PadButton::West, true);
    EXPECT_EQ(Player->Shooting_State, SHOOTING_STATE::IDLE);
    Pad(vq::PadButton::DPadDown, true);
    EXPECT_NE(Player->Shooting_State, SHOOTING_STATE::IDLE);
}

TEST_F(DesktopInputTest, TheMouseIsFreeWheneverThePlayerCannotActAndAClickTakesItBack) {
    ASSERT_TRUE(vq::DesktopHost::mouseCaptured());
    // The dialog below is placed beside the HUD under the same parent, so a HUD without one ends
    // the test before anything is dereferenced.
    vq::GameObject* canvas = Hud().transform().parent() ? &Hud().transform().parent()->gameObject() : nullptr;
    ASSERT_NE(canvas, nullptr);
    struct Case {
        const char* what;
        std::function<void()> open, close;
    };
    // Lives outside the table because one case's open stores the object and its close destroys it;
    // both capture the variable by reference.
    vq::GameObject* dialog = nullptr;
    const Case cases[] = {
        {"Escape", [this] { Key(vq::Key::Escape, true); }, [this] { Key(vq::Key::Escape, false); }},
        {"the player stopped", [this] { Player->Update_Check = false; }, [this] { Player->Update_Check = true; }},
        {"a dialog over the stage",
         [&] {
             dialog = vq::World::Main().CreateObject("Dialog", &canvas->transform());
             dialog->AddComponent<vq::UiRect>();
             dialog->AddComponent<vq::UiImage>();  // takes every touch
         },
         [&] { vq::World::Main().Destroy(dialog); }},
    };
    for (const Case& c : cases) {
        c.open();
        // Two of the cases only change state in open, so the host needs a frame to notice it.
        Frames(1);
        EXPECT_FALSE(vq::DesktopHost::mouseCaptured()) << c.what;
        float yaw = Yaw();
        Mouse({50, 0});
        EXPECT_NEAR(Turned(yaw, Yaw()), 0, 0.01f) << "a free mouse does not look, " << c.what;
        c.close();
        // Closing alone must not take the mouse back.
        Frames(2);
        EXPECT_FALSE(vq::DesktopHost::mouseCaptured()) << "still free until a click, " << c.what;
        int magazine = Weapon().Magazine_NOW;
        vq::Input::PushMouseButton(vq::MouseButton::Left, true);
        // The button is held for several frames, so a capturing press that started to fire late
        // would be caught as well.
        Frames(5);
        EXPECT_TRUE(vq::DesktopHost::mouseCaptured()) << "a click takes it back, " << c.what;
        EXPECT_FALSE(Player->Shot_Button_Down_Check) << "the click that captures does not fire, " << c.what;
        EXPECT_EQ(Weapon().Magazine_NOW, magazine) << c.what;
        // Ends the case with the button up and the mouse captured, which is how the next one
        // expects to start.
        vq::Input::PushMouseButton(vq::MouseButton::Left, false);
        Frames(1);
    }
}

TEST_F(DesktopInputTest, PanelsThatLetTouchesThroughLeaveTheMouseCaptured) {
    vq::GameObject* canvas = &Hud().transform().parent()->gameObject();
    vq::GameObject* figure = vq::World::Main().CreateObject("Damage_Figure", &canvas->transform());
    figure->AddComponent<vq::UiRect>();
    // Unlike the dialog's image in the test above, this one takes no touches. The mouse is freed
    // by what would receive the pointer, not by whatever lies on the canvas.
    figure->AddComponent<vq::UiImage>()->SetRaycastTarget(false);
    Frames(2);
    EXPECT_TRUE(vq::DesktopHost::mouseCaptured());
}

}  // namespace
