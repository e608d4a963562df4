#pragma once
// The steps the menu's waiting timers (free gold, free lucky draw) share: load the persisted
// start and end, tell whether the wait is over on the corrected clock, and start a new wait.
#include <string>

#include "data/DateTime.h"

class MENU_WAIT_TIMER {
public:
    static void Time_Load(const std::string& Key, DateTime& Start_Date, DateTime& Target_Date, TimeSpan& Range);
    /// True when the wait is over; otherwise the time left goes to Remain_Date_View.
    static bool Time_Complete(const DateTime& Target_Date, const TimeSpan& Range, DateTime& Remain_Date_View);
    /// Saves now as the start and now + Wait_Seconds as the end.
    static void Time_Start(const std::string& Key, double Wait_Seconds);
};
