// Two-thumb walking and turning, the editor keys, gravity, the jump and the height limit.
#include <gtest/gtest.h>

#include <cmath>

#include "app/DEFINE_Script.h"
#include "platform/components/CharacterController.h"
#include "platform/input/Input.h"
#include "player/DONT_MOVE_BOX_Script.h"
#include "player/PlayerFixture.h"

namespace {

// The tests push raw touches and keys, run frames at 60 a second and read back the body's position
// and angles. The player starts near the origin looking along +z, so walking right raises x and
// walking forward raises z. A finger holds its role from Began until Ended or Canceled, so the
// steps within a test build on each other. Expected distances are the walking speed times the
// frames that ran, which makes the exact frame count matter.
class MovementTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        Start_Player();
    }
    // Each event gets its own frame, so that frame already counts as one of walking or turning.
    void Touch(int finger, vq::TouchPhase phase, vq::Vec2 position) {
        vq::Input::PushTouch(finger, phase, position);
        Frames(1);
    }
    vq::Vec3 Body() const { return Player->transform().position(); }
    float Yaw() const { return Player->transform().eulerAngles().y; }
    // Runs from 0 to 360, so looking up by 60 degrees reads 300.
    float Pitch() const { return Player->transform().eulerAngles().x; }
};

struct ThumbCase {
    float x;
    bool move_thumb;
};

TEST_F(MovementTest, ATouchTakesTheRoleOfItsHalfOfTheScreenUntilLiftedOrTakenAway) {
    // A canceled touch has to free the role just as a lifted one does, or the player would go on
    // walking with no thumb on the screen. The screen is 1280 wide, so 639 is the last column that
    // walks and 640 the first that turns; -1 means no finger holds the role.
    for (vq::TouchPhase gone : {vq::TouchPhase::Ended, vq::TouchPhase::Canceled})
        for (const ThumbCase& c : {ThumbCase{639, true}, ThumbCase{640, false}, ThumbCase{10, true}, ThumbCase{1270, false}}) {
            Touch(1, vq::TouchPhase::Began, {c.x, 300});
            EXPECT_EQ(Player->Touch_Finger_L_ID, c.move_thumb ? 1 : -1) << c.x;
            EXPECT_EQ(Player->Touch_Finger_R_ID, c.move_thumb ? -1 : 1) << c.x;
            Touch(1, gone, {c.x, 300});
            EXPECT_EQ(Player->Touch_Finger_L_ID, -1);
            EXPECT_EQ(Player->Touch_Finger_R_ID, -1);
        }
}

TEST_F(MovementTest, ASecondFingerOnTheMoveHalfIsIgnoredUntilTheFirstLifts) {
    Touch(1, vq::TouchPhase::Began, {200, 300});
    Touch(2, vq::TouchPhase::Began, {300, 300});
    EXPECT_EQ(Player->Touch_Finger_L_ID, 1);
    Touch(2, vq::TouchPhase::Moved, {900, 300});
    EXPECT_EQ(Player->Touch_Finger_R_ID, -1) << "a finger keeps the half it began on";
    Touch(1, vq::TouchPhase::Ended, {200, 300});
    // Finger 2 is still down but was turned away when it began, so the free role goes to the next
    // touch that begins.
    Touch(3, vq::TouchPhase::Began, {250, 300});
    EXPECT_EQ(Player->Touch_Finger_L_ID, 3);
}

TEST_F(MovementTest, OnePixelOfThumbWalksAtFullSpeedAndTheAnchorStops) {
    Touch(1, vq::TouchPhase::Began, {300, 300});
    vq::Vec3 start = Body();
    Touch(1, vq::TouchPhase::Moved, {301, 300});
    // Touch has already run one frame, which makes thirty in all, or half a second of walking.
    // Only the direction from the anchor counts, not the distance.
    Frames(29);
    vq::Vec3 moved = Body() - start;
    EXPECT_NEAR(moved.x, 30 * Player->Control_Move_Speed / 60, 0.05f) << "thirty frames of walking to the right";
    EXPECT_NEAR(moved.z, 0, 0.01f);

    Touch(1, vq::TouchPhase::Moved, {300, 300});
    vq::Vec3 stopped = Body();
    Frames(10);
    EXPECT_NEAR(Distance(Body(), stopped), 0, 1e-3f);

    Touch(1, vq::TouchPhase::Moved, {300, 420});
    vq::Vec3 forward_start = Body();
    Frames(10);
    EXPECT_NEAR(Body().z - forward_start.z, 10 * Player->Control_Move_Speed / 60, 0.05f) << "the screen's up is forward";
}

TEST_F(MovementTest, AFullScreenWidthOfTurnTravelTurnsThreeHundredFiftyDegrees) {
    // The 350 degrees below are 500 times this option, so another saved value would change the
    // result.
    ASSERT_FLOAT_EQ(USER_SAVE_DATA_Script::i().Option_Control, 0.7f);
    Touch(5, vq::TouchPhase::Began, {700, 360});
    float halfway = 0;
    for (int step = 1; step <= 40; ++step) {
        Touch(5, vq::TouchPhase::Moved, {700 + 32.0f * step, 360});
        // A final yaw of 350 could also be a turn of -10, so the middle is checked as well: 20
        // steps of 32 pixels are half the screen, 175 degrees, with room for a turn that lags
        // behind the thumb.
        if (step == 20) halfway = Yaw();
    }
    Frames(40);
    EXPECT_GT(halfway, 100) << "the turn winds the long way round";
    EXPECT_LT(halfway, 200);
    EXPECT_NEAR(Yaw(), 350, 0.5f);
}

TEST_F(MovementTest, ThePitchStopsAtSixtyDegreesHoweverFarTheThumbSlides) {
    Touch(5, vq::TouchPhase::Began, {900, 100});
    // The thumb slides far beyond the 720 pixel screen on purpose, so that only the limit can stop
    // the pitch.
    for (int step = 1; step <= 30; ++step) Touch(5, vq::TouchPhase::Moved, {900, 100 + 100.0f * step});
    Frames(30);
    EXPECT_NEAR(Pitch(), 300, 0.5f) << "looking up";
    Touch(5, vq::TouchPhase::Ended, {900, 3100});
    Touch(6, vq::TouchPhase::Began, {900, 700});
    // A new finger starts from the upper limit and has to cover 120 degrees to reach the lower
    // one, hence the longer steps.
    for (int step = 1; step <= 30; ++step) Touch(6, vq::TouchPhase::Moved, {900, 700 - 150.0f * step});
    Frames(30);
    EXPECT_NEAR(Pitch(), 60, 0.5f) << "looking down";
}

TEST_F(MovementTest, StandingStillStaysOnTheGround) {
    vq::Vec3 start = Body();
    Frames(60);
    EXPECT_TRUE(Player->Char_Controller->isGrounded());
    EXPECT_NEAR(Body().y, start.y, 0.01f);
    // One frame's worth of gravity after sixty frames shows that the fall speed does not build up
    // on the ground; if it did, stepping off a ledge would start at a great speed.
    EXPECT_NEAR(Player->Gravity_Dir_Y, -Player->Gravity / 60, 1e-4f) << "each grounded frame starts the fall again";
}

TEST_F(MovementTest, AJumpIsCappedByTheHeightLimitAndComesDown) {
    float ground = Body().y;
    Player->Jump_Start_Check();
    EXPECT_TRUE(Player->Jump_Check);
    float highest = ground;
    // One second covers the rise, the cap and the landing, which also clears Jump_Check.
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        highest = std::max(highest, Body().y);
    }
    EXPECT_GT(highest, ground + 0.2f);
    // The floor's top is at y = 0, so the height above ground and the world height are the same
    // here.
    EXPECT_LE(highest, PLAYER_Script::Height_Limit + 1e-4f);
    EXPECT_NEAR(Body().y, ground, 0.02f);
    EXPECT_FALSE(Player->Jump_Check);
}

TEST_F(MovementTest, TheEditorKeysWalkAfterTheirFirstFrame) {
    DEFINE_Script::Define_DEVICE = DEFINE_DEVICE::EDITOR;
    vq::Input::PushKey(vq::Key::W, true);
    // The first frame only takes note of the key, so the distance is measured from after it.
    Frames(1);
    vq::Vec3 start = Body();
    Frames(20);
    EXPECT_NEAR(Body().z - start.z, 20 * Player->Control_Move_Speed / 60, 0.05f);
    vq::Input::PushKey(vq::Key::W, false);
    Frames(1);
    EXPECT_EQ(Player->Key_Dir_U, 0);
    vq::Vec3 stopped = Body();
    Frames(10);
    EXPECT_NEAR(Distance(Body(), stopped), 0, 1e-3f);
}

TEST_F(MovementTest, ResettingTheControlsForgetsThumbsKeysAndAPendingJump) {
    Touch(1, vq::TouchPhase::Began, {200, 300});
    Touch(2, vq::TouchPhase::Began, {900, 300});
    // Set directly, without a key or a jump, so that the reset alone can clear them.
    Player->Key_W_Check = true;
    Player->Jump_Check = true;
    Player->Shot_Button_Down_Check = true;
    Player->Player_Control_Reset();
    EXPECT_EQ(Player->Touch_Finger_L_ID, -1);
    EXPECT_EQ(Player->Touch_Finger_R_ID, -1);
    EXPECT_FALSE(Player->Key_W_Check);
    EXPECT_FALSE(Player->Jump_Check);
    EXPECT_TRUE(Player->Shot_Button_Down_Check) << "held fire is not a control";
}

// Where the body is put, and where it must be one frame later.
struct LimitCase {
    float height;
    float after;
};

TEST_F(MovementTest, TheHeightLimitPutsABodyAboveItBackAndIgnoresZombiesBelow) {
    vq::GameObject* body = vq::World::Main().CreateObject("Body");
    body->transform().SetPosition({20, 0, 20});
    Zombie({20, 0.9f, 20}, 9);  // not a surface: the limit measures from the floor below it
    vq::GameObject* box = vq::Templates::Instantiate("3_Player_Prefab/Dont_Move_Box_OJ");
    ASSERT_NE(box, nullptr);
    box->GetComponent<DONT_MOVE_BOX_Script>()->Dont_Move_Box_Init(&body->transform(), 1.38f);
    // The dummy below spans 0 to 1.8. Were it taken for a surface, a body at 3.5 would be held at
    // 1.8 + 1.38 = 3.18 instead of 1.38. At 1.2 the body is under the limit and must not be lifted
    // to it.
    for (const LimitCase& c : {LimitCase{1.5f, 1.38f}, LimitCase{1.2f, 1.2f}, LimitCase{3.5f, 1.38f}}) {
        body->transform().SetPosition({20, c.height, 20});
        Frames(1);
        EXPECT_FLOAT_EQ(body->transform().position().y, c.after) << c.height;
        // Only the height may be corrected; a sideways shift would push the body about.
        EXPECT_FLOAT_EQ(body->transform().position().x, 20);
    }
}

}  // namespace
