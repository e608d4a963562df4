#include "data/REAL_TIME_Script.h"

#include <cmath>

#include "data/SAVE_Script.h"
#include "platform/core/Settings.h"
#include "platform/os/JavaClass.h"
#include "SaveFixture.h"

namespace {

// The boot counter under the test's control.
std::int64_t gBootMillis = 1'000'000;

class RealTime : public SaveFixture {
protected:
    // The store has to be open before a time is saved. The lambda reads gBootMillis at each call,
    // so a test moves the counter by assigning to it.
    void SetUp() override {
        SaveFixture::SetUp();
        vq::java::DefineClass("android.os.SystemClock").DefineStaticLong("elapsedRealtime", [] { return gBootMillis; });
        vq::settings::Set("os.clock_offset_seconds", "0");
    }
    // Puts the clock back so that the two-hour shift does not reach tests that run later in the
    // same process.
    void TearDown() override {
        vq::settings::Set("os.clock_offset_seconds", "0");
        SaveFixture::TearDown();
    }
    REAL_TIME_Script& Timer() { return REAL_TIME_Script::i(); }
};

TEST_F(RealTime, NothingStoredMeansNowAndNoCorrection) {
    DateTime before = DateTime::Now();
    DateTime start = Timer().Start_Time_Load("AD_Free_Gold_Date");
    DateTime target = Timer().Target_Time_Load("AD_Free_Gold_Date");
    EXPECT_GE(start, before);
    // Five seconds of slack cover a slow machine, as Now() is read again inside the call.
    EXPECT_LT((start - before).TotalSeconds(), 5.0);
    EXPECT_LT((target - before).TotalSeconds(), 5.0);
    EXPECT_EQ(Timer().Start_Range_TimeSpan("AD_Free_Gold_Date").Ticks, 0);
}

TEST_F(RealTime, ClockSetForwardIsCorrected) {
    Timer().Start_Time_Save("VQ_AD_Lucky_Draw_Date", DateTime::Now());
    gBootMillis += 60'000;                                    // one minute really passes
    vq::settings::Set("os.clock_offset_seconds", "7200");     // the clock is set two hours ahead
    double minutes = Timer().Start_Range_TimeSpan("VQ_AD_Lucky_Draw_Date").TotalMinutes();
    // The counter moved 1 minute and the wall clock 120, so the correction is 1 - 120 = -119
    // minutes. The tolerance of 0.1 is six seconds of real running time.
    EXPECT_NEAR(minutes, -119.0, 0.1);
}

// The counter is now below the stored one, so the time since the start is unknown. Using the
// two-clock difference anyway would give a false correction of two hours or more.
TEST_F(RealTime, AfterARestartTheCorrectionIsZero) {
    Timer().Start_Time_Save("k", DateTime::Now());
    gBootMillis = 10;  // the device restarted: the counter began again
    vq::settings::Set("os.clock_offset_seconds", "7200");
    EXPECT_EQ(Timer().Start_Range_TimeSpan("k").Ticks, 0);
}

TEST_F(RealTime, TargetRoundTripsToTheTick) {
    DateTime target = DateTime::Now() + TimeSpan::FromSeconds(3600);
    Timer().Target_Time_Save("k", target);
    Reopen();
    // Exact equality after a reopen: the stored form may not round the time to seconds or
    // milliseconds.
    EXPECT_EQ(Timer().Target_Time_Load("k"), target);
    // Stored as text holding a negative number: the packed local form.
    EXPECT_LT(SAVE_Script::LoadData_Get_Long("k_Target_Time"), 0);
}

TEST_F(RealTime, OutOfRangeStartIsAWarningNotACrash) {
    SAVE_Script::SaveData("k", std::int64_t{0x3FFF'FFFF'FFFF'FFFF});  // beyond year 9999
    // The stored counter of 1 is below the present one, so this does not look like a restart, and
    // the zero has to come from the unusable date.
    SAVE_Script::SaveData("k_Elapsed_Real_Time", std::int64_t{1});
    EXPECT_EQ(Timer().Start_Range_TimeSpan("k").Ticks, 0);
}

}  // namespace
