#pragma once
// Developer overrides, all off. They apply only in the editor build and only when switched on.
#include "app/SYSTEM_LANGUAGE.h"

class CHEAT_Script {
public:
    static inline bool Cheat_Data_Use = false;
    static inline int Cheat_Gold_Count = 0;
    static inline int Cheat_Coin_Count = 0;
    static inline int Cheat_Grenade_Count = 0;
    static inline int Cheat_HP_Plus_Count = 0;
    static inline int Cheat_Open_Stage = 0;
    static inline int Cheat_Lucky_Draw_Result = 0;
    static inline bool Cheat_Player_No_Damage = false;
    static inline bool Cheat_Player_Power_UP = false;
    static inline float Cheat_Player_Power_Value = 0;
    static inline bool Cheat_Tutorial_Pass = false;
    static inline bool Cheat_System_Language_Use = false;
    static inline SYSTEM_LANGUAGE Cheat_System_Language = SYSTEM_LANGUAGE::KOREAN;

    /// Never true on a phone build, whatever the fields hold.
    static bool Cheat_Data_Use_Check();
    static void Cheat_Init() {}
    static void Variable_Operation(int /*_State*/) {}
};
