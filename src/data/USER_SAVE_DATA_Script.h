#pragma once
// The user's progress and options in memory. Screens change the fields and ask for a save; each
// group (player, options) has a marker key whose absence means a first run of that group.
#include <cstdint>
#include <string>

#include "platform/scene/Component.h"

enum class STAGE_SAVE_STATE : int { LOCK = 0, UNLOCK = 1, CLEAR = 2 };

/// One stage's progress between its owner and the store.
class STAGE_CLEAR_INFO {
public:
    int Stage_Unlock = static_cast<int>(STAGE_SAVE_STATE::LOCK);
};

class USER_SAVE_DATA_Script : public vq::Component {
public:
    static USER_SAVE_DATA_Script& i();

    void Player_Data_Load();
    void Player_Data_Save();
    /// The player's data into the store, without a flush: for a step that saves more with it.
    void Player_Data_Write() const;
    void Option_Data_Load();
    void Option_Data_Save();

    /// The stored STAGE_SAVE_STATE value; 0 for a stage without entry.
    int Stage_Clear_Check(int Stage_Index);
    STAGE_CLEAR_INFO Stage_Data_Load(int Stage_Index);
    void Stage_Data_Save(int Stage_Index, const STAGE_CLEAR_INFO& Stage_Clear_Info);
    /// "Stage_Unlock_" followed by the stage number.
    static std::string Stage_Key(int Stage_Index);
    /// One clear, saved whole with one flush: the coins, the stage `CLEAR`, and the next stage
    /// (up to STAGE_MAX) `UNLOCK` when it was `LOCK`. True when the next stage was unlocked.
    bool Stage_Clear_Save(int Stage_Index, int Clear_Coin);

    /// Adds goods (gold, coins, grenades, health boosts) to a stock, keeping the sum within
    /// 0..2147483647 whatever the amount.
    static void Goods_Add(int& Goods, std::int64_t Amount);

    // Player group.
    int User_Gold = 0;
    int User_Coin = 0;
    int User_Grenade = 0;
    int User_HP_Plus = 0;
    int Now_Weapon_Index = 10000;
    bool Tutorial_Check_1 = false;

    // Option group.
    float Option_EFF_Sound = 0.7f;
    float Option_BGM_Sound = 0.7f;
    float Option_Control = 0.7f;
    bool Option_Auto_Shot = true;
    int Option_Language_Index = 0;
    bool Option_Vibration = true;
    bool Option_Push_Event = true;
    bool Agreement_Complete_Check = false;
    bool GDPR_Complete_Check = false;
    bool Review_Complete_Check = false;
    bool Push_Event_First_Check = false;
    std::string User_ID;

private:
    void Volumes_To_Sound_Manager() const;
    void Language_To_Fonts() const;
    /// A cleared stage whose next stage is still locked (a save cut short) opens that stage.
    void Stage_Unlock_Repair();
};
