/*
 * Steps coroutine routines on components through a hand-driven world and checks how far they got.
 * The test components append a letter to a log as they go, so one string shows which steps ran and
 * in what order. Time moves through Frames, which runs update, late update and end of frame at 0.1
 * seconds a turn.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/World.h"

using namespace vq;

namespace {

class Steps : public Component {
public:
    std::string log;
    Routine Waits() {
        log += "a";
        co_await WaitSeconds(0.5f);
        log += "b";
        co_await NextFrame();
        log += "c";
    }
    Routine Inner() {
        log += "i";
        co_await WaitSeconds(0.1f);
        log += "j";
    }
    Routine Outer() {
        log += "o";
        co_await Inner();
        log += "p";
    }
    Routine StopsItself() {
        log += "s";
        // Called while this routine is itself executing: the code still runs on to the next
        // co_await, and is not resumed from there.
        StopAllRoutines();
        co_await NextFrame();
        log += "never";
    }
};

struct RoutineTest : ::testing::Test {
    void TearDown() override { world.Clear(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Update(0.1f, 0.1f);
            world.LateUpdate();
            world.EndFrame(0.1f);
        }
    }
    Steps* Make() {
        auto* s = world.CreateObject("o")->AddComponent<Steps>();
        return s;
    }
    World world;
};

TEST_F(RoutineTest, FirstStepAtOnceThenWaitsGameSeconds) {
    Steps* s = Make();
    s->StartRoutine(s->Waits());
    EXPECT_EQ(s->log, "a");
    // Four frames make 0.4 of the 0.5 seconds. The fifth completes the wait and logs b, and
    // NextFrame holds c back until the sixth.
    Frames(4);
    EXPECT_EQ(s->log, "a");
    Frames(1);
    EXPECT_EQ(s->log, "ab");
    Frames(1);
    EXPECT_EQ(s->log, "abc");
    EXPECT_EQ(s->runningRoutineCount(), 0);
}

TEST_F(RoutineTest, HidingTheObjectEndsItsRoutines) {
    Steps* s = Make();
    int id = s->StartRoutine(s->Waits());
    s->gameObject().SetActive(false);
    EXPECT_FALSE(s->IsRoutineRunning(id));
    // Showing the object again does not revive the routine, though ten frames would be enough for
    // b and c.
    s->gameObject().SetActive(true);
    Frames(10);
    EXPECT_EQ(s->log, "a");
    // A hidden object cannot start one.
    s->gameObject().SetActive(false);
    EXPECT_EQ(s->StartRoutine(s->Waits()), 0);
}

TEST_F(RoutineTest, AwaitingAnotherRoutineRunsItToItsEnd) {
    Steps* s = Make();
    s->StartRoutine(s->Outer());
    EXPECT_EQ(s->log, "oi");
    // Inner's wait ends in this one frame, and Outer continues within the same frame rather than
    // the next.
    Frames(1);
    EXPECT_EQ(s->log, "oijp");
}

TEST_F(RoutineTest, StopFromInsideItsOwnStep) {
    Steps* s = Make();
    s->StartRoutine(s->StopsItself());
    Frames(3);
    EXPECT_EQ(s->log, "s");
}

TEST_F(RoutineTest, StopOneLeavesTheOthers) {
    Steps* s = Make();
    int first = s->StartRoutine(s->Waits());
    s->StartRoutine(s->Outer());
    s->StopRoutine(first);
    Frames(10);
    EXPECT_EQ(s->log, "aoijp");
}

}  // namespace

namespace {

class Waiter : public Component {
public:
    int flag = 0;
    std::string log;
    Routine UntilFlag() {
        log += "w";
        // The condition is read through this, so the component has to outlive the wait.
        co_await WaitUntil{[this] { return flag == 2; }};
        log += "d";
    }
};

TEST_F(RoutineTest, WaitUntilResumesOnceTheConditionHolds) {
    auto* w = world.CreateObject("w")->AddComponent<Waiter>();
    w->StartRoutine(w->UntilFlag());
    Frames(3);
    EXPECT_EQ(w->log, "w");
    w->flag = 2;
    Frames(1);
    EXPECT_EQ(w->log, "wd");
}

}  // namespace
