/*
 * Covers how pushed keyboard, touch, pad and script events turn into what a frame can read. Pushes
 * are collected and take effect at the next BeginFrame, which also ages the state: a down or up
 * edge lasts one frame, while held keys and axis values carry on. Tests therefore alternate pushes
 * with BeginFrame and read in between. ScriptedInput parses text into timed events, and its Feed
 * has to come before the BeginFrame of the frame it names.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"

using namespace vq;

namespace {

// Input state is static, so it is cleared on both sides of a test to keep held keys and pad values
// from reaching the next one.
struct InputTest : ::testing::Test {
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, KeyDownHeldUpAcrossFrames) {
    Input::PushKey(Key::R, true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(Key::R));
    EXPECT_TRUE(Input::GetKey(Key::R));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(Key::R));
    EXPECT_TRUE(Input::GetKey(Key::R));
    Input::PushKey(Key::R, false);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(Key::R));
    EXPECT_FALSE(Input::GetKey(Key::R));
}

TEST_F(InputTest, TouchPhasesFollowTheFinger) {
    Input::PushTouch(3, TouchPhase::Began, {100, 200});
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::PushTouch(3, TouchPhase::Moved, {110, 195});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is the new position minus the last: 110 - 100 = 10 and 195 - 200 = -5.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{10, -5}));
    Input::PushTouch(3, TouchPhase::Ended, {110, 195});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The ended touch is kept for one frame so that its phase can be read, and goes with this
    // call.
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, ScriptFeedsEventsAtTheirFrames) {
    std::string error;
    auto script = ScriptedInput::Parse("# stage clear\n2 press R\n3 touch 1 began 5 6\n", &error);
    ASSERT_TRUE(script) << error;
    for (long f = 0; f < 2; ++f) {
        script->Feed(f);
        Input::BeginFrame();
        EXPECT_FALSE(Input::GetKey(Key::R));
    }
    script->Feed(2);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(Key::R));
    // The single press line covers two frames: down when 2 is fed, up when 3 is fed, where the
    // touch also begins.
    script->Feed(3);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(Key::R));
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, MalformedScriptLinesAreRefusedWithTheFormTheyShouldHave) {
    struct Case {
        const char* line;
        const char* says;
    };
    // Besides wrong words, the cases cover numbers that cannot be held: a frame number of twenty
    // digits, a finger of 1e20, a coordinate of 1e999 that overflows a double. Sticks and triggers
    // have different ranges, so -0.2 is refused for LeftTrigger though it would suit a stick.
    for (const Case& c : {Case{"x key R down", "frame number"}, Case{"99999999999999999999 quit", "frame number"},
                          Case{"1 key Nope down", "key <Name> down|up"}, Case{"1 touch a began 1 2", "touch <finger>"},
                          Case{"1 touch 1e20 began 1 2", "touch <finger>"}, Case{"1 move 1e999 2", "move <x> <y>"},
                          Case{"1 dance", "no such event: 'dance'"}, Case{"1 pad Jump down", "South, East, West, North"},
                          Case{"1 pad South hold", "pad <Button> down|up|press"}, Case{"1 pad South", "pad <Button>"},
                          Case{"1 axis Wobble 0", "LeftX, LeftY, RightX, RightY"}, Case{"1 axis LeftX 1.5", "a stick from -1 to 1"},
                          Case{"1 axis LeftTrigger -0.2", "a trigger from 0 to 1"}, Case{"1 axis RightY nan", "axis <Axis> <value>"},
                          Case{"1 axis LeftX", "axis <Axis> <value>"}, Case{"1 focus", "focus lost|gained"},
                          Case{"1 focus away", "focus lost|gained"}, Case{"1 focus lost now", "focus lost|gained"}}) {
        std::string error;
        // A valid first line puts the bad one second, which shows that lines are counted from 1
        // and that one bad line refuses the whole script.
        EXPECT_FALSE(ScriptedInput::Parse(std::string("0 key R down\n") + c.line, &error)) << c.line;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
        EXPECT_NE(error.find(c.line), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST_F(InputTest, ControlBytesInAScriptAreRefusedByLineAndShownEscaped) {
    using namespace std::string_literals;
    // The s suffix keeps the NUL bytes; a plain literal converted to std::string would be cut at
    // the first one.
    for (const std::string& line : {"1 axis LeftX \0"s, "1 axis LeftX 0\0"s, "1 touch \0 began 1 2"s, "1 move 1 \0"s,
                                    "5\0 quit"s, "\0 quit"s, "1 key R\0 down"s}) {
        std::string error;
        EXPECT_FALSE(ScriptedInput::Parse("0 key R down\n" + line + "\n", &error));
        EXPECT_NE(error.find("input script line 2 is not understood"), std::string::npos) << error;
        EXPECT_NE(error.find("\\x00"), std::string::npos) << error;
        // A raw NUL in the message would cut it short wherever it is handled as a C string.
        EXPECT_EQ(error.find('\0'), std::string::npos) << error;
    }
}

TEST_F(InputTest, PadButtonDownHeldUpAcrossFrames) {
    Input::PushPadButton(0, PadButton::West, true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPadButtonDown(PadButton::West));
    EXPECT_TRUE(Input::GetPadButton(PadButton::West));
    EXPECT_FALSE(Input::GetPadButton(PadButton::East));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetPadButtonDown(PadButton::West));
    EXPECT_TRUE(Input::GetPadButton(PadButton::West));
    Input::PushPadButton(0, PadButton::West, false);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPadButtonUp(PadButton::West));
    EXPECT_FALSE(Input::GetPadButton(PadButton::West));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetPadButtonUp(PadButton::West));

    // Pressed and let go between two frames: still a press.
    Input::PushPadButton(0, PadButton::South, true);
    Input::PushPadButton(0, PadButton::South, false);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPadButtonDown(PadButton::South));
    // Both edges are reported in the same frame, so code that asks only whether the button is held
    // misses such a tap.
    EXPECT_TRUE(Input::GetPadButtonUp(PadButton::South));
    EXPECT_FALSE(Input::GetPadButton(PadButton::South));
}

// The dead zone applies to the stick's length, not to each axis: length m reads as (m - z) / (1 -
// z), capped at 1, with the direction kept. At z it reads 0, halfway from z to 1 it reads 0.5, and
// (1, 1), of length 1.414, is cut to 0.7071 on both axes.
TEST_F(InputTest, SticksHaveADeadZoneAndRiseSmoothlyFromItsEdge) {
    struct Case {
        Vec2 raw;
        Vec2 read;
    };
    const float z = Input::kPadDeadZone;
    for (const Case& c : {Case{{0.1f, -0.1f}, {0, 0}}, Case{{z, 0}, {0, 0}}, Case{{0, -(z + (1 - z) / 2)}, {0, -0.5f}},
                          Case{{1, 0}, {1, 0}}, Case{{0.6f, 0.8f}, {0.6f, 0.8f}}, Case{{-3, 0}, {-1, 0}},
                          Case{{1, 1}, {0.7071f, 0.7071f}}}) {
        // An axis keeps its last value, so both are pushed each time to replace what the previous
        // case left.
        Input::PushPadAxis(0, PadAxis::RightX, c.raw.x);
        Input::PushPadAxis(0, PadAxis::RightY, c.raw.y);
        Input::BeginFrame();
        EXPECT_NEAR(Input::rightStick().x, c.read.x, 1e-4f) << c.raw.x << "," << c.raw.y;
        EXPECT_NEAR(Input::rightStick().y, c.read.y, 1e-4f) << c.raw.x << "," << c.raw.y;
        EXPECT_EQ(Input::leftStick(), (Vec2{})) << "the other stick stays put";
    }
    // NaN compares false with any limit, so a plain range check could let it through; it has to
    // read as centred.
    Input::PushPadAxis(0, PadAxis::LeftX, std::nanf(""));
    Input::BeginFrame();
    EXPECT_EQ(Input::GetPadAxis(PadAxis::LeftX), 0.0f);
}

TEST_F(InputTest, TriggersReadZeroToOneAndAsButtonsPastHalfWay) {
    struct Step {
        float pushed;
        float read;
        bool held, down, up;
    };
    // The steps build on one another, as an edge depends on the previous frame. After 0.9, the
    // push of -0.5 is clamped to 0 and gives the up edge; 4.0 is clamped to 1 and gives a new
    // down.
    for (const Step& s : {Step{0.3f, 0.3f, false, false, false}, Step{0.7f, 0.7f, true, true, false}, Step{0.9f, 0.9f, true, false, false},
                          Step{-0.5f, 0.0f, false, false, true}, Step{4.0f, 1.0f, true, true, false}}) {
        Input::PushPadAxis(0, PadAxis::RightTrigger, s.pushed);
        Input::BeginFrame();
        EXPECT_FLOAT_EQ(Input::GetPadAxis(PadAxis::RightTrigger), s.read) << s.pushed;
        EXPECT_EQ(Input::GetPadButton(PadButton::RightTrigger), s.held) << s.pushed;
        EXPECT_EQ(Input::GetPadButtonDown(PadButton::RightTrigger), s.down) << s.pushed;
        EXPECT_EQ(Input::GetPadButtonUp(PadButton::RightTrigger), s.up) << s.pushed;
        EXPECT_FALSE(Input::GetPadButton(PadButton::LeftTrigger));
    }
    Input::PushPadButton(0, PadButton::LeftTrigger, true);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetPadAxis(PadAxis::LeftTrigger), 1.0f) << "a trigger pushed as a button is pulled fully";
    EXPECT_TRUE(Input::GetPadButtonDown(PadButton::LeftTrigger));
}

TEST_F(InputTest, SeveralPadsReadAsOne) {
    Input::PushPadButton(1, PadButton::North, true);
    Input::PushPadButton(2, PadButton::North, true);
    Input::PushPadAxis(1, PadAxis::LeftX, 0.6f);
    Input::PushPadAxis(2, PadAxis::LeftY, -1.0f);
    Input::PushPadAxis(1, PadAxis::LeftTrigger, 0.8f);
    Input::PushPadAxis(2, PadAxis::LeftTrigger, 0.2f);
    Input::BeginFrame();
    // Pad 2's stick has length 1 against 0.6 for pad 1, so it wins outright; choosing axis by axis
    // would give an x as well. The trigger is decided separately, as the larger of 0.8 and 0.2.
    EXPECT_EQ(Input::leftStick(), (Vec2{0, -1})) << "the stick pushed furthest, both of its axes";
    EXPECT_FLOAT_EQ(Input::GetPadAxis(PadAxis::LeftTrigger), 0.8f);
    Input::PushPadButton(1, PadButton::North, false);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPadButton(PadButton::North)) << "the other pad still holds it";
    EXPECT_FALSE(Input::GetPadButtonUp(PadButton::North));

    // Unplugging a pad lets go of what it held.
    Input::PushPadRemoved(2);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPadButtonUp(PadButton::North));
    EXPECT_FALSE(Input::GetPadButton(PadButton::North));
    // Raw 0.6 reads 0.5 once the dead zone is taken out, which fits a kPadDeadZone of 0.2: (0.6 -
    // 0.2) / (1 - 0.2).
    EXPECT_NEAR(Input::leftStick().x, 0.5f, 1e-5f) << "the remaining pad's stick";
    EXPECT_EQ(Input::leftStick().y, 0.0f);
    EXPECT_FLOAT_EQ(Input::GetPadAxis(PadAxis::LeftTrigger), 0.8f);

    // No BeginFrame follows this push, so the event is still pending when Reset runs.
    Input::PushPadButton(1, PadButton::Back, true);
    Input::Reset();
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetPadButton(PadButton::Back)) << "reset forgets pending pad events";
    EXPECT_EQ(Input::leftStick(), (Vec2{})) << "and the pads";
}

TEST_F(InputTest, BackKeyIsEscapeOrThePadsStartOrBack) {
    // The unary plus turns each lambda into a plain function pointer; without it the three have
    // different types and the list would not compile.
    for (auto push : {+[] { Input::PushKey(Key::Escape, true); }, +[] { Input::PushPadButton(0, PadButton::Start, true); },
                      +[] { Input::PushPadButton(3, PadButton::Back, true); }}) {
        Input::Reset();
        push();
        Input::BeginFrame();
        EXPECT_TRUE(Input::backKeyDown());
        Input::BeginFrame();
        EXPECT_FALSE(Input::backKeyDown()) << "once, as it goes down";
    }
    Input::Reset();
    Input::PushPadButton(0, PadButton::South, true);
    Input::BeginFrame();
    EXPECT_FALSE(Input::backKeyDown());
}

TEST_F(InputTest, ScriptDrivesAPad) {
    std::string error;
    // The press on frame 1 lets South go on frame 2 by itself, while down and axis last until
    // something else changes them.
    auto script = ScriptedInput::Parse("1 pad South press\n1 axis LeftY 1\n2 pad RightTrigger down\n3 axis LeftY 0\n", &error);
    ASSERT_TRUE(script) << error;
    script->Feed(0);
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetPadButton(PadButton::South));
    script->Feed(1);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPadButtonDown(PadButton::South));
    EXPECT_EQ(Input::leftStick(), (Vec2{0, 1}));
    script->Feed(2);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPadButtonUp(PadButton::South));
    EXPECT_TRUE(Input::GetPadButtonDown(PadButton::RightTrigger));
    EXPECT_EQ(Input::leftStick(), (Vec2{0, 1})) << "an axis keeps its value";
    script->Feed(3);
    Input::BeginFrame();
    EXPECT_EQ(Input::leftStick(), (Vec2{}));
    EXPECT_TRUE(Input::GetPadButton(PadButton::RightTrigger));
    // The last line is for frame 3, so at 4 nothing is left to feed.
    EXPECT_TRUE(script->finished(4));
}

}  // namespace
