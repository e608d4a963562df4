/*
 * Adds up foreground time and, when the calendar day has moved on, logs one event for the counted
 * total and starts again from zero. App_Play_Time_Init loads the saved count and arms the
 * component; without it, nothing is counted or saved. The day check runs once when analytics
 * becomes available and then after every 120 counted seconds, each time followed by a save.
 * Check_Date is the stored form of the counted day and Check_DateTime the form used for comparing.
 */
#include "services/analytics/APP_PLAY_TIME_Script.h"

#include "data/SAVE_Script.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/engine/Application.h"
#include "platform/scene/SingleComponent.h"
#include "services/analytics/FIREBASE_SDK_Script.h"

namespace {

constexpr float kSecondsPerMinute = 60;
constexpr float kCheckSeconds = 120;

struct CIVIL_DATE {
    long long Year;
    unsigned Month;
    unsigned Day;
};

// The calendar date of a day number counted from 1 January of year 1.
CIVIL_DATE Civil_Date(std::int64_t Day_Number) {
    long long z = Day_Number - 719162 + 719468;  // to days since 1970-01-01, then since 0000-03-01
    // An era is 400 years or 146097 days. The shift for negative values makes the division round
    // down rather than toward zero.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Years start in March here, which puts the leap day last; mp 0 is March and mp 10 is January.
    // Day number 719162 gives z 719468, era 4, doe 135080, yoe 369, doy 306 and mp 10, which is 1
    // January 1970.
    const long long mp = (5 * doy + 2) / 153;
    const auto day = static_cast<unsigned>(doy - (153 * mp + 2) / 5 + 1);
    const auto month = static_cast<unsigned>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the March-based year that began before them, hence the added
    // 1.
    return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

}  // namespace

APP_PLAY_TIME_Script& APP_PLAY_TIME_Script::i() { return vq::SingleComponent<APP_PLAY_TIME_Script>("APP_PLAY_TIME_Script"); }

void APP_PLAY_TIME_Script::App_Play_Time_Init() {
    Save_Time = 0;
    Operation_Check = true;
    First_Day_Check = false;
    Focus_Check = vq::Application::focused();
    Date_Load();
    // A stored date that cannot be read counts as now, so the loaded minutes carry on as today's.
    Check_DateTime = DateTime::FromBinary(Check_Date).value_or(DateTime::Now());
    vq::log::Info("APP_PLAY_TIME_Script: started, " + std::to_string(static_cast<int>(Today_Minute)) + " minutes counted today");
}

void APP_PLAY_TIME_Script::OnDestroy() {
    // Before the init the fields are still zero, and saving them would overwrite the stored count.
    if (Operation_Check) Date_Save();
}

void APP_PLAY_TIME_Script::OnApplicationFocus(bool focus) {
    Focus_Check = focus;
    if (!focus && Operation_Check) Date_Save();
}

void APP_PLAY_TIME_Script::App_Play_Time_Operation() {
    if (!Operation_Check) return;
    if (Focus_Check) Count_Frame(vq::Time::unscaledDeltaTime());
    if (!First_Day_Check && FIREBASE_SDK_Script::i().Event_Available_Check()) {
        First_Day_Check = true;
        Day_Check_Operation();
        Date_Save();
    }
}

void APP_PLAY_TIME_Script::Count_Frame(float Frame_Time) {
    Today_Second += Frame_Time;
    if (Today_Second >= kSecondsPerMinute) {
        // Subtracting keeps the remainder: 60.5 seconds become one minute and 0.5 seconds.
        Today_Second -= kSecondsPerMinute;
        Today_Minute += 1;
    }
    Save_Time += Frame_Time;
    if (Save_Time >= kCheckSeconds) {
        Save_Time -= kCheckSeconds;
        Day_Check_Operation();
        Date_Save();
    }
}

void APP_PLAY_TIME_Script::Day_Check_Operation() {
    const DateTime now = DateTime::Now();
    const CIVIL_DATE counted = Civil_Date(Check_DateTime.DayNumber());
    const CIVIL_DATE today = Civil_Date(now.DayNumber());
    // Leaves only if no part of today's date is above the counted one. From 31 January to 1
    // February the month rises from 1 to 2, so the day is closed although 31 is above 1.
    if (counted.Year >= today.Year && counted.Month >= today.Month && counted.Day >= today.Day) return;
    const char* event = Play_Time_Event(Today_Minute);
    vq::log::Info(std::string("APP_PLAY_TIME_Script: the last day of play counted ") + std::to_string(static_cast<int>(Today_Minute)) +
                  " minutes: " + event);
    FIREBASE_SDK_Script::i().Firebase_LogEvent(event);
    // Date and count change together; both callers save right afterwards.
    Check_DateTime = now;
    Check_Date = now.ToBinary();
    Today_Second = 0;
    Today_Minute = 0;
}

const char* APP_PLAY_TIME_Script::Play_Time_Event(float Minutes) {
    // The limits are inclusive: 10 minutes is still the first class, 11 the second.
    if (Minutes <= 10) return "PlayTime_10_Under";
    if (Minutes <= 20) return "PlayTime_20_Under";
    if (Minutes <= 30) return "PlayTime_30_Under";
    if (Minutes <= 60) return "PlayTime_60_Under";
    return "PlayTime_60_Over";
}

void APP_PLAY_TIME_Script::Date_Load() {
    if (SAVE_Script::LoadData_Get_Bool("App_PlayTime_Date")) {
        Check_Date = SAVE_Script::LoadData_Get_Long("Check_Date");
        Today_Second = SAVE_Script::LoadData_Get_Float("Today_Second");
        Today_Minute = SAVE_Script::LoadData_Get_Float("Today_Minute");
        return;
    }
    // The flag tells a first run from a stored zero; a first run begins with today and so has no
    // earlier day to report.
    SAVE_Script::SaveData("App_PlayTime_Date", true);
    Check_Date = DateTime::Now().ToBinary();
    Today_Second = 0;
    Today_Minute = 0;
    Date_Save();
}

void APP_PLAY_TIME_Script::Date_Save() {
    SAVE_Script::SaveData("Check_Date", Check_Date);
    SAVE_Script::SaveData("Today_Second", Today_Second);
    SAVE_Script::SaveData("Today_Minute", Today_Minute);
    SAVE_Script::SaveData_Record();
}
