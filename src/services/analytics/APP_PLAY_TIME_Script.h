#pragma once
// Daily play time: the seconds the game runs in the foreground add up across the runs of one
// calendar day and are kept in the preference store; the first check after the day changed
// reports the last day's total as one of five classes.
#include <cstdint>

#include "data/DateTime.h"
#include "platform/scene/Component.h"

class APP_PLAY_TIME_Script : public vq::Component {
public:
    static APP_PLAY_TIME_Script& i();

    void Update() override { App_Play_Time_Operation(); }
    /// A normal quit keeps the minutes since the last periodic save.
    void OnDestroy() override;
    /// Counting pauses while the game is in the background; going there saves the count, as a
    /// phone may end a game in the background without a quit.
    void OnApplicationFocus(bool focus) override;

    void App_Play_Time_Init();
    /// The counting step, once per frame with the frame's real time.
    void App_Play_Time_Operation();
    void Day_Check_Operation();
    void Date_Load();
    void Date_Save();

    /// The event name for a day of this many minutes.
    static const char* Play_Time_Event(float Minutes);

private:
    /// Steps 1 and 2 of the counting: a foreground frame's time, and the check every two minutes.
    void Count_Frame(float Frame_Time);

    std::int64_t Check_Date = 0;
    float Today_Second = 0;
    float Today_Minute = 0;
    bool Operation_Check = false;
    float Save_Time = 0;
    bool First_Day_Check = false;
    bool Focus_Check = true;  ///< the game is in the foreground
    DateTime Check_DateTime;
};
