#pragma once
// Free gold for advertisements: the views paid in the current cycle of five and the hour's rest
// after a full cycle, both persisted; the rest is measured so that setting the device clock
// forward does not shorten it.
#include <string>

#include "data/DateTime.h"
#include "platform/scene/Component.h"

class AD_FREE_TIME_Script : public vq::Component {
public:
    static constexpr const char* Count_Key = "AD_Get_Gold_Count";
    static constexpr double Editor_Rest_Seconds = 10;

    static AD_FREE_TIME_Script& i();

    void Update() override { AD_Free_Gold_Time_Operation(); }
    /// Back in front: the saved times are read again, correcting a clock change made meanwhile.
    void OnApplicationFocus(bool focused) override {
        if (focused) AD_Free_Gold_Time_Load();
    }

    void AD_Free_Time_Script_Start();
    void AD_Free_Gold_Time_Load();
    void AD_Free_Gold_Time_Operation();
    void AD_Free_Gold_Time_Reset();
    void AD_Free_Data_Load();
    void AD_Free_Data_Save();

    DateTime AD_Free_Gold_Remain_Date_View;
    bool AD_Free_Gold_Time_Complete = false;
    int AD_Get_Gold_Count = 0;

private:
    int AD_FREE_GOLD_GET_MINUTES = 60;
    std::string AD_Free_Gold_Date_Key = "AD_Free_Gold_Date";
    DateTime AD_Free_Gold_Start_Date;
    DateTime AD_Free_Gold_Target_Date;
    TimeSpan AD_Free_Gold_Range;
};
