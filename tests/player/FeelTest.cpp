// How a fight feels in the hands: the view's kick of each weapon class and its way back to
// rest, where shots go while it is kicked, the hit marker of what a shot did, and the pad's
// rumble as the vibration option allows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/components/CameraComponent.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/input/PadRumble.h"
#include "platform/ui/UiLayout.h"
#include "player/CAMERA_EFFECT_Script.h"
#include "player/HIT_MARKER_Script.h"
#include "player/PlayerFixture.h"
#include "player/WEAPON_FEEL.h"

namespace {

// The tests fire real weapons through the player's shot button, let frames run, and read the
// result from the camera effect, the hit marker, the pad's request list and the recorded phone
// vibrations. Take, Shoot and Rest bring the view and the weapon into a known state, and each test
// relies on that order. Expected kicks and rumbles mostly come from the shared feel table, so
// retuning it seldom means editing a test. Signed folds an engine angle of 0 to 360 into a signed
// one: 350 becomes -10, while 180 stays as it is.
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

class FeelTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // The base SetUp has already defined this method with an empty body, so the recording one
        // has to be defined after it.
        vq::java::DefineClass("com.example.vkl_plugin.VKL_Plugin_Class").DefineStaticVoid("vibrator_Start", [this](std::int64_t ms) {
            Phone_Vibrations.push_back(ms);
        });
        // The list is static and outlives a test, so requests left by an earlier one would shift
        // the indices checked here.
        vq::PadRumble::ClearRequests();
        Start_Player();
    }
    void TearDown() override {
        // Mouse capture belongs to the host, not to the world, so a test that clicked would
        // otherwise hand a captured mouse to the next one.
        vq::DesktopHost::SetMouseCaptured(false);
        PlayerFixture::TearDown();
    }

    CAMERA_EFFECT_Script& Effect() { return *Player->Camera_Effect_Script; }
    vq::Transform& Camera() { return Player->Main_Camera_OJ->transform(); }
    const VIEW_KICK& Kick_Of(WEAPON_TYPE type) { return WEAPON_FEEL_TABLE::Shared().Of(type).Kick; }

    // The 40 frames let the weapon change finish before the magazine is filled; Weapon() is looked
    // up afterwards so that it is the new weapon that gets the rounds.
    void Take(int weapon) {
        Player->Weapon_Change_Init(weapon);
        Frames(40);
        Weapon().Magazine_NOW = Weapon().Magazine_MAX;
    }
    /// One shot: the button pressed for the two frames the state machine takes to fire.
    void Shoot() {
        Player->Shot_Button_Event(true);
        Frames(2);
        Player->Shot_Button_Event(false);
        // The release gets a frame of its own, so one call moves the world on by three frames.
        Frames(1);
    }
    // Four seconds at 60 frames a second, long enough for the kick to end and not merely to become
    // small.
    void Rest() { Frames(240); }
    // Compared exactly on purpose: the effect has to finish by setting the identity rotation,
    // since a view that only creeps towards it would leave the aim slightly off for good.
    bool At_Rest() {
        vq::Quat r = Camera().localRotation();
        return !Effect().Kicked() && r.x == 0 && r.y == 0 && r.z == 0 && r.w == 1;
    }
    /// The stage screens, where the hit marker sits.
    HIT_MARKER_Script* Stage_Marker() {
        // The marker is part of this template, so it must be loaded and given a frame before the
        // lookup. Callers still check the result for null.
        Link_Script::i().Template_Load("1_GamePlay_Prefab/", "GamePlay_UI");
        Frames(1);
        return HIT_MARKER_Script::Stage_Marker();
    }

    // Milliseconds of each vibration asked of the phone, in order, over the whole test; nothing
    // clears it in between.
    std::vector<std::int64_t> Phone_Vibrations;
};

TEST_F(FeelTest, EveryClassKicksTheViewUpAndItComesBackExactlyToRest) {
    struct Case {
        int weapon;
        WEAPON_TYPE type;
    };
    // Each weapon index is paired with the class whose table row its kick is measured against.
    for (const Case& c : {Case{10000, WEAPON_TYPE::HAND_GUN}, Case{10002, WEAPON_TYPE::RIFLE}, Case{10003, WEAPON_TYPE::SUB_MACHINE_GUN},
                          Case{10004, WEAPON_TYPE::SHOTGUN}, Case{10010, WEAPON_TYPE::SNIPER}, Case{10014, WEAPON_TYPE::GRENADE_LAUNCHER},
                          Case{10015, WEAPON_TYPE::ROCKET_LAUNCHER}}) {
        SCOPED_TRACE(c.weapon);
        Take(c.weapon);
        // A kick left over from the weapon before would add to this one and break the bounds
        // below.
        ASSERT_TRUE(At_Rest());
        const VIEW_KICK& kick = Kick_Of(c.type);
        // Written out instead of calling Shoot(), whose extra release frame would hide whether the
        // kick is already visible in the frame of the shot.
        Player->Shot_Button_Event(true);
        Frames(2);
        Player->Shot_Button_Event(false);
        const vq::Vec2 target = Effect().Kick_Target();
        // The pitch varies at random around the class's figure: a Pitch of 2 with a Pitch_Spread
        // of 0.1 may give anything from 1.8 to 2.2. The small margin is for float rounding.
        EXPECT_GE(target.y, kick.Pitch * (1 - kick.Pitch_Spread) - 1e-4f) << "up by the class's kick";
        EXPECT_LE(target.y, kick.Pitch * (1 + kick.Pitch_Spread) + 1e-4f);
        EXPECT_LE(std::fabs(target.x), kick.Yaw + 1e-4f) << "and a little to a side";
        // The target jumps at the shot and the offset follows it over several frames, so only a
        // fifth of the way is asked for here.
        EXPECT_GT(Effect().Kick_Offset().y, 0.2f * target.y) << "seen in the frame of the shot";
        float peak = 0;
        // The highest value is kept because the view may already be on its way back when the
        // twelve frames end.
        for (int frame = 0; frame < 12; ++frame) {
            Frames(1);
            peak = std::max(peak, Effect().Kick_Offset().y);
        }
        EXPECT_GT(peak, 0.8f * target.y) << "the view reaches the kick within a fifth of a second";
        // A positive x angle looks down, hence the minus: a view 5 degrees up reads 355, Signed
        // makes it -5, and the negation gives 5.
        EXPECT_NEAR(-Signed(Camera().localEulerAngles().x), Effect().Kick_Offset().y, 1e-3f) << "the camera pitches up";
        EXPECT_NEAR(Signed(Camera().localEulerAngles().y), Effect().Kick_Offset().x, 1e-3f);
        Frames(15);
        EXPECT_LT(Effect().Kick_Offset().y, 0.8f * peak) << "and comes back";
        Rest();
        EXPECT_TRUE(At_Rest());
    }
}

TEST_F(FeelTest, AutomaticFireClimbsToTheClassLimitAndSettlesBackWhenItStops) {
    Take(10002);  // a rifle, 0.11 s a shot
    const VIEW_KICK& kick = Kick_Of(WEAPON_TYPE::RIFLE);
    // At 6.6 frames a shot, the 109 frames of held fire take about 17 rounds; an empty magazine
    // would stop the climb early.
    Weapon().Magazine_NOW = Weapon().Magazine_MAX = 100;
    Player->Shot_Button_Event(true);
    Frames(9);
    const float after_two = Effect().Kick_Target().y;
    Frames(40);
    const float after_six = Effect().Kick_Target().y;
    // More than one whole kick of difference shows that shots are summed and do not replace each
    // other. It also needs a Climb_Max that leaves room for that much climb.
    EXPECT_GT(after_six, after_two + kick.Pitch) << "the kicks add up";
    Frames(60);
    EXPECT_NEAR(Effect().Kick_Target().y, kick.Climb_Max, 1e-3f) << "up to the limit and no further";
    EXPECT_LE(std::fabs(Effect().Kick_Target().x), kick.Yaw_Max + 1e-4f);
    Player->Shot_Button_Event(false);
    // Three frames, 0.05 s, is within the pause before recovery starts, so the target must not
    // have moved yet.
    Frames(3);
    EXPECT_NEAR(Effect().Kick_Target().y, kick.Climb_Max, 1e-3f) << "held a moment after the last shot";
    float last = Effect().Kick_Offset().y;
    bool falling = true;
    for (int frame = 0; frame < 40; ++frame) {
        Frames(1);
        // One rising frame turns the flag false for good, so an overshoot anywhere in the 40
        // frames is caught. The tolerance only absorbs rounding.
        falling &= Effect().Kick_Offset().y <= last + 1e-4f;
        last = Effect().Kick_Offset().y;
    }
    EXPECT_TRUE(falling) << "back to rest smoothly, without a bounce";
    EXPECT_LT(last, 0.2f * kick.Climb_Max);
    Rest();
    EXPECT_TRUE(At_Rest());
}

TEST_F(FeelTest, AShotGoesWhereTheCrosshairIsAndTheKickMovesTheCrosshair) {
    Take(10004);  // a shotgun kicks far
    Shoot();
    Frames(4);
    const vq::Vec2 kicked = Effect().Kick_Offset();
    ASSERT_GT(kicked.y, 2.0f);
    const vq::Ray aim = Player->Screen_Camera_Ray();
    const vq::Vec3 ahead = Player->transform().forward();
    // The height of a unit direction is the sine of its elevation: 0.087 is about 5 degrees. The
    // clamp keeps a value rounded just past 1 from giving NaN.
    const float up = std::asin(std::clamp(aim.direction.Normalized().y, -1.0f, 1.0f)) * vq::kRad2Deg;
    EXPECT_NEAR(up, kicked.y, 0.3f) << "the next shot leaves through the kicked crosshair";
    EXPECT_NEAR(ahead.y, 0, 1e-4f) << "while the body has not turned";
    // A zombie far off at the crosshair's rest point is missed while the view is kicked.
    TEST_ZOMBIE* zombie = Zombie({0, 1.55f, 25}, 1);
    // No frame has run since the kick was read, so the view still stands at that offset. The
    // dummy's box reaches 0.9 m above the resting aim line, about 2.1 degrees at this distance,
    // and the kick has to clear that.
    Player->Shot_Hit_Check_Operation(THROUGH_SHOT_STATE::NORMAL);
    EXPECT_TRUE(zombie->Hits.empty());
    Rest();
    Player->Shot_Hit_Check_Operation(THROUGH_SHOT_STATE::NORMAL);
    EXPECT_EQ(zombie->Hits.size(), 1u) << "and hit once the view is back";
}

TEST_F(FeelTest, TheMouseTurnsTheBodyExactlyWhileTheViewIsKicked) {
    vq::Input::PushMouseButton(vq::MouseButton::Left, true);  // a first click takes the mouse
    Frames(1);
    vq::Input::PushMouseButton(vq::MouseButton::Left, false);
    Frames(1);
    Take(10015);
    Shoot();
    ASSERT_TRUE(Effect().Kicked());
    // A full 1280 pixel width turns 500 * 0.7 = 350 degrees, 0.7 being the control option's value,
    // so a pixel is about 0.273 degrees and 30 pixels turn 8.2.
    const float per_pixel = 500.0f * 0.7f / 1280.0f;
    for (vq::Vec2 pixels : {vq::Vec2{30, 0}, vq::Vec2{0, -25}, vq::Vec2{-12, 8}}) {
        const vq::Vec3 body = Player->transform().eulerAngles();
        vq::Input::PushMouseMove({640, 360}, pixels);
        Frames(1);
        const vq::Vec3 turned = Player->transform().eulerAngles();
        // Adding 360 before fmod keeps the difference positive across the wrap: a turn of -3.28
        // becomes 356.72, and Signed brings it back to -3.28.
        EXPECT_NEAR(Signed(std::fmod(turned.y - body.y + 360.0f, 360.0f)), pixels.x * per_pixel, 0.01f);
        EXPECT_NEAR(Signed(turned.x) - Signed(body.x), -pixels.y * per_pixel, 0.01f);
    }
    EXPECT_TRUE(Effect().Kicked()) << "the kick goes its own way over the body's turn";
}

TEST_F(FeelTest, UnderTheSniperZoomTheKickMovesTheViewByTheSameShareOfTheScreen) {
    Take(10013);
    const VIEW_KICK& kick = Kick_Of(WEAPON_TYPE::SNIPER);
    const float rest_fov = Player->Main_Camera->fieldOfView();
    Player->Zoom_In_Out_Button_Event();
    // The zoom needs time to arrive; the assertion below makes sure that the share really is well
    // under one before the kick is measured.
    Frames(90);
    const float zoomed_fov = Player->Main_Camera->fieldOfView();
    ASSERT_LT(zoomed_fov, 0.5f * rest_fov);
    Weapon().Magazine_NOW = Weapon().Magazine_MAX;
    Player->Shot_Button_Event(true);
    Frames(2);
    Player->Shot_Button_Event(false);
    // The kick shrinks with the field of view: going from 60 to 20 degrees gives a share of a
    // third, so a 3 degree kick turns the view by 1.
    const float share = zoomed_fov / rest_fov;
    EXPECT_GE(Effect().Kick_Target().y, kick.Pitch * (1 - kick.Pitch_Spread) * share - 1e-3f);
    EXPECT_LE(Effect().Kick_Target().y, kick.Pitch * (1 + kick.Pitch_Spread) * share + 1e-3f);
    EXPECT_NEAR(Player->Main_Camera->fieldOfView(), zoomed_fov, 0.5f) << "the kick leaves the zoom alone";
}

TEST_F(FeelTest, AShotThatLandsShowsTheMarkerOfWhatItDid) {
    HIT_MARKER_Script* marker = Stage_Marker();
    ASSERT_NE(marker, nullptr);
    struct Case {
        const char* what;
        int weapon;
        vq::Vec3 at;  // the dummy's centre; the eye is 1.55 m up
        bool head;
        float hp;
        HIT_MARKER_KIND shown;
        const char* marker;
    };
    // The pistol's line runs level at 1.55 m. A dummy centred at 0.9 spans 0 to 1.8, so the line
    // meets its body. Centred at 0.45 the body ends at 1.35 and the head, 1.1 higher, is centred
    // at 1.55, so the line meets the head alone. At x = 3 the dummy is well off the line.
    const Case cases[] = {
        {"a miss", 10000, {3, 0.9f, 6}, false, 1000, HIT_MARKER_KIND::NONE, ""},
        {"a body hit", 10000, {0, 0.9f, 6}, false, 1000, HIT_MARKER_KIND::HIT, "Hit_Marker"},
        {"a head shot", 10000, {0, 0.45f, 6}, true, 1000, HIT_MARKER_KIND::HEAD_SHOT, "Head_Shot_Marker"},
        {"a kill", 10000, {0, 0.9f, 6}, false, 10, HIT_MARKER_KIND::KILL, "Kill_Marker"},
        {"a head shot that kills", 10000, {0, 0.45f, 6}, true, 10, HIT_MARKER_KIND::KILL, "Kill_Marker"},
        {"a shotgun's pellets, the last of them killing", 10004, {0, 0.9f, 4}, false, 100, HIT_MARKER_KIND::KILL, "Kill_Marker"},
    };
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Take(c.weapon);
        // The shot must leave through the resting crosshair, and the marker of the case before
        // must be gone.
        Rest();
        TEST_ZOMBIE* zombie = Zombie(c.at, ++id, c.head, c.hp);
        Frames(1);
        Shoot();
        EXPECT_EQ(marker->Marker_Now(), c.shown);
        // All three are looked at, so a killing head shot that lit two markers at once would fail.
        for (const char* name : {"Hit_Marker", "Head_Shot_Marker", "Kill_Marker"})
            EXPECT_EQ(marker->transform().Find(name)->gameObject().activeSelf(), std::string(name) == c.marker) << name;
        if (c.shown != HIT_MARKER_KIND::NONE) {
            EXPECT_FLOAT_EQ(marker->Marker_Alpha(), 1.0f);
        }
        Frames(40);
        EXPECT_EQ(marker->Marker_Now(), HIT_MARKER_KIND::NONE) << "gone within a second";
        EXPECT_FALSE(marker->transform().Find("Kill_Marker")->gameObject().activeSelf());
        // The dummies share one line of fire, so a leftover one would take the next case's shot.
        zombie->gameObject().world().Destroy(&zombie->gameObject());
    }
}

TEST_F(FeelTest, TheDamageFigureOfAHitAtTheCrosshairLeavesTheMarkerClear) {
    HIT_MARKER_Script* marker = Stage_Marker();
    ASSERT_NE(marker, nullptr);
    Take(10000);
    Rest();
    // Ten health makes the hit a kill, which brings up the largest marker.
    Zombie({0, 0.9f, 6}, 1, false, 10);
    Frames(1);
    Shoot();
    ASSERT_EQ(marker->Marker_Now(), HIT_MARKER_KIND::KILL);
    vq::GameObject* figure = vq::World::Main().Find("Damage_Num_OJ");
    ASSERT_NE(figure, nullptr);
    // Rectangles that only share an edge do not overlap: with one from 0 to 10 and the other from
    // 10 to 20, 10 < 10 is false.
    auto overlap = [](const vq::ScreenRect& a, const vq::ScreenRect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    // The largest marker, every frame of the figure's climb while the marker shows.
    vq::Transform& kill = *marker->transform().Find("Kill_Marker");
    for (int frame = 0; frame < 20 && marker->Marker_Now() != HIT_MARKER_KIND::NONE; ++frame) {
        const vq::ScreenRect text = vq::UiLayout::ScreenRectOf(*figure);
        // The ticks are tested one by one because the figure may pass through the gaps between
        // them, which a single box around the marker would count as a clash.
        for (vq::Transform* tick : kill.children())
            EXPECT_FALSE(overlap(text, vq::UiLayout::ScreenRectOf(tick->gameObject()))) << tick->gameObject().name() << " frame " << frame;
        Frames(1);
    }
}

TEST_F(FeelTest, APadRumblesByClassOnShotsHurtAndBlastsOnlyWhileVibrationIsOn) {
    const WEAPON_FEEL_TABLE& table = WEAPON_FEEL_TABLE::Shared();
    // Exact float comparison is right here, as the request should carry the table's figures
    // unchanged.
    auto same = [](const vq::RumbleRequest& asked, const PAD_RUMBLE& rumble) {
        return asked.low == rumble.Low && asked.high == rumble.High && asked.milliseconds == rumble.Milliseconds;
    };
    // Two shots, a hurt and a blast, in that order; the indices checked below depend on it.
    auto fight = [this] {
        Take(10000);
        Shoot();
        Take(10007);
        Shoot();
        Hud().Damage_Effect_View();
        Frames(1);
        Player->Explosion_Operation({0, 0, 30}, 0, WEAPON_TYPE::GRENADE);
        Frames(2);
    };
    vq::Input::SetDeviceInUse(vq::InputDevice::Pad);
    USER_SAVE_DATA_Script::i().Option_Vibration = true;
    fight();
    // A reference to the live list, so it has to be read before ClearRequests empties it.
    const std::vector<vq::RumbleRequest>& asked = vq::PadRumble::requests();
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_TRUE(same(asked[0], table.Of(WEAPON_TYPE::HAND_GUN).Rumble));
    EXPECT_TRUE(same(asked[1], table.Of(WEAPON_TYPE::SHOTGUN).Rumble));
    EXPECT_GT(asked[1].low, asked[0].low) << "a shotgun thumps harder than a pistol";
    EXPECT_TRUE(same(asked[2], table.Hurt_Rumble));
    EXPECT_TRUE(same(asked[3], table.Explosion_Rumble));
    EXPECT_TRUE(Phone_Vibrations.empty()) << "with a pad in the hands the phone's vibration is not asked for";

    vq::PadRumble::ClearRequests();
    USER_SAVE_DATA_Script::i().Option_Vibration = false;
    fight();
    EXPECT_TRUE(vq::PadRumble::requests().empty()) << "vibration off";

    USER_SAVE_DATA_Script::i().Option_Vibration = true;
    vq::Input::SetDeviceInUse(vq::InputDevice::Touch);
    fight();
    EXPECT_TRUE(vq::PadRumble::requests().empty()) << "no pad in use";
    // The list was not cleared since the start, so these three entries also prove that neither
    // earlier fight reached the phone. The hurt asks the phone for nothing, hence three and not
    // four.
    EXPECT_EQ(Phone_Vibrations, (std::vector<std::int64_t>{150, 150, 200})) << "the phone vibrates as before: two shots, a blast";
}

TEST(WeaponFeelTable, EveryClassKicksAndRumblesAndABrokenFileFeelsAsNothing) {
    const WEAPON_FEEL_TABLE& shipped = WEAPON_FEEL_TABLE::Shared();
    // This covers every class only while the enumerators run without gaps and KNIFE stays last.
    for (int type = 0; type <= static_cast<int>(WEAPON_TYPE::KNIFE); ++type) {
        const WEAPON_FEEL& feel = shipped.Of(static_cast<WEAPON_TYPE>(type));
        // A kick may point down as well as up, so the pitch is checked against zero and its size
        // is compared with the limit. A limit below one kick would cut the very first shot short.
        EXPECT_NE(feel.Kick.Pitch, 0) << type;
        EXPECT_GE(feel.Kick.Climb_Max, std::fabs(feel.Kick.Pitch)) << type;
        // With no recovery speed the view would stay kicked.
        EXPECT_GT(feel.Kick.Recover_Per_Second, 0) << type;
        EXPECT_GT(feel.Rumble.Milliseconds, 0) << type;
    }
    EXPECT_GT(shipped.Explosion_Rumble.Low, shipped.Of(WEAPON_TYPE::HAND_GUN).Rumble.Low);

    // JSON cut off in the middle must still yield a usable table in which everything is zero, so a
    // bad file costs the feel and not the game.
    const WEAPON_FEEL_TABLE broken = WEAPON_FEEL_TABLE::Parse("{\"classes\": ");
    EXPECT_EQ(broken.Of(WEAPON_TYPE::RIFLE).Kick.Pitch, 0);
    EXPECT_EQ(broken.Hurt_Rumble.Milliseconds, 0);
    // Faults are handled field by field: the text Pitch and the Climb_Max of 99 each fall to 0
    // while their neighbours survive.
    const WEAPON_FEEL_TABLE partly = WEAPON_FEEL_TABLE::Parse(
        R"({"classes": {"RIFLE": {"Kick": {"Pitch": "up", "Yaw": 0.5, "Climb_Max": 99}, "Rumble": {"Low": 0.5, "Milliseconds": 40}}}})");
    const WEAPON_FEEL& rifle = partly.Of(WEAPON_TYPE::RIFLE);
    EXPECT_EQ(rifle.Kick.Pitch, 0) << "a figure that is no number is taken as 0";
    EXPECT_EQ(rifle.Kick.Climb_Max, 0) << "and so is one out of its range";
    EXPECT_FLOAT_EQ(rifle.Kick.Yaw, 0.5f) << "the rest is kept";
    EXPECT_FLOAT_EQ(rifle.Rumble.Low, 0.5f);
    EXPECT_EQ(rifle.Rumble.Milliseconds, 40);
    EXPECT_EQ(partly.Of(WEAPON_TYPE::SHOTGUN).Rumble.Milliseconds, 0) << "a class left out does not rumble";
}

}  // namespace
