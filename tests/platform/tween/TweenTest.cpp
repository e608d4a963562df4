/*
 * Exercises the tween system, which moves an object's position, rotation or scale from one value
 * to another over time. The tests start tweens on a shared singleton, advance it by fixed steps
 * and read the object's transform afterwards. Curves, loops, delays, cancelling, replacement and
 * destroyed targets are covered, along with the split between game time and real time. Since the
 * system, the main world and the clock outlive a test, TearDown resets the three of them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenSystem.h"

using namespace vq;

namespace {

class Tweens : public ::testing::Test {
protected:
    void TearDown() override {
        tweens.Clear();
        World::Main().Clear();
        // One test sets the time scale to zero, which would freeze game time for the tests after
        // it.
        Time::Reset();
    }
    void Run(float seconds, float step = 0.05f) {
        // The small margin absorbs float error in the running sum: 0.5 seconds at 0.05 must give
        // 10 steps, not an eleventh when t lands just under 0.5.
        for (float t = 0; t < seconds - 1e-4f; t += step) tweens.Advance(step, step);
    }
    static void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
        EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
    }
    TweenSystem& tweens = TweenSystem::Instance();
    // Created by the member initializer, so a new panel stands in the main world before a test
    // body starts.
    GameObject* panel = World::Main().CreateObject("Panel");
};

TEST_F(Tweens, EachPropertyIsHalfWayAtHalfTimeOnALinearCurve) {
    struct Case { TweenProperty property; Vec3 from, to, half; };
    const Case cases[] = {
        {TweenProperty::Position, {0, -300, 0}, {0, 0, 0}, {0, -150, 0}},
        {TweenProperty::Scale, {1, 1, 1}, {0.7f, 0.7f, 0.7f}, {0.85f, 0.85f, 0.85f}},
        {TweenProperty::Rotation, {0, 0, 0}, {0, 0, 90}, {0, 0, 45}},
    };
    for (const Case& c : cases) {
        tweens.Start(*panel, c.property, c.from, c.to, 1.0f);
        Run(0.5f);
        ExpectNear(TweenSystem::Read(*panel, c.property), c.half, "half way");
        // Together with the first half this makes 1.1 seconds, past the end, so the value must
        // rest on the target and the tween must be gone.
        Run(0.6f);
        ExpectNear(TweenSystem::Read(*panel, c.property), c.to, "at the end");
        EXPECT_FALSE(tweens.IsRunning(*panel));
    }
}

TEST_F(Tweens, CurvesStartAndEndInPlaceAndShapeTheWayBetween) {
    for (const char* name : {"Linear", "InQuad", "OutQuad", "InOutQuad", "InCubic", "OutCubic", "InOutCubic", "InQuart",
                             "OutQuart", "InOutQuart", "InSine", "OutSine", "InOutSine", "InExpo", "OutExpo", "InOutExpo",
                             "InBack", "OutBack", "InOutBack", "InElastic", "OutElastic", "InOutElastic", "InBounce",
                             "OutBounce", "InOutBounce"}) {
        std::optional<Ease> ease = EaseFromName(name);
        ASSERT_TRUE(ease) << name;
        // Names must survive the round trip, since a curve is looked up by its text and reported
        // by it.
        EXPECT_EQ(EaseName(*ease), name);
        // Compared exactly, not nearly: a curve that ended at 0.9999 would leave an object
        // slightly off its target.
        EXPECT_EQ(Evaluate(*ease, 0), 0.0f) << name;
        EXPECT_EQ(Evaluate(*ease, 1), 1.0f) << name;
    }
    EXPECT_FALSE(EaseFromName("easeOutWobble"));
    // OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75 and InQuad is 0.5 * 0.5 = 0.25. The move over 100
    // units below therefore stands at 75 halfway.
    EXPECT_NEAR(Evaluate(Ease::OutQuad, 0.5f), 0.75f, 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::InQuad, 0.5f), 0.25f, 1e-5f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f) << "overshoots";
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f) << "pulls back first";

    tweens.Move(*panel, {0, 0, 0}, {100, 0, 0}, 1.0f, {.ease = Ease::OutQuad});
    Run(0.5f);
    EXPECT_NEAR(panel->transform().localPosition().x, 75, 1e-2f);
}

TEST_F(Tweens, ACanceledTweenStopsWhereItWas) {
    int id = tweens.Move(*panel, {0, 0, 0}, {100, 0, 0}, 1.0f);
    GameObject* other = World::Main().CreateObject("Other");
    tweens.Scale(*other, {1, 1, 1}, {2, 2, 2}, 1.0f);
    Run(0.5f);
    EXPECT_TRUE(tweens.IsRunning(id));
    // Cancels by object, so Other's tween keeps running. The panel neither jumps to its target nor
    // returns to its start.
    tweens.CancelAll(*panel);
    EXPECT_FALSE(tweens.IsRunning(id));
    EXPECT_FALSE(tweens.IsRunning(*panel));
    Run(1.0f);
    EXPECT_NEAR(panel->transform().localPosition().x, 50, 1e-3f);
    EXPECT_NEAR(other->transform().localScale().x, 2, 1e-3f) << "another object's tween ran on";
}

TEST_F(Tweens, LoopsRunBackAndForthOrRestart) {
    struct Case { TweenLoop loop; int loops; float after; float x; bool running; };
    // The loops value counts single runs, so a PingPong of 2 is once there and once back. After
    // 10.25 seconds ten runs are over and the eleventh goes forward again, at 25.
    const Case cases[] = {
        {TweenLoop::PingPong, 2, 1.5f, 50, true},     // on its way back
        {TweenLoop::PingPong, 2, 2.2f, 0, false},     // back at the start, done
        {TweenLoop::PingPong, 3, 3.5f, 100, false},   // an odd number of runs ends at the end
        {TweenLoop::PingPong, -1, 10.25f, 25, true},  // forever
        {TweenLoop::Restart, 3, 1.25f, 25, true},
        {TweenLoop::Restart, 2, 2.5f, 100, false},
    };
    for (const Case& c : cases) {
        int completed = 0;
        tweens.Move(*panel, {0, 0, 0}, {100, 0, 0}, 1.0f, {.loop = c.loop, .loops = c.loops, .onComplete = [&] { ++completed; }});
        Run(c.after);
        std::string what = "loop " + std::to_string(static_cast<int>(c.loop)) + " after " + std::to_string(c.after);
        EXPECT_NEAR(panel->transform().localPosition().x, c.x, 1e-2f) << what;
        EXPECT_EQ(tweens.IsRunning(*panel), c.running) << what;
        // The callback fires once after the last run, not at the end of each loop.
        EXPECT_EQ(completed, c.running ? 0 : 1) << what;
        // The endless case has to be cancelled here: its callback refers to the local completed,
        // and it would carry on into the next case.
        tweens.CancelAll(*panel);
    }
}

TEST_F(Tweens, ADestroyedObjectsTweenIsDroppedWithoutTouchingIt) {
    bool completed = false;
    int id = tweens.Rotate(*panel, {0, 0, 0}, {0, 0, 360}, 1.0f, {.loop = TweenLoop::Restart, .onComplete = [&] { completed = true; }});
    Run(0.25f);
    World::Main().Destroy(panel);
    // The panel is freed by the end of this frame, so the pointer must not be used from here on.
    World::Main().EndFrame(0);
    Run(2.0f);  // under the address sanitizer a touch of the freed object fails here
    EXPECT_FALSE(tweens.IsRunning(id));
    EXPECT_FALSE(completed);
}

TEST_F(Tweens, GameTimeTweensHoldWhilePausedAndRealTimeOnesGoOn) {
    GameObject* spinner = World::Main().CreateObject("Spinner");
    tweens.Move(*panel, {0, 0, 0}, {100, 0, 0}, 1.0f);
    tweens.Rotate(*spinner, {0, 0, 0}, {0, 0, 90}, 1.0f, {.realtime = true});
    Time::SetTimeScale(0);
    for (int i = 0; i < 30; ++i) {
        Time::Advance(1.0f / 60);
        // Receives game time alone, which is zero at this scale. The spinner still covers 30 / 60
        // = 0.5 seconds of real time, half of its 90 degrees.
        tweens.AfterUpdate(Time::deltaTime());
    }
    EXPECT_EQ(panel->transform().localPosition().x, 0);
    EXPECT_NEAR(spinner->transform().localEulerAngles().z, 45, 0.1f);
}

TEST_F(Tweens, DelaysCompletionAndReplacement) {
    std::vector<std::string> told;
    tweens.Move(*panel, {0, 0, 0}, {100, 0, 0}, 1.0f, {.delay = 0.5f, .onComplete = [&] {
        // Runs while the system is advancing its tweens, so starting a new one must not upset that
        // pass. To takes no start value and goes from where the panel is.
        told.push_back("moved");
        // A tween started from a completion callback runs.
        tweens.To(*panel, TweenProperty::Position, {100, 50, 0}, 1.0f, {.onComplete = [&] { told.push_back("raised"); }});
    }});
    // Set after Move to show that a waiting tween writes nothing, not even its start value.
    panel->transform().SetLocalPosition({-7, 0, 0});
    Run(0.45f);
    EXPECT_EQ(panel->transform().localPosition().x, -7) << "left alone during the delay";
    // One second in total: half for the delay, half for the move, so x is at 50.
    Run(0.55f);
    EXPECT_NEAR(panel->transform().localPosition().x, 50, 1e-2f);
    Run(1.5f);
    EXPECT_EQ(told, (std::vector<std::string>{"moved", "raised"}));
    EXPECT_NEAR(panel->transform().localPosition().y, 50, 1e-3f);

    // A second tween of the same property takes over from the first; a zero-length one is immediate.
    tweens.Scale(*panel, {1, 1, 1}, {3, 3, 3}, 1.0f);
    // Had the first tween kept running, both would write the scale and the result could be 3
    // instead of 0.5.
    tweens.Scale(*panel, {1, 1, 1}, {0.5f, 0.5f, 0.5f}, 1.0f);
    Run(1.0f);
    EXPECT_NEAR(panel->transform().localScale().x, 0.5f, 1e-3f);
    bool done = false;
    // With no duration the target is written and the callback called before Scale returns. There
    // is nothing left to track, so the id is 0.
    EXPECT_EQ(tweens.Scale(*panel, {1, 1, 1}, {1, 1, 1}, 0, {.onComplete = [&] { done = true; }}), 0);
    EXPECT_EQ(panel->transform().localScale().x, 1);
    EXPECT_TRUE(done);
    EXPECT_FALSE(tweens.IsRunning(*panel));
}

}  // namespace
