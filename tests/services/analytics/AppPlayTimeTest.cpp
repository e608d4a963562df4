/*
 * Checks how play time is counted by day, saved and reported. Tests move the device clock to a
 * chosen date, start the service, feed it frames, and read the result from the saved data and the
 * recorded analytics events. Saved minutes lag behind the running count, because saves come at set
 * moments: every two minutes, on loss of focus, at the end of a run or through Date_Save. Two runs
 * on different dates stand for a change of day, and the report for the old day is sent during the
 * second run.
 */
#include <gtest/gtest.h>

#include "AnalyticsFixture.h"
#include "data/DateTime.h"
#include "platform/core/Time.h"
#include "platform/engine/Application.h"
#include "services/analytics/APP_PLAY_TIME_Script.h"

namespace {

/// Plays this many seconds in frames of `step` seconds.
void Play(double seconds, float step = 1.0f) {
    // The small tolerance keeps rounding in the sum from adding a frame, so 119 seconds are
    // exactly 119 steps of one second.
    for (double played = 0; played < seconds - 1e-6; played += step) {
        vq::Time::Advance(step);
        APP_PLAY_TIME_Script::i().App_Play_Time_Operation();
    }
}

// Days from 1 January of year 1 to this calendar date.
std::int64_t Day_Number(int year, unsigned month, unsigned day) {
    // The year is taken to begin in March, which puts the leap day at its end; January and
    // February therefore belong to the year before.
    const int y = year - (month <= 2 ? 1 : 0);
    const int era = y / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The first constant moves the count to 1 January 1970 and the second to 1 January of year 1.
    // For 15 June 2027 era is 5, yoe 27, doy 106 and doe 9967, which gives 730485 + 9967 - 719468
    // + 719162 = 740146. The first of January of year 1 gives 0.
    return static_cast<std::int64_t>(era) * 146097 + doe - 719468 + 719162;
}

/// Sets the device clock to local noon of this date.
void Clock_At(int year, unsigned month, unsigned day) {
    // The offset is measured against the unshifted clock. With the old offset still in place,
    // Now() would already be moved and the new offset would come out wrong.
    vq::settings::Set("os.clock_offset_seconds", "0");
    // Noon leaves twelve hours on either side, so a slow test does not slip into another day.
    const std::int64_t target = Day_Number(year, month, day) * 86400 * TimeSpan::TicksPerSecond + 12 * 3600 * TimeSpan::TicksPerSecond;
    const double offset = static_cast<double>(target - DateTime::Now().Ticks) / TimeSpan::TicksPerSecond;
    vq::settings::Set("os.clock_offset_seconds", std::to_string(offset));
}

// Reads the last save, not the running count, so it can be behind what has been played.
float Saved_Minutes() { return SAVE_Script::LoadData_Get_Float("Today_Minute"); }

}  // namespace

class AppPlayTime : public AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        Clock_At(2027, 6, 15);
    }

    /// One start of the game: the service is made and started.
    APP_PLAY_TIME_Script& Start_Run() {
        // After End_Run this makes a new service object, which has to pick up the day from the
        // saved data.
        APP_PLAY_TIME_Script& time = APP_PLAY_TIME_Script::i();
        time.App_Play_Time_Init();
        return time;
    }

    /// The game quits; its service object goes away.
    void End_Run() {
        vq::World::Main().Destroy(&APP_PLAY_TIME_Script::i().gameObject());
        // The frame carries out the destruction, so the next Start_Run does not meet the old
        // object.
        Frames(1);
    }

    std::vector<std::string> Play_Time_Events() const {
        std::vector<std::string> found;
        for (const std::string& name : analytics->EventNames())
            if (name.starts_with("VQ_PlayTime_")) found.push_back(name);
        return found;
    }
};

TEST_F(AppPlayTime, TheFirstRunWritesAFreshRecord) {
    const DateTime before = DateTime::Now();
    Start_Run();
    EXPECT_TRUE(SAVE_Script::LoadData_Get_Bool("App_PlayTime_Date"));
    std::optional<DateTime> saved = DateTime::FromBinary(SAVE_Script::LoadData_Get_Long("Check_Date"));
    ASSERT_TRUE(saved);
    // Some real time passes between reading the clock and saving, hence the five seconds of slack.
    EXPECT_LE(std::abs((*saved - before).TotalSeconds()), 5.0);
    EXPECT_EQ(SAVE_Script::LoadData_Get_Float("Today_Second"), 0.0f);
    EXPECT_EQ(Saved_Minutes(), 0.0f);
}

TEST_F(AppPlayTime, SecondsCarryIntoMinutes) {
    APP_PLAY_TIME_Script& time = Start_Run();
    // 59.9 + 0.2 = 60.1 seconds, which must become one whole minute with 0.1 seconds carried over,
    // not lost.
    vq::Time::Advance(59.9f);
    time.App_Play_Time_Operation();
    vq::Time::Advance(0.2f);
    time.App_Play_Time_Operation();
    time.Date_Save();
    EXPECT_EQ(Saved_Minutes(), 1.0f);
    EXPECT_NEAR(SAVE_Script::LoadData_Get_Float("Today_Second"), 0.1f, 1e-3);
}

TEST_F(AppPlayTime, RunsOfOneDayAddUp) {
    for (int run = 0; run < 3; ++run) {
        Start_Run();
        Play(5 * 60);
        End_Run();
    }
    // Regular saves fall at two and four minutes, so the fifth minute of each run survives only if
    // the end of the run saves too; without that the sum would be 12.
    EXPECT_EQ(Saved_Minutes(), 15.0f);
    EXPECT_TRUE(Play_Time_Events().empty()) << "the day has not changed";
}

TEST_F(AppPlayTime, OnlyTimeInTheForegroundCounts) {
    // Focus is shared by the whole process, so it is reset before and after the test to keep other
    // tests unaffected.
    vq::Application::Reset();
    APP_PLAY_TIME_Script& time = Start_Run();
    Frames(90, 1.0f);
    vq::Application::PushFocus(false);
    Frames(9 * 60, 1.0f);
    // Ninety seconds are one minute and 30 seconds. The two-minute save is not due yet, so this
    // minute can only come from the save on losing focus.
    EXPECT_EQ(Saved_Minutes(), 1.0f) << "going to the background saves what was counted, and the background adds nothing";
    vq::Application::PushFocus(true);
    Frames(30, 1.0f);
    time.Date_Save();
    // The 30 seconds kept from before and the 30 after the focus returns make the second minute,
    // with nothing left over.
    EXPECT_EQ(Saved_Minutes(), 2.0f);
    EXPECT_EQ(SAVE_Script::LoadData_Get_Float("Today_Second"), 0.0f);
    vq::Application::Reset();
}

TEST_F(AppPlayTime, ARunStartedInTheBackgroundCountsFromTheFocus) {
    vq::Application::Reset();
    vq::Application::PushFocus(false);
    // Lets the loss of focus arrive before the service exists, so the service has to ask for the
    // current state and cannot wait for a change.
    Frames(1);
    APP_PLAY_TIME_Script& time = Start_Run();
    Frames(5 * 60, 1.0f);
    vq::Application::PushFocus(true);
    Frames(60, 1.0f);
    time.Date_Save();
    EXPECT_EQ(Saved_Minutes(), 1.0f);
    vq::Application::Reset();
}

TEST_F(AppPlayTime, PlayIsSavedEveryTwoMinutes) {
    Start_Run();
    Play(119);
    EXPECT_EQ(Saved_Minutes(), 0.0f);
    Play(1);
    EXPECT_EQ(Saved_Minutes(), 2.0f);
}

TEST_F(AppPlayTime, TheNextDayReportsTheLastDaysClassAndStartsAgain) {
    Start_Analytics();
    Start_Run();
    Play(25 * 60);
    End_Run();
    EXPECT_TRUE(Play_Time_Events().empty());

    Clock_At(2027, 6, 16);
    Start_Run();
    // One second is enough: with analytics ready, the first counted frame already compares the
    // dates.
    Play(1);
    // Twenty-five minutes are over 20 and not over 30, so the day falls in the class "30_Under".
    EXPECT_EQ(Play_Time_Events(), std::vector<std::string>{"VQ_PlayTime_30_Under"});
    EXPECT_EQ(Saved_Minutes(), 0.0f);
    EXPECT_EQ(SAVE_Script::LoadData_Get_Float("Today_Second"), 0.0f);
    std::optional<DateTime> saved = DateTime::FromBinary(SAVE_Script::LoadData_Get_Long("Check_Date"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->DayNumber(), DateTime::Now().DayNumber()) << "the new day is the one counted";

    Play(10 * 60);
    EXPECT_EQ(Play_Time_Events().size(), 1u) << "one report per day";
}

TEST_F(AppPlayTime, TheClassesOfADay) {
    struct Case {
        float minutes;
        const char* event;
    };
    // Upper limits belong to the lower class: 10 is still "10_Under" and 11 is the first tested
    // value of "20_Under". Everything over 60 shares one class.
    const Case cases[] = {
        {0, "PlayTime_10_Under"},  {10.0f, "PlayTime_10_Under"}, {11, "PlayTime_20_Under"}, {20, "PlayTime_20_Under"},
        {21, "PlayTime_30_Under"}, {30, "PlayTime_30_Under"},    {31, "PlayTime_60_Under"}, {60, "PlayTime_60_Under"},
        {61, "PlayTime_60_Over"},  {1000, "PlayTime_60_Over"},
    };
    for (const Case& c : cases) EXPECT_STREQ(APP_PLAY_TIME_Script::Play_Time_Event(c.minutes), c.event) << c.minutes;
}

TEST_F(AppPlayTime, AnHourAndAMinuteIsReportedAsOverAnHour) {
    Start_Analytics();
    Start_Run();
    // Steps of two seconds halve the work and still add up to exactly 3660 seconds, or 61 minutes.
    Play(61 * 60, 2.0f);
    End_Run();
    // Forty days later there is still one report, for the last day played; the days between send
    // nothing.
    Clock_At(2027, 7, 25);
    Start_Run();
    Play(1);
    EXPECT_EQ(Play_Time_Events(), std::vector<std::string>{"VQ_PlayTime_60_Over"});
}

TEST_F(AppPlayTime, ADayIsNewWhenItsYearMonthOrDayIsGreater) {
    // Index 0 is the date of the first run and index 1 that of the second.
    struct Case {
        const char* name;
        int year[2];
        unsigned month[2];
        unsigned day[2];
        bool newDay;
    };
    // Year, month and day are compared one by one, and one greater part is enough. So 30 June to 1
    // July is new by its month, and 30 June back to 31 May is new by its day.
    const Case cases[] = {
        {"the next day", {2027, 2027}, {6, 6}, {15, 16}, true},
        {"the next month, a smaller day", {2027, 2027}, {6, 7}, {30, 1}, true},
        {"the next year", {2027, 2028}, {12, 1}, {31, 1}, true},
        {"the same day", {2027, 2027}, {6, 6}, {15, 15}, false},
        {"a clock set back a day", {2027, 2027}, {6, 6}, {15, 14}, false},
        {"a clock set back a year", {2027, 2026}, {6, 6}, {15, 15}, false},
        {"a clock set back a month to a greater day", {2027, 2027}, {6, 5}, {30, 31}, true},
    };
    Start_Analytics();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The service of the previous case is already gone and cannot write its record back after
        // the delete.
        SAVE_Script::SaveData_Delete();
        Clock_At(c.year[0], c.month[0], c.day[0]);
        Start_Run();
        Play(3 * 60);
        End_Run();
        // The client keeps the events of all cases, so only the difference belongs to this one.
        const std::size_t before = Play_Time_Events().size();
        Clock_At(c.year[1], c.month[1], c.day[1]);
        Start_Run();
        Play(2 * 60);
        End_Run();
        EXPECT_EQ(Play_Time_Events().size() - before, c.newDay ? 1u : 0u);
        // The check on the first second clears the count, leaving 119 of the 120 seconds, which is
        // one whole minute. On the same day 3 + 2 = 5 minutes add up.
        EXPECT_EQ(Saved_Minutes(), c.newDay ? 1.0f : 5.0f) << "a new day counts from the check";
    }
}

TEST_F(AppPlayTime, WithoutAnalyticsTheDayStillRollsOver) {
    vq::settings::Set("net.offline", "true");
    Start_Analytics();
    Start_Run();
    Play(7 * 60);
    End_Run();
    Clock_At(2027, 6, 16);
    Start_Run();
    Play(2 * 60);
    EXPECT_TRUE(Play_Time_Events().empty());
    // A rollover on the first second, as with analytics ready, would have left 119 seconds and a
    // saved minute here.
    EXPECT_EQ(Saved_Minutes(), 0.0f) << "the check two minutes in rolled the day over";
}

TEST_F(AppPlayTime, ADamagedRecordDoesNotStopCounting) {
    // The flag says that a record exists, so the service has to read the two unreadable values
    // instead of writing a fresh record.
    SAVE_Script::SaveData("App_PlayTime_Date", true);
    SAVE_Script::SaveData("Check_Date", std::string("not a date"));
    SAVE_Script::SaveData("Today_Minute", std::string("many"));
    SAVE_Script::SaveData_Record();
    Start_Analytics();
    APP_PLAY_TIME_Script& time = Start_Run();
    Play(3 * 60);
    EXPECT_EQ(Play_Time_Events().size(), 1u) << "a record from no known day ends at the first check";
    time.Date_Save();
    // The first check ends the damaged day after one second; the other 179 seconds make two whole
    // minutes.
    EXPECT_EQ(Saved_Minutes(), 2.0f);
}
