#pragma once
// The first-person player of a map scene: the body that walks and turns under two thumbs (or the
// editor's keys and mouse), its health and items, the weapons it carries, and the combat state
// machine that turns held buttons into shots, reloads, knife cuts, grenade throws and zooms, with
// the resolution of every hit and explosion. It reports to the gameplay controller through the
// callback handed to Player_Init.
//   {"type": "PLAYER_Script", "Main_Camera_OJ": "Main_Camera", "Char_Controller": "",
//    "Camera_Effect_Script": "Main_Camera", "Weapon_OJ": ["Main_Camera/Weapons/W10000", ...],
//    "Light_OJ": "Light", "Zombie_LookAt_OJ": "LookAt", "Player_Control_Script": "Canvas/Player_Control_UI"}
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/components/Physics.h"
#include "platform/core/Math.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "player/HIT_MARKER_KIND.h"
#include "player/PLAYER_SCRIPT_DEL.h"
#include "player/SHOOTING_STATE.h"
#include "player/THROUGH_SHOT_STATE.h"
#include "player/ZOMBIE_TARGET.h"
#include "weapons/WEAPON_TYPE.h"
#include "weapons/ZOOM_STATE.h"

namespace vq {
class CameraComponent;
class CharacterController;
class Collider;
class GameObject;
}  // namespace vq
class CAMERA_EFFECT_Script;
class PLAYER_CONTROL_Script;
class WEAPON_Script;
struct PAD_RUMBLE;

class PLAYER_Script : public vq::Component {
public:
    static constexpr const char* Player_Prefab = "3_Player_Prefab/";
    static constexpr float Height_Limit = 1.38f;
    static constexpr float Splash_Radius = 4.0f;
    static constexpr int Shotgun_Pellets = 8;
    static constexpr float Tracer_Speed = 0.3f;
    static constexpr float Auto_Shot_Pause_Seconds = 0.5f;

    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void Awake() override;
    void Update() override;

    // Stage life.
    void Player_Init(PLAYER_SCRIPT_DEL _Player_Script_Del);
    void Player_Control_Reset();
    void Jump_Start_Check();

    // Weapons.
    std::map<int, WEAPON_Script*>& Weapon_Script_Return() { return Weapon_Script; }
    WEAPON_Script* WEAPON_OJ_Script(int OJ_Index) const;
    void Weapon_ALL_Data_Load();
    /// The weapon in hand; null when the player carries none with Use_Weapon_Index.
    WEAPON_Script* Use_Weapon() const;
    std::string Weapon_Name() const;
    int Magazine_Now_Bullet() const;
    int Totoal_Bullet() const;

    // Buttons.
    void Shot_Button_Event(bool Down_Check);
    void Reload_Button_Event();
    void Knife_Button_Event(bool Down_Check);
    void Grenade_Button_Event(bool Down_Check);
    void Zoom_In_Out_Button_Event();
    void Weapon_Slot_Button_Event();
    void HP_UP_Button_Event();
    void Jump_Button_Event() { Jump_Start_Check(); }

    // Combat.
    void Weapon_Change_Init(int _Now_Weapon_Index);
    void Explosion_Operation(vq::Vec3 Hit_Pos, float Power, WEAPON_TYPE Weapon_Type);
    void Reload_Start();
    void Reload_Init_Check();
    void Camera_Shake_Start(float Shake_Time, float _Shake_Scale);
    vq::Ray Screen_Camera_Ray() const;

    // The steps of a frame, in order (public so that each can be driven on its own).
    void Control_Operation();
    void Char_Touch_Move(vq::Vec3 Move_Input);
    void Char_Touch_Angle(vq::Vec3 Angle_Input);
    /// Turns the body at once by the mouse's or the pad's look (degrees, x right, y up), the
    /// pitch held within its limit.
    void Char_Look_Turn(vq::Vec2 Degrees);
    void Char_Ani_Move(bool Now_Moving_Check);
    void Gun_Camera_FOV_Operation();
    void Auto_Shot_Operation();
    void Weapon_Shot_Operation();

    // Hits.
    void Shot_Hit_Check_Operation(THROUGH_SHOT_STATE _Through_Shot_State);
    void Hit_Check_Operation(const vq::PhysicsHit& Hit);
    void Zombie_Hit_Operation(const ZOMBIE_TARGET& _Zombie_Script, const vq::PhysicsHit& _RaycastHit);
    void Knife_Attack_Operation();
    void Zombie_Splash_Damage(vq::Vec3 Hit_Pos, float Damage, WEAPON_TYPE Weapon_Type);
    /// The critical rule: a draw from 0 to 100 at or under the weapon's chance is critical.
    static bool Critical_Check(float Critical_Percent, float Draw) { return Critical_Percent >= Draw; }
    /// The through rule: a roll of 0..99 under the weapon's percentage pierces.
    static THROUGH_SHOT_STATE Through_Shot_Roll(float Through_Shot_Percent, int Roll) {
        return Roll < Through_Shot_Percent ? THROUGH_SHOT_STATE::THROUGH : THROUGH_SHOT_STATE::NORMAL;
    }
    /// The damage of one shot hit: the base, raised by a critical, then by a head shot.
    float Shot_Damage(float Base_Damage, bool Critical, bool Head_Shot) const;

    // Projectiles and effects.
    void Grenade_Make();
    void Launcher_Shell_Make();
    void Rocket_Bullet_Make();
    void Shot_Laser_Make(vq::Vec3 Start_Pos, vq::Vec3 Target_Pos);
    /// A hole by what the scenery hit is made of, with its chips, sparks or splinters.
    void Bullet_Mark_Make(const vq::PhysicsHit& Hit);
    /// Blood at the hit point, and on the wall behind the zombie or the floor under it.
    void Enemy_Hit_Effect(vq::Vec3 Point, bool Head_Shot);
    /// Lays a mark template on the first scenery within `Reach` along the ray; false when none.
    bool Surface_Mark_Make(const char* Template_Name, vq::Vec3 From, vq::Vec3 Direction, float Reach);
    void Enemy_Damage_Num_Make(int Damage_Num, bool _Critical_Check, vq::Vec3 Point);
    void Item_Recovery_Effect_Make();

    // Feel (PLAYER_Script_Feel.cpp): the view's kick and the hands' rumble of an action of a
    // weapon class, the rumble of being hurt, and the hit marker of what one shot did.
    /// The view's kick of one shot (cut, throw) of that class, smaller under a zoom.
    void View_Kick_Start(WEAPON_TYPE Weapon_Type);
    /// With a pad in use, its rumble (when the vibration option is on); otherwise the phone's
    /// vibration for `Phone_Seconds` (none for 0), as the hub gives it.
    void Vibration_Start(const PAD_RUMBLE& Rumble, float Phone_Seconds);
    void Hurt_Feel_Start();
    /// A hit of the shot (cut, blast) in progress: the marker shows the most of them.
    void Hit_Marker_Note(HIT_MARKER_KIND Kind) { Shot_Hit_Marker = std::max(Shot_Hit_Marker, Kind); }
    /// Shows the marker of the shot that has been resolved, and starts the next one afresh.
    void Hit_Marker_Show();
    HIT_MARKER_KIND Shot_Hit_Marker = HIT_MARKER_KIND::NONE;

    // Layout and tuning.
    float Control_Move_Speed = 6.0f;
    float Control_Angle_Speed = 500.0f;
    float Jump_Power_MAX = 8.0f;
    float Knife_Atk_Distance = 1.5f;
    vq::GameObject* Main_Camera_OJ = nullptr;
    vq::CameraComponent* Main_Camera = nullptr;
    vq::CharacterController* Char_Controller = nullptr;
    CAMERA_EFFECT_Script* Camera_Effect_Script = nullptr;
    std::vector<vq::GameObject*> Weapon_OJ;
    vq::GameObject* Light_OJ = nullptr;
    vq::GameObject* Zombie_LookAt_OJ = nullptr;
    PLAYER_CONTROL_Script* Player_Control_Script = nullptr;

    std::map<int, WEAPON_Script*> Weapon_Script;
    PLAYER_SCRIPT_DEL Player_Script_Del;
    bool Update_Check = false;

    int Zombie_Layer = -1;
    int Zombie_Raycast_Check_Layer = -1;
    std::uint32_t Zombie_Raycast_Check_False_Layer = 0xffffffffu;
    int Screen_Width_Half = 0;

    SHOOTING_STATE Shooting_State = SHOOTING_STATE::IDLE;
    int Use_Weapon_Index = 10000;
    bool Shot_Button_Down_Check = false;
    /// The fire button held by a hand (the HUD's button, the mouse, the pad's trigger): automatic
    /// fire aims for itself but never lets a held button go.
    bool Shot_Button_Hand_Check = false;
    bool Knife_Button_Down_Check = false;
    bool Grenade_Button_Down_Check = false;
    bool Zoom_Button_Down_Check = false;
    ZOOM_STATE Zoom_State = ZOOM_STATE::ZOOM_OUT_IDLE;

    int Player_Max_HP = 100;
    int Player_Now_HP = 100;
    int HP_UP_Item_Count = 0;
    int Grenade_Item_Count = 0;
    int Player_HP_UP_Value = 30;
    float Knife_Power_Value = 40.0f;
    float Grenade_Power_Value = 300.0f;
    float Add_Head_Shot_Damage = 0.0f;
    float Add_Critical_Damage = 0.0f;

    bool Jump_Check = false;
    float Jump_Power = 8.0f;
    float Gravity = 20.0f;
    float Gravity_Dir_Y = 0;

    int Touch_Finger_L_ID = -1;
    int Touch_Finger_R_ID = -1;
    vq::Vec3 Char_Move_Dir;
    vq::Vec3 Char_Move_Dir_Before;
    float Char_Move_Speed = 6.0f;
    vq::Vec3 Char_Move_Angle;
    vq::Vec3 Char_Move_Angle_Before;
    vq::Vec3 Char_Angle_Before;
    float Char_Angle_Speed = 500.0f;

    float Key_Dir_L = 0, Key_Dir_R = 0, Key_Dir_U = 0, Key_Dir_D = 0;
    bool Key_A_Check = false, Key_D_Check = false, Key_W_Check = false, Key_S_Check = false;

    float Auto_Shot_Delay_Time = 0;

    std::optional<vq::PhysicsHit> Shot_RaycastHit;
    vq::Vec3 Shot_Hit_Target_Pos;
    std::map<int, int> Splash_One_Check;
    std::vector<vq::Collider*> Splash_Colliders;
    std::optional<vq::PhysicsHit> Knife_RaycastHit;

private:
    /// The world's field of view when not zoomed, as the layout sets it.
    float Main_Camera_FOV = 60;

    void Thumbs_And_Jump_Reset();
    void Touch_Control(const std::vector<vq::Touch>& Touches, vq::Vec3& Move_Input, vq::Vec3& Angle_Input);
    void Editor_Control(vq::Vec3& Move_Input, vq::Vec3& Angle_Input);
    void Take_Weapon(WEAPON_Script& Weapon);
    void Shot_Fire();
    void Skill_Operation(bool& Button_Down_Check, bool Grenade);
    void Zoom_Out_Now();
    void Send(PLAYER_SCRIPT_DEL_KIND Kind) const;
    vq::Vec3 Muzzle_Position() const;
    vq::Vec3 Viewport_Point(vq::Vec2 Screen_Point) const;
    vq::GameObject* Effect_Make(const char* Template_Name, vq::Vec3 Position, vq::Quat Rotation);
};
