/*
 * Runs persisted waits: Time_Start saves both ends under a key, Time_Load reads them back with the
 * clock correction, and Time_Complete compares them without touching storage.
 */
#include "menus/MENU_WAIT_TIMER.h"

#include "data/REAL_TIME_Script.h"
#include "platform/core/Log.h"

void MENU_WAIT_TIMER::Time_Load(const std::string& Key, DateTime& Start_Date, DateTime& Target_Date, TimeSpan& Range) {
    REAL_TIME_Script& clock = REAL_TIME_Script::i();
    Start_Date = clock.Start_Time_Load(Key);
    Target_Date = clock.Target_Time_Load(Key);
    Range = clock.Start_Range_TimeSpan(Key);
}

// With the target at 12:00, the device clock at 11:50 and a Range of 4 minutes, 6 minutes are
// left, kept as the ticks of a DateTime. Reaching the target exactly counts as over, and
// Remain_Date_View is then not written.
bool MENU_WAIT_TIMER::Time_Complete(const DateTime& Target_Date, const TimeSpan& Range, DateTime& Remain_Date_View) {
    const DateTime corrected = DateTime::Now() + Range;
    if (Target_Date > corrected) {
        Remain_Date_View = DateTime{(Target_Date - corrected).Ticks};
        return false;
    }
    return true;
}

void MENU_WAIT_TIMER::Time_Start(const std::string& Key, double Wait_Seconds) {
    const DateTime now = DateTime::Now();
    // The end is worked out before either save, so a failure leaves the stored wait untouched.
    const std::optional<DateTime> target = now.AddSeconds(Wait_Seconds);
    if (!target) {
        vq::log::Error("MENU_WAIT_TIMER: the device clock is out of range, " + Key + " does not start");
        return;
    }
    REAL_TIME_Script& clock = REAL_TIME_Script::i();
    clock.Start_Time_Save(Key, now);
    clock.Target_Time_Save(Key, *target);
}
