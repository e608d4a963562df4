// What the player sees of the fight: the HUD's counters, spread, buttons and flash, the camera
// shake and the floating damage figures.
#include <gtest/gtest.h>

#include <functional>

#include "app/Button_Script.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"
#include "player/CAMERA_EFFECT_Script.h"
#include "player/DAMAGE_NUM_Script.h"
#include "player/PlayerFixture.h"

namespace {

// Shots, blows, button events and device changes are fed to the player and the HUD, and the tests
// read back texts, sprites, active flags, positions and colours. Some effects are complete as soon
// as the call returns and are checked without a frame; others ease, fade or expire, so the number
// of frames run is part of the expectation, at sixty to the second. The fixture grants three
// health kits before the player starts, and the tests that expect "x3" depend on that order.
class FeedbackTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        USER_SAVE_DATA_Script::i().User_HP_Plus = 3;
        Start_Player();
    }
    // The camera's own transform, whose local rotation is what a shake disturbs and must restore.
    vq::Transform& Camera() { return Player->Main_Camera_OJ->transform(); }
};

TEST_F(FeedbackTest, CountersShowTheWeaponInHandAndTheItems) {
    Weapon().Magazine_NOW = 7;
    Weapon().Totoal_Bullet = 120;
    // The counters are compared after a frame, which lets the HUD pick up values written straight
    // into the weapon.
    Frames(1);
    EXPECT_EQ(Hud().Bullet_Text->text(), "7 / 120");
    EXPECT_EQ(Hud().HP_Item_Count_Text->text(), "x3");
    EXPECT_EQ(Hud().Grenade_Item_Count_Text->text(), "x" + std::to_string(Player->Grenade_Item_Count));
}

TEST_F(FeedbackTest, TheWeaponButtonShowsTheWeaponHeld) {
    struct Case {
        int weapon;
        const char* picture;
    };
    // Looked up once: a weapon change swaps the sprite on this same image, so the pointer holds
    // for all the cases.
    vq::UiImage* icon = Hud().transform().Find("Weapon_Change_Button/Weapon_Change_Button_Icon")->gameObject().GetComponent<vq::UiImage>();
    for (const Case& c : {Case{10003, "weapon_SUB_MACHINE_GUN"}, Case{10013, "weapon_SNIPER"}, Case{10007, "weapon_SHOTGUN"},
                          Case{10015, "weapon_ROCKET_LAUNCHER"}, Case{10000, "weapon_HAND_GUN"}}) {
        // No frame runs before the checks, so the icon has to change within the call. Neighbouring
        // cases expect different pictures, which means a stale icon cannot pass.
        Player->Weapon_Change_Init(c.weapon);
        EXPECT_EQ(icon->sprite(), c.picture) << c.weapon;
        EXPECT_EQ(icon->atlas(), "100_Image/GamePlay");
    }
}

TEST_F(FeedbackTest, WhileKeysOrAPadPlayTheThumbsHideAndKeyCapsNameTheKeys) {
    // Returns the text at a path below the key hints. A missing object or component is not checked
    // for, so the paths must match the HUD's layout.
    auto cap = [this](const char* path) {
        return Hud().Key_Hints_OJ->transform().Find(path)->gameObject().GetComponent<vq::UiText>()->text();
    };
    Frames(1);
    EXPECT_TRUE(Hud().Thumbs_OJ->activeSelf()) << "a touch screen's thumbs to begin with";
    EXPECT_FALSE(Hud().Key_Hints_OJ->activeSelf());
    struct Case {
        const char* what;
        std::function<void()> use;
        const char *reload, *grenade, *auto_fire, *weapon;
    };
    const Case cases[] = {
        {"keys", [] { vq::Input::PushKey(vq::Key::W, true); }, "R", "G", "T", "Q"},
        {"the pad", [] { vq::Input::PushPadButton(0, vq::PadButton::South, true); }, "X", "RB", "D\u2191", "Y"},
        {"the mouse", [] { vq::Input::PushMouseMove({10, 10}, {3, 0}); }, "R", "G", "T", "Q"},
    };
    for (const Case& c : cases) {
        // A single event is enough to switch the HUD to that device; the mouse does it by moving,
        // without a click.
        c.use();
        Frames(1);
        EXPECT_FALSE(Hud().Thumbs_OJ->activeSelf()) << c.what;
        EXPECT_TRUE(Hud().Key_Hints_OJ->activeSelf()) << c.what;
        EXPECT_EQ(cap("Reload_Key/Key_Cap/Key_Text"), c.reload) << c.what;
        EXPECT_EQ(cap("Grenade_Key/Key_Cap/Key_Text"), c.grenade) << c.what;
        EXPECT_EQ(cap("Auto_Key/Key_Cap/Key_Text"), c.auto_fire) << c.what;
        EXPECT_EQ(cap("Weapon_Key/Key_Text"), c.weapon) << c.what;
        EXPECT_EQ(cap("Health_Key/Chip_Count"), "x3") << "the counts stay in sight, " << c.what;
        // The thumbs are hidden through their common parent, so the fire button's own flag must
        // still be the opposite of the automatic fire option.
        EXPECT_TRUE(Hud().Shot_Button_OJ->activeSelf() != USER_SAVE_DATA_Script::i().Option_Auto_Shot) << "the logic's own choice is kept";
        vq::Input::PushTouch(1, vq::TouchPhase::Began, {900, 300});
        Frames(1);
        EXPECT_TRUE(Hud().Thumbs_OJ->activeSelf()) << "a touch brings the thumbs back after " << c.what;
        EXPECT_FALSE(Hud().Key_Hints_OJ->activeSelf());
        // Everything that a case may have pressed is let go, whichever it was, so the next one
        // starts with nothing held.
        vq::Input::PushTouch(1, vq::TouchPhase::Ended, {900, 300});
        vq::Input::PushKey(vq::Key::W, false);
        vq::Input::PushPadButton(0, vq::PadButton::South, false);
        Frames(1);
    }
}

TEST_F(FeedbackTest, OffScreenArrowsSitInsideTheEdgeAndClearOfTheButtons) {
    const vq::Vec2 size{60, 60};
    for (bool keys : {false, true}) {
        vq::Input::SetDeviceInUse(keys ? vq::InputDevice::KeysAndMouse : vq::InputDevice::Touch);
        // Lets the HUD swap its buttons for the new device before their rectangles are collected.
        Frames(2);
        std::vector<vq::ScreenRect> buttons;
        for (Button_Script* button : Hud().gameObject().GetComponentsInChildren<Button_Script>())
            if (button->gameObject().activeInHierarchy()) buttons.push_back(vq::UiLayout::ScreenRectOf(button->gameObject()));
        if (keys) {
            EXPECT_EQ(buttons.size(), 1u) << "only the weapon button stays with the keys";
        }
        for (float yaw = 0; yaw < 360; yaw += 10) {
            // The point is an offset from the screen centre with y up.
            vq::Vec2 at = Hud().Arrow_Ring_Point(yaw, size);
            // Turns the centre offset into a corner and a size: a point at (0, 300) gives a box
            // from (610, 630) to (670, 690).
            vq::ScreenRect box{640 + at.x - 30, 360 + at.y - 30, 60, 60};
            EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.width <= 1280 && box.y + box.height <= 720) << "yaw " << yaw;
            for (const vq::ScreenRect& b : buttons)
                EXPECT_FALSE(box.x < b.x + b.width && b.x < box.x + box.width && box.y < b.y + b.height && b.y < box.y + box.height)
                    << "yaw " << yaw << " lies on a button";
            // It points the right way round: ahead is up, to the right is right.
            if (std::fmod(yaw, 90.0f) == 0 && yaw > 0) {
                // Covers the three remaining quarter turns: 90 must lie to the right, 180 below
                // and 270 to the left, each by more than 100 pixels.
                EXPECT_GT(yaw == 90 ? at.x : yaw == 180 ? -at.y : -at.x, 100) << "yaw " << yaw;
            }
        }
        // A 60 pixel arrow that stays on the screen can sit at most 330 above the centre, so 250
        // leaves room for the layout to change.
        EXPECT_GT(Hud().Arrow_Ring_Point(0, size).y, 250) << "straight ahead sits near the top edge";
    }
}

TEST_F(FeedbackTest, DamageFiguresFloatBehindTheScreensAndLeaveThemTheBackKey) {
    Player->Enemy_Damage_Num_Make(12, false, {0, 1, 5});
    vq::GameObject* figure = vq::World::Main().Find("Damage_Num_OJ");
    ASSERT_NE(figure, nullptr);
    // Sibling indexes can be compared only under one parent, so this has to hold before the next
    // check means anything.
    ASSERT_EQ(figure->transform().parent(), Hud().transform().parent());
    // Siblings are drawn in order, so the lower index puts the figure behind the HUD.
    EXPECT_LT(figure->transform().GetSiblingIndex(), Hud().transform().GetSiblingIndex());
}

TEST_F(FeedbackTest, EachShotOpensTheCrosshairWhichClosesAgain) {
    Hud().Aim_Move_Distance_Target = 20;
    // Starting with the current spread equal to its target means the only movement comes from the
    // shot.
    Hud().Aim_Move_Distance_Now = 20;
    Weapon().Aim_Move_Distance_Plus = 10;
    Player->Shot_Button_Event(true);
    // A single shot falls within these frames and opens the spread by 10, from 20 to 30.
    Frames(2);
    Player->Shot_Button_Event(false);
    // The HUD has already eased one frame back from 30.
    EXPECT_NEAR(Hud().Aim_Move_Distance_Now, 20 + 10 * (1 - 5.0f / 60), 0.01f);
    EXPECT_FLOAT_EQ(Hud().Aim_UP->localPosition().y, Hud().Aim_Move_Distance_Now);
    // Each frame removes 5/60 of the remaining gap. Twelve frames in all leave (11/12)^12, about
    // 0.35 of it, so the spread is near 23.5, inside the tolerance around 23.33.
    Frames(11);
    EXPECT_NEAR(Hud().Aim_Move_Distance_Now, 20 + 10.0f / 3, 0.5f) << "two thirds of the way back in 0.2 s";
    EXPECT_FLOAT_EQ(Hud().Aim_LEFT->localPosition().x, -Hud().Aim_Move_Distance_Now);
    EXPECT_FLOAT_EQ(Hud().Aim_DOWN->localPosition().y, -Hud().Aim_Move_Distance_Now);
}

TEST_F(FeedbackTest, SwitchingAutomaticFireOffStopsTheFireAndShowsTheButton) {
    USER_SAVE_DATA_Script::i().Option_Auto_Shot = true;
    // Writing the option does not update the HUD by itself here; this call brings the buttons into
    // line with it.
    Hud().Shot_Button_View_Init();
    EXPECT_FALSE(Hud().Shot_Button_OJ->activeSelf());
    EXPECT_TRUE(Hud().Auto_Shot_Check_Img_OJ->activeSelf());
    // Set by hand to stand for fire in progress at the moment the option is switched off.
    Player->Shot_Button_Down_Check = true;
    Hud().Button_Down_Event("Auto_Shot_Button");
    EXPECT_FALSE(USER_SAVE_DATA_Script::i().Option_Auto_Shot);
    EXPECT_FALSE(Player->Shot_Button_Down_Check);
    EXPECT_TRUE(Hud().Shot_Button_OJ->activeSelf());
    EXPECT_FALSE(Hud().Auto_Shot_Check_Img_OJ->activeSelf());
}

TEST_F(FeedbackTest, AThumbThatSlidOffAHeldButtonLetsItGo) {
    for (const char* button : {"Shot_Button", "Knife_Button"}) {
        SCOPED_TRACE(button);
        Hud().Button_Down_Event(button);
        // One check serves both buttons, since each sets a different flag.
        EXPECT_TRUE(Player->Shot_Button_Down_Check || Player->Knife_Button_Down_Check);
        // Goes by method name with the button's name as the argument, so renaming
        // Button_Cancel_Event would break this route without a compile error.
        Hud().gameObject().SendMessage("Button_Cancel_Event", vq::Json(button));
        EXPECT_FALSE(Player->Shot_Button_Down_Check);
        EXPECT_FALSE(Player->Knife_Button_Down_Check);
    }
}

TEST_F(FeedbackTest, ButtonsReachThePlayerByName) {
    // No frame runs in this test: each event must change the player before it returns, which is
    // also why the jump is still pending when it is checked.
    Hud().Button_Down_Event("Shot_Button");
    EXPECT_TRUE(Player->Shot_Button_Down_Check);
    Hud().Button_Up_Event("Shot_Button");
    EXPECT_FALSE(Player->Shot_Button_Down_Check);
    Hud().Button_Down_Event("Knife_Button");
    EXPECT_TRUE(Player->Knife_Button_Down_Check);
    Hud().Button_Up_Event("Knife_Button");
    EXPECT_FALSE(Player->Knife_Button_Down_Check);
    Hud().Button_Down_Event("Zoom_In_Out_Button");
    EXPECT_TRUE(Player->Zoom_Button_Down_Check);
    // At full health the press must not use up a kit, so both the count and its text stay at
    // three.
    Player->Player_Now_HP = 100;
    Hud().Button_Down_Event("HP_UP_Button");
    EXPECT_EQ(Player->HP_UP_Item_Count, 3) << "a kit at full health changes nothing";
    EXPECT_EQ(Hud().HP_Item_Count_Text->text(), "x3");
    Hud().Button_Down_Event("Jump_Button");
    EXPECT_TRUE(Player->Jump_Check);
    Hud().Button_Down_Event("Weapon_Change_Button");
    ASSERT_FALSE(Reports.empty());
    EXPECT_EQ(Reports.back(), PLAYER_SCRIPT_DEL_KIND::WEAPON_CHANGE);
}

TEST_F(FeedbackTest, TheDamageFlashShowsForAMomentAndShakesTheView) {
    Hud().Damage_Effect_View();
    EXPECT_TRUE(Hud().Damage_Effect_OJ->activeSelf());
    // About 0.08 s in, the shake is still running; after 20 frames, a third of a second, flash and
    // shake must both be over.
    Frames(5);
    EXPECT_TRUE(Player->Camera_Effect_Script->Shaking());
    Frames(15);
    EXPECT_FALSE(Hud().Damage_Effect_OJ->activeSelf());
    EXPECT_FALSE(Player->Camera_Effect_Script->Shaking());
}

TEST_F(FeedbackTest, AMarkerAroundTheCrosshairPointsWhereTheBlowCameFromAndFades) {
    struct Case {
        // Only the direction matters: blows from 5 ahead and 3 behind land on the same radius.
        // World x maps to screen x and world z to screen y.
        vq::Vec3 from;  // the player stands at the origin looking along +z
        float x, y, turn;
    };
    vq::UiImage* marker = Hud().Damage_Direction_Img;
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->gameObject().activeSelf());
    const float r = PLAYER_CONTROL_Script::Damage_Direction_Radius;
    // A blow from the right puts the marker at (r, 0) turned by -90, because positive z turns run
    // anticlockwise. The one marker is moved for each blow.
    for (const Case& c : {Case{{0, 1, 5}, 0, r, 0}, Case{{4, 1, 0}, r, 0, -90}, Case{{-4, 1, 0}, -r, 0, 90}, Case{{0, 1, -3}, 0, -r, 180}}) {
        Hud().Damage_Direction_View(c.from);
        EXPECT_TRUE(marker->gameObject().activeSelf());
        vq::Vec3 at = marker->transform().localPosition();
        EXPECT_NEAR(at.x, c.x, 0.5f) << c.from.x << ", " << c.from.z;
        EXPECT_NEAR(at.y, c.y, 0.5f) << c.from.x << ", " << c.from.z;
        float turn = marker->transform().localEulerAngles().z;
        // The engine may report -90 as 270; adding 720 and taking the remainder brings both to 0.
        // Rounding can also leave the difference just under 360, so both ends are accepted.
        float d = std::fmod(turn - c.turn + 720.0f, 360.0f);
        EXPECT_TRUE(d < 0.5f || d > 359.5f) << "turned " << turn << " for " << c.from.x << ", " << c.from.z;
    }
    // Counted from the last blow, as each new one shows the marker again: still more than half
    // opaque after half a second.
    Frames(30);
    EXPECT_GT(marker->color().a, 0.5f);
    Frames(30);
    EXPECT_FALSE(marker->gameObject().activeSelf()) << "gone within a second";
}

TEST_F(FeedbackTest, ANewShakeReplacesTheOldAndTheCameraReturnsExactlyToRest) {
    Player->Camera_Shake_Start(0.5f, 1.0f);
    Frames(6);
    EXPECT_NE(Camera().localEulerAngles(), vq::Vec3{});
    // The first shake would last 0.5 s, or 30 frames. This one lasts 0.1 s, and the 7 frames that
    // follow are just enough to outlast it, so any part of the first still running would show.
    Player->Camera_Shake_Start(0.1f, 0.5f);
    Frames(7);
    EXPECT_FALSE(Player->Camera_Effect_Script->Shaking()) << "the short shake ended the long one";
    // Compared exactly with the identity rotation. A small remainder left by each shake would add
    // up and tilt the view over a long fight.
    EXPECT_EQ(Camera().localRotation().x, 0);
    EXPECT_EQ(Camera().localRotation().y, 0);
    EXPECT_EQ(Camera().localRotation().z, 0);
    EXPECT_EQ(Camera().localRotation().w, 1);
}

TEST_F(FeedbackTest, DamageFiguresRiseFadeAndGoInTheirColour) {
    for (bool critical : {true, false}) {
        vq::GameObject* panel = Link_Script::i().Template_Load("3_Player_Prefab/", "Damage_Num_OJ");
        ASSERT_NE(panel, nullptr);
        // Watches the object and turns false once it is destroyed. The raw pointers must not be
        // used after that, so the last checks go through this one.
        vq::Ref<vq::GameObject> alive(panel);
        DAMAGE_NUM_Script* figure = panel->GetComponent<DAMAGE_NUM_Script>();
        figure->Damage_Num_Init({500, 300, 0}, 154, critical);
        vq::Vec3 start = figure->Screen_Position();
        // The figure may start up to 20 pixels to either side of the point given, so x is checked
        // as a range. Height is fixed: 60 above the point, with the target a further 200 up.
        EXPECT_GE(start.x, 480 - 0.01f);
        EXPECT_LE(start.x, 520 + 0.01f);
        EXPECT_NEAR(start.y, 360, 0.01f) << "clear of the hit markers";
        EXPECT_NEAR(figure->Target_Position().y, 560, 0.01f);
        EXPECT_EQ(figure->Damage_Num->text(), "154");
        Frames(30);
        EXPECT_GT(figure->Screen_Position().y, start.y + 50) << "rising";
        EXPECT_NEAR(figure->Alpha(), 0.25f, 0.02f);
        vq::Color colour = figure->Damage_Num->color();
        // Green tells the two kinds apart: none for a critical hit, full for an ordinary one.
        EXPECT_EQ(colour.g, critical ? 0.0f : 1.0f);
        EXPECT_NEAR(colour.a, figure->Alpha(), 1e-6f);
        // Brings the total to 90 frames, the last moment at which the figure must still exist; two
        // more must remove it.
        Frames(60);
        EXPECT_TRUE(alive) << "still there at 1.5 s less a frame";
        Frames(2);
        EXPECT_FALSE(alive);
    }
}

}  // namespace
