#pragma once
// One weapon of the catalogue: authored statistics, saved unlock state and level, the ammunition
// of the running stage, and the timed routines that fire, reload, cut, throw and zoom while
// playing the weapon's named clips.
//   {"type": "WEAPON_Script", "Weapon_Index": 10000, "Weapon_Name": "M1911", "Weapon_Type": "HAND_GUN",
//    "Reload_Type": "MAGAZINE", "Fire_Speed": 0.25, "Power": 20, ..., "Gun_Camera": "Gun_Camera",
//    "Laser_Shot_Start": "Model/Muzzle", "Weapon_Animation": "Model", "Fire_Sound": 15}
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "weapons/RELOAD_STATE.h"
#include "weapons/RELOAD_TYPE.h"
#include "weapons/SHOT_STATE.h"
#include "weapons/SKILL_STATE.h"
#include "weapons/WEAPON_LOCK_STATE.h"
#include "weapons/WEAPON_TYPE.h"
#include "weapons/ZOOM_STATE.h"

namespace vq {
class Animation;
class CameraComponent;
class GameObject;
class Transform;
}  // namespace vq

class WEAPON_Script : public vq::Component {
public:
    static constexpr int Starting_Weapon_Index = 10000;
    /// The nodes of a weapon's model (below the object of its Animation) that the muzzle and the
    /// launcher's rocket follow.
    static constexpr std::string_view Muzzle_Node = "Viewmodel/View/Gun/Muzzle";
    static constexpr std::string_view Rocket_Node = "Viewmodel/View/Gun/Rocket";
    /// Where spent cases leave the weapon, and the model's still root they fly in.
    static constexpr std::string_view Port_Node = "Viewmodel/View/Gun/Port";
    static constexpr std::string_view Model_Root_Node = "Viewmodel";

    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void Awake() override;

    // Level scaling.
    float Power_Reuslt() const;
    float Critical_Percent_Reuslt() const;

    // Ammunition.
    void Beginning_Bullet_Init(float Total_Bullet_Up);
    void Reload_Init();
    void Total_Bullet_Plus(int Plus_Num);

    void Weapon_Init();
    void Weapon_View(bool View_Check);

    // Saved state.
    void Weapon_Data_Load();
    void Weapon_Data_Save();
    /// The saved state into the store, without a flush: for a step that saves more with it.
    void Weapon_Data_Write() const;
    void Weapon_Data_Reset();
    static std::string Data_Check_Key(int Weapon_Index);
    static std::string Unlock_State_Key(int Weapon_Index);
    static std::string Level_Key(int Weapon_Index);

    // Timed actions.
    void Fire_Start(ZOOM_STATE _Zoom_State, bool Bullet_Minus);
    void Reload_Ani_Play(float Ani_Speed);
    void Knife_Start();
    void Grenade_Start();
    void Zoom_In_Start();
    void Zoom_Out_Start();

    // Weapon camera easing, one call per frame.
    void Zoom_In_FOV();
    void Zoom_Out_FOV();

    // Clips.
    void Animation_Play(std::string_view Ani_Name, float Ani_Speed);
    void Animation_Basic_Play(std::string_view Ani_Name, float Ani_Speed);
    float Animation_Length(std::string_view Ani_Name, float Ani_Speed) const;
    void Animation_Stop();
    void Animation_Stop(std::string_view Ani_Name);
    bool Animation_isPlaying() const;
    bool Animation_isPlaying(std::string_view Ani_Name) const;
    void Animation_Pause();
    void Animation_Resume();
    void Ani_Idle() { Animation_Basic_Play("Idle", 1); }
    void Ani_Walk() { Animation_Basic_Play("Walk", 1); }
    void Ani_Zoom_Idle() { Animation_Basic_Play("Zoom_Idle", 1); }
    void Ani_Take_Out() { Animation_Play("Take_Out", 1); }
    void Ani_Fire() { Animation_Play("Fire", 1); }
    void Ani_Zoom_Fire() { Animation_Play("Zoom_Fire", 1); }
    void Ani_Reload() { Animation_Play("Reload", 1); }
    void Ani_Knife_Attack() { Animation_Play("Knife_Attack", 1); }
    void Ani_Grenade() { Animation_Play("Grenade", 1); }
    void Ani_Zoom_In() { Animation_Play("Zoom_In", 1); }
    void Ani_Zoom_Out() { Animation_Play("Zoom_Out", 1); }

    // Authored.
    int Weapon_Index = 0;
    std::string Weapon_Name;
    WEAPON_TYPE Weapon_Type = WEAPON_TYPE::HAND_GUN;
    RELOAD_TYPE Reload_Type = RELOAD_TYPE::MAGAZINE;
    float Fire_Speed = 0.3f;
    float Knife_Speed = 0.4f;
    float Power = 10;
    float Critical_Percent = 0;
    float Through_Shot_Percent = 0;
    float Aim_Move_Distance = 20;
    float Aim_Move_Distance_Plus = 10;
    float Gun_Camera_Zoom_Out_FOV = 60;
    float Gun_Camera_Zoom_In_FOV = 60;
    int Magazine_MAX = 7;
    int Beginning_Totoal_Bullet = 70;
    int Weapons_Price = 0;
    int Bullet_Price = 0;
    int UnLock_Need_Star = 0;
    int Gold_Buy_Price = 0;
    int Coin_Buy_Price = 0;
    int Upgrade_Buy_Price = 0;

    // Saved.
    int Weapon_Unlock_State = static_cast<int>(WEAPON_LOCK_STATE::LOCK);
    int Weapon_Level = 1;

    // Routine states.
    SHOT_STATE Weapon_Shot_State = SHOT_STATE::IDLE;
    RELOAD_STATE Weapon_Reload_State = RELOAD_STATE::IDLE;
    SKILL_STATE Skill_State = SKILL_STATE::IDLE;

    // Authored parts of the weapon's object.
    vq::Animation* Weapon_Animation = nullptr;
    vq::CameraComponent* Gun_Camera = nullptr;
    vq::Transform* Laser_Shot_Start = nullptr;
    vq::GameObject* Grenade_Spawn_Point = nullptr;
    vq::GameObject* Rocket_Launcher_Bullet_OJ = nullptr;
    /// Shown for a moment at the muzzle on every shot.
    vq::GameObject* Muzzle_Flash_OJ = nullptr;
    /// The template of the spent case each shot throws from the port; none when empty.
    std::string Shell_Casing;
    /// Sound numbers of the shot and of the reload's first clip.
    int Fire_Sound = 0;
    int Reload_Sound = 0;

    // Ammunition of the running stage.
    int Totoal_Bullet = 0;
    int Magazine_NOW = 0;

private:
    vq::Routine Fire_Routine(ZOOM_STATE _Zoom_State, bool Bullet_Minus);
    vq::Routine Reload_Routine(float Ani_Speed);
    vq::Routine Skill_Routine(std::string Clip_Name, float Action_Wait, float End_Wait);
    vq::Routine Zoom_Routine(std::string Clip_Name);
    vq::Routine Muzzle_Flash_Routine();
    void Shell_Casing_Eject();

    float Grenade_Speed = 0.5f;
    std::string Now_Ani_Name;
    float Pause_Ani_Speed = 1;
};
