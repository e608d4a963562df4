/*
 * Keeps the free draw's wait through MENU_WAIT_TIMER: loading fills the dates, and the operation
 * run each frame derives the completion flag and remaining time from them.
 */
#include "menus/LUCKY_DRAW_TIME_Script.h"

#include "app/DEFINE_Script.h"
#include "menus/MENU_WAIT_TIMER.h"
#include "platform/scene/SingleComponent.h"

LUCKY_DRAW_TIME_Script& LUCKY_DRAW_TIME_Script::i() { return vq::SingleComponent<LUCKY_DRAW_TIME_Script>("LUCKY_DRAW_TIME_Script"); }

void LUCKY_DRAW_TIME_Script::Lucky_Draw_Script_Start() {
    AD_Lucky_Draw_Time_Load();
    AD_Lucky_Draw_Time_Operation();
}

void LUCKY_DRAW_TIME_Script::AD_Lucky_Draw_Time_Load() {
    MENU_WAIT_TIMER::Time_Load(AD_Lucky_Draw_Date_Key, AD_Lucky_Draw_Start_Date, AD_Lucky_Draw_Target_Date, AD_Lucky_Draw_Range);
}

void LUCKY_DRAW_TIME_Script::AD_Lucky_Draw_Time_Operation() {
    AD_Lucky_Draw_Time_Complete = MENU_WAIT_TIMER::Time_Complete(AD_Lucky_Draw_Target_Date, AD_Lucky_Draw_Range, AD_Lucky_Draw_Remain_Date_View);
}

void LUCKY_DRAW_TIME_Script::AD_Lucky_Draw_Time_Reset() {
    // A running wait is left alone, so calling again cannot prolong it.
    if (!AD_Lucky_Draw_Time_Complete) return;
    const bool device = DEFINE_Script::Define_DEVICE == DEFINE_DEVICE::DEVICE;
    // On a device 60 * 60.0 = 3600 seconds, otherwise 20.
    MENU_WAIT_TIMER::Time_Start(AD_Lucky_Draw_Date_Key, device ? LUCKY_DRAW_MINUTES * 60.0 : Editor_Wait_Seconds);
    AD_Lucky_Draw_Time_Load();
}
