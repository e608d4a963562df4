#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"

using namespace vq;

namespace {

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
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{10, -5}));
    Input::PushTouch(3, TouchPhase::Ended, {110, 195});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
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
    script->Feed(3);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(Key::R));
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, MalformedScriptLinesAreRefused) {
    for (const char* bad : {"x key R down", "1 key Nope down", "1 touch a began 1 2", "1 dance"}) {
        std::string error;
        EXPECT_FALSE(ScriptedInput::Parse(bad, &error)) << bad;
        EXPECT_NE(error.find("line 1"), std::string::npos);
    }
}

}  // namespace
