#pragma once
// The hourly free lucky draw's timer: persisted, and measured so that setting the device clock
// forward does not end the wait early.
#include <string>

#include "data/DateTime.h"
#include "platform/scene/Component.h"

class LUCKY_DRAW_TIME_Script : public vq::Component {
public:
    static constexpr double Editor_Wait_Seconds = 20;

    static LUCKY_DRAW_TIME_Script& i();

    void Update() override { AD_Lucky_Draw_Time_Operation(); }
    /// Back in front: the saved times are read again, correcting a clock change made meanwhile.
    void OnApplicationFocus(bool focused) override {
        if (focused) AD_Lucky_Draw_Time_Load();
    }

    void Lucky_Draw_Script_Start();
    void AD_Lucky_Draw_Time_Load();
    void AD_Lucky_Draw_Time_Operation();
    void AD_Lucky_Draw_Time_Reset();

    DateTime AD_Lucky_Draw_Remain_Date_View;
    bool AD_Lucky_Draw_Time_Complete = false;

private:
    int LUCKY_DRAW_MINUTES = 60;
    std::string AD_Lucky_Draw_Date_Key = "VQ_AD_Lucky_Draw_Date";
    DateTime AD_Lucky_Draw_Start_Date;
    DateTime AD_Lucky_Draw_Target_Date;
    TimeSpan AD_Lucky_Draw_Range;
};
