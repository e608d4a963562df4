/*
 * Keeps a saved count of paid views and a rest timer, leaving the time arithmetic to
 * MENU_WAIT_TIMER. AD_Free_Time_Script_Start loads both, and from then on Update refreshes the
 * completed flag and the remaining time.
 */
#include "menus/AD_FREE_TIME_Script.h"

#include "app/DEFINE_Script.h"
#include "data/SAVE_Script.h"
#include "menus/MENU_WAIT_TIMER.h"
#include "platform/scene/SingleComponent.h"

AD_FREE_TIME_Script& AD_FREE_TIME_Script::i() { return vq::SingleComponent<AD_FREE_TIME_Script>("AD_FREE_TIME_Script"); }

void AD_FREE_TIME_Script::AD_Free_Time_Script_Start() {
    AD_Free_Gold_Time_Load();
    // Needs the dates loaded just before.
    AD_Free_Gold_Time_Operation();
    AD_Free_Data_Load();
}

void AD_FREE_TIME_Script::AD_Free_Gold_Time_Load() {
    MENU_WAIT_TIMER::Time_Load(AD_Free_Gold_Date_Key, AD_Free_Gold_Start_Date, AD_Free_Gold_Target_Date, AD_Free_Gold_Range);
}

void AD_FREE_TIME_Script::AD_Free_Gold_Time_Operation() {
    AD_Free_Gold_Time_Complete = MENU_WAIT_TIMER::Time_Complete(AD_Free_Gold_Target_Date, AD_Free_Gold_Range, AD_Free_Gold_Remain_Date_View);
}

void AD_FREE_TIME_Script::AD_Free_Gold_Time_Reset() {
    // A rest that is still running is not started over.
    if (!AD_Free_Gold_Time_Complete) return;
    const bool device = DEFINE_Script::Define_DEVICE == DEFINE_DEVICE::DEVICE;
    // 60 minutes times 60.0 is 3600 seconds on a device, and 10 seconds elsewhere.
    MENU_WAIT_TIMER::Time_Start(AD_Free_Gold_Date_Key, device ? AD_FREE_GOLD_GET_MINUTES * 60.0 : Editor_Rest_Seconds);
    // Brings the newly started times into the fields.
    AD_Free_Gold_Time_Load();
}

void AD_FREE_TIME_Script::AD_Free_Data_Load() {
    AD_Get_Gold_Count = SAVE_Script::LoadData_Get_Int(Count_Key);
    SAVE_Script::SaveData_Record();
}

void AD_FREE_TIME_Script::AD_Free_Data_Save() {
    SAVE_Script::SaveData(Count_Key, AD_Get_Gold_Count);
    SAVE_Script::SaveData_Record();
}
