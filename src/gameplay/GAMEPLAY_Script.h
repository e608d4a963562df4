#pragma once
// Runs one stage in a map scene, from its first frame to the move out of the scene: the
// tutorial on the first game, the ready count, the wave of zombies, pause and weapon change,
// damage to the player, the clear with its reward, the result or game-over screen, the
// interstitial on the way out and the fade to the next scene.
#include <any>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/ads/AD_KIND.h"
#include "gameplay/GAME_STATE.h"
#include "gameplay/STAGE_RECORD.h"
#include "gameplay/ZOMBIE_INIT_INFO.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "weapons/WEAPON_TYPE.h"

namespace vq {
class GameObject;
class Transform;
}  // namespace vq

enum class PLAYER_SCRIPT_DEL_KIND : int;

class GAMEPLAY_UI_Script;
class PLAYER_Script;
class TUTORIAL_UI_Script;
class ZOMBIE_Script;

class GAMEPLAY_Script : public vq::Component {
public:
    static constexpr int Default_Screen_MAX_Zombie_Count = 10;
    static constexpr float Ready_Seconds = 1.0f;
    static constexpr float Clear_Panel_Seconds = 2.0f;
    static constexpr float Zombie_Make_Interval = 2.0f;
    static constexpr const char* Zombie_Prefab = "5_Zombie/";

    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// The gameplay controller of the scene being played, if any.
    static GAMEPLAY_Script* Current();

    // The stage's step, one state a frame.
    void GamePlay_Operation();
    void GamePlay_Init();

    // Reports from the player, the zombies and the dialogs.
    void Player_Script_Del(PLAYER_SCRIPT_DEL_KIND Del_Kind);
    /// `From`: where the blow came from, for the HUD's marker that points at it.
    void Player_HP_Minus(float Minus_Result, std::optional<vq::Vec3> From = std::nullopt);
    void Zombie_Die_Init(WEAPON_TYPE Weapon_Type);
    void Zombie_Script_Delete(int Make_ID_Count);
    void Zombie_Stop_Init(bool Check);
    void Tutorial_GamePlay_Delegate();
    void Option_Button_Event();
    /// The argument is an OPTION_EXIT (or its integer value): EXIT 0, MAIN_MENU 1.
    void Option_UI_Panel_Delegate(const std::any& Option_Exit);
    void Weapon_Change_Panel();
    void Weapon_Change_Panel_OFF();
    void Result_MainMenu_Move_Event();
    void Result_Retry_Event();
    void Result_Next_Stage_Event();
    void GameOver_MainMenu_Move_Event();
    void GameOver_Retry_Event();

    // The way out.
    bool AD_Interstitial_Check();
    void AD_Interstitial_Receive(AD_RECEIVE_RESULT Ad_Receive_Result);

    // The wave.
    void Make_Enemy_Operation();
    /// Spawns one zombie of a kind from the stage's slots; false when none could be made.
    bool Make_Zombie();
    vq::Transform* Instantiate_Zombie_OJ(const std::string& Object_Name, int Zombie_Index);

    // The clear.
    void Stage_Mode_Clear_Reward_Init();

    int Random(int a, int b);
    float Random(float a, float b);

    /// The zombie total of a stage: 5 + stage × 0.2 in 32-bit floats, truncated.
    static int Stage_Zombie_Total(int Stage_Index);
    /// The coins a clear of the stage pays.
    static float Stage_Clear_Coin(int Stage_Index);

    GAME_STATE GamePlay_State_Get() const { return GamePlay_State; }
    void GamePlay_State_Set(GAME_STATE State) { GamePlay_State = State; }
    GAME_SCENE_KIND Game_Scene_Kind_Get() const { return Game_Scene_Kind; }
    void Game_Scene_Kind_Set(GAME_SCENE_KIND Kind) { Game_Scene_Kind = Kind; }
    int Zombie_Make_ID_Get() const { return Zombie_Make_ID; }
    float Zombie_Make_Time_Get() const { return Zombie_Make_Time; }
    int Zombie_Make_Count_Get() const { return Zombie_Make_Count; }

    int Screen_MAX_Zombie_Count = Default_Screen_MAX_Zombie_Count;
    std::vector<vq::GameObject*> Respawn_Point_OJ;
    GAMEPLAY_UI_Script* GamePlay_UI_Script = nullptr;
    PLAYER_Script* Player_Script = nullptr;
    /// Spawned and not yet removed, dying ones included; a handle reads null once its object is gone.
    std::map<int, vq::Ref<ZOMBIE_Script>> Zombie_Script;

private:
    /// The map the command line's stage is played in, for the first map opened; else "".
    std::string Command_Line_Map;
    TUTORIAL_UI_Script* Tutorial_UI_Script = nullptr;
    GAME_STATE GamePlay_State = GAME_STATE::IDLE;
    GAME_SCENE_KIND Game_Scene_Kind = GAME_SCENE_KIND::MAIN_MENU;
    float Ready_Time = 0;
    int Zombie_Make_ID = 0;
    float Zombie_Make_Time = 0;

public:
    int Zombie_Remain_Count = 0;

private:
    int Zombie_Make_Count = 0;

public:
    float Stage_Clear_Get_Coin = 0;

private:
    float Clear_Panel_Time = 0;

public:
    int Mission_Knife_Kill_Count = 0;
    int Mission_Grenade_Kill_Count = 0;
    int Mission_HeadShot_Kill_Count = 0;
    int Mission_Player_Damage_Count = 0;
    int Mission_Weapon_Reload_Count = 0;
    int Mission_HP_UP_ITEM_Count = 0;
    int Mission_Sub_Weapon_Kill_Count = 0;
    bool Result_AD_View_Check = false;
    STAGE_RECORD Play_Record;
    /// The player left the stage from the options: the game-over screen says the stage was left.
    bool Stage_Left_Check = false;

private:
    void Scene_Move_Init();
    void Clear_Events_Send();
};
