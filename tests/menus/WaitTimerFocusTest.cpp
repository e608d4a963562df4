/*
 * Runs the menu's two hour-long waits through the same steps to check what leaving the game and
 * coming back does to them. Each test starts a wait, takes the focus away, changes the clock or
 * the saved end, and runs a frame to show that the timer has not noticed. Giving the focus back
 * must then make it read both again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/DateTime.h"
#include "data/REAL_TIME_Script.h"
#include "menus/AD_FREE_TIME_Script.h"
#include "menus/LUCKY_DRAW_TIME_Script.h"
#include "menus/MenuFixture.h"
#include "platform/engine/Application.h"

namespace {

// The menu's two waiting timers, seen the same way: start a wait, and read what is left.
struct Wait_Timer {
    const char* name;
    const char* key;  // the base key its times are saved under
    // The three functions look up the timer's singleton when called, so the table can be built
    // before any fixture has run.
    std::function<void()> reset;
    std::function<bool()> complete;
    std::function<TimeSpan()> left;
};

const Wait_Timer Timers[] = {
    {"free lucky draw", "VQ_AD_Lucky_Draw_Date", [] { LUCKY_DRAW_TIME_Script::i().AD_Lucky_Draw_Time_Reset(); },
     [] { return LUCKY_DRAW_TIME_Script::i().AD_Lucky_Draw_Time_Complete; },
     [] { return TimeSpan{LUCKY_DRAW_TIME_Script::i().AD_Lucky_Draw_Remain_Date_View.Ticks}; }},
    {"free gold rest", "AD_Free_Gold_Date", [] { AD_FREE_TIME_Script::i().AD_Free_Gold_Time_Reset(); },
     [] { return AD_FREE_TIME_Script::i().AD_Free_Gold_Time_Complete; },
     [] { return TimeSpan{AD_FREE_TIME_Script::i().AD_Free_Gold_Remain_Date_View.Ticks}; }},
};

class WaitTimerFocus : public MenuFixture {
protected:
    void TearDown() override {
        // The focus state belongs to the whole application, so it is reset here for a test that
        // ends while away not to pass it on.
        vq::Application::Reset();
        MenuFixture::TearDown();
    }

    /// Starts the hour's wait and checks that it runs.
    static void Start_Wait(const Wait_Timer& timer) {
        timer.reset();
        Frames(1);
        ASSERT_FALSE(timer.complete());
        // Just under an hour, since a frame has already passed. A failed ASSERT_ leaves only this
        // helper, and the calling test goes on.
        ASSERT_GT(timer.left().TotalMinutes(), 59.0);
    }

    static void Focus(bool focused) {
        // A pushed focus change is acted on in the frame that follows.
        vq::Application::PushFocus(focused);
        Frames(1);
    }
};

TEST_F(WaitTimerFocus, AClockSetForwardWhileAwayIsCorrectedWhenTheGameComesBack) {
    for (const Wait_Timer& timer : Timers) {
        SCOPED_TRACE(timer.name);
        Start_Wait(timer);
        Focus(false);
        // 7200 seconds are two hours, well past the end of the one-hour wait, so a timer that
        // believes the clock is complete at once.
        vq::settings::Set("os.clock_offset_seconds", "7200");
        Frames(1);
        EXPECT_TRUE(timer.complete()) << "away, the timer still trusts the correction it read at the start";
        Focus(true);
        EXPECT_FALSE(timer.complete()) << "two hours on the clock, seconds in reality";
        EXPECT_GT(timer.left().TotalMinutes(), 59.0);
        EXPECT_LE(timer.left().TotalMinutes(), 60.0);
        // Puts the clock right again before the next timer in the table starts its own wait.
        vq::settings::Set("os.clock_offset_seconds", "0");
    }
}

TEST_F(WaitTimerFocus, ASavedEndChangedWhileAwayIsReadWhenTheGameComesBack) {
    for (const Wait_Timer& timer : Timers) {
        SCOPED_TRACE(timer.name);
        Start_Wait(timer);
        Focus(false);
        // Writes an end ten minutes away straight into the save, past the running timer. It goes
        // on showing over 59 minutes until the focus returns, then just under ten.
        REAL_TIME_Script::i().Target_Time_Save(timer.key, *DateTime::Now().AddSeconds(10 * 60));
        Frames(1);
        EXPECT_GT(timer.left().TotalMinutes(), 59.0) << "not read again while away";
        Focus(true);
        EXPECT_GT(timer.left().TotalMinutes(), 9.0);
        // The wall clock counts in ticks, the boot clock in milliseconds: a second's slack.
        EXPECT_LE(timer.left().TotalSeconds(), 10 * 60 + 1.0);
    }
}

}  // namespace
