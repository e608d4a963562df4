#pragma once
// One zombie in a map: scales its strength to the stage, walks to the player over the
// navigation mesh, turns to face the player, strikes or spits when its attack animation reaches
// the damage moment, flinches on critical hits, and on death goes limp as a ragdoll (its
// Ragdoll_OJ parts, hung on the model's bones, take the skeleton over), reports the kill and
// removes itself 2 seconds later. While it lives it keeps an arrow on the combat
// screen pointing at it whenever the player cannot see it.
//   {"type": "ZOMBIE_Script", "Index": 3, "MAX_HP": 80, "Power": 8, "Move_Speed": 2.6,
//    "Animator_Speed": 1.3, "Atk_Distance": 1.4, "Atk_Between_MAX_Time": 1.2,
//    "Atk_Damage_Event_Time": 0.35, "Zombie_Atk_Type": 0, "Zombie_Idel_Index": 1,
//    "Zombie_Move_Index": 3, "Zombie_Atk_Index": 1, "Raycast_Check_Box_OJ": "Hit_Box",
//    "Ragdoll_OJ": ["Hips_Body", "Spine_Body", "Head_Shot_Zone", ...]}
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "player/ZOMBIE_TARGET.h"
#include "weapons/WEAPON_TYPE.h"
#include "zombies/STATE_MACHINE.h"

namespace vq {
class Animator;
class CameraComponent;
class GameObject;
class NavMeshAgent;
class Ragdoll;
class Rigidbody;
class Transform;
class UiImage;
struct AnimatorStateInfo;
}  // namespace vq
class ANIMATOR_Script;
class GAMEPLAY_Script;
class PLAYER_Script;
class ZOMBIE_INIT_INFO;
class ZombieHitFlash;

enum class ZOMBIE_MOVE_STATE : int {
    IDLE = 0,
    DIRECT_INIT = 1,
    DIRECT = 2,
    MOVE_INIT = 3,
    MOVE = 4,
    ATK_INIT = 5,
    ATK_START = 6,
    ATK_TRIGGER = 7,
    ATK_WAIT = 8,
    ATK_END = 9,
    DAMAGE_INIT = 10,
    DAMAGE = 11,
    DIE_INIT = 12,
    DIE = 13,
};

enum class ZOMBIE_ANI_KIND : int { IDLE = 0, MOVE = 1, ATK = 2, DAMAGE = 3, DIE = 4, HEAD_DIE = 5 };
enum class ZOMBIE_ATK_TYPE : int { APPROACH = 0, SHOTTING = 1 };
enum class ANI_IDEL_INDEX : int { IDEL_1 = 0, IDEL_2 = 1, IDEL_3 = 2 };
enum class ANI_MOVE_INDEX : int { MOVE_1 = 0, MOVE_2 = 1, MOVE_3 = 2, MOVE_4 = 3, MOVE_5 = 4, MOVE_6 = 5 };
enum class ANI_ATK_INDEX : int { ATK_1 = 0, ATK_2 = 1, ATK_3 = 2, ATK_4 = 3 };

class ZOMBIE_Script : public vq::Component, public ZOMBIE_HIT_RECEIVER {
public:
    /// One ragdoll part, keyed by its object's name.
    class RAGDOLL_CLASS {
    public:
        vq::GameObject* Object_OJ = nullptr;
        vq::Transform* Transform_OJ = nullptr;
        vq::Rigidbody* Rigid_Body = nullptr;
    };

    static constexpr const char* Arrow_Prefab_Path = "1_GamePlay_Prefab/";
    static constexpr const char* Arrow_Prefab_Name = "EnemyArrow";
    static constexpr const char* Bullet_Prefab_Path = "3_Player_Prefab/Enemy_Bullet_OJ";
    static constexpr float Reach_Factor = 1.2f;

    /// The health a zombie of this base health starts with at this level on this stage: +10%
    /// a level, and the first ten stages gentler still.
    static float Health_On_Stage(float Base_HP, int Level, int Stage);
    static constexpr float SetDestination_Interval = 0.3f;
    static constexpr float Damage_Wait_MAX_Time = 1.0f;
    static constexpr float Destroy_MAX_Time = 2.0f;
    /// From this long after death the fallen body is slowed to rest, still by the time it goes.
    static constexpr float Settle_Start_Time = 1.0f;
    static constexpr float Settle_End_Time = 1.7f;
    /// Half-axes, in the canvas's reference units, of the ring the arrow's image runs on.
    static constexpr vq::Vec2 Arrow_Ring_Radius{560, 290};

    ZOMBIE_Script();
    ~ZOMBIE_Script() override;
    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Called by others.
    void Zombie_Init(const ZOMBIE_INIT_INFO& Zombie_Init_Info);
    void Zombi_Hit_Operation(float Damage, bool Critical_Check, bool HeadShot_Check, vq::Vec3 Start_Pos, vq::Vec3 Target_Pos,
                             WEAPON_TYPE Weapon_Type) override;
    // What the player's shots read of the zombie they hit.
    float Hit_Receiver_HP() const override { return NOW_HP; }
    int Hit_Receiver_ID() const override { return Make_ID_Count; }
    void Bullet_Hit_Operation(vq::Vec3 Hit_Pos);
    void Zombie_Stop_Init(bool Stop_Check);
    void Animator_OnStateUpdate(STATE_MACHINE State_Machine, const vq::AnimatorStateInfo& stateInfo, float Ani_Playing_Time);

    // The behaviour.
    void Zombie_Move_Operation();
    void NaviMesh_Stop_Moving();
    void NaviMesh_Resume_Moving();
    bool Target_Raycast_Check() const;
    void Shotting_Bullet_Make();
    void Ragdoll_Start();
    void Ani_Play(ZOMBIE_ANI_KIND Ani_Kind);
    void Animator_Speed_Init(float _Ani_Speed);
    vq::Quat SmoothLooAk(const vq::Transform& Rotation_Transform, const vq::Transform& _Target_Transform, float Speed) const;

    // The off-screen arrow.
    void Arrow_UI_Make_Init();
    void Arrow_UI_Operation();
    bool Camera_Front_Check(vq::Vec3 OJ_World_Pos);
    void Arrow_UI_OJ_Destroy();

    /// Push strength of a killing hit by weapon class (launchers use an explosion instead).
    static float Ragdoll_Push_Power(WEAPON_TYPE Weapon_Type);
    /// Distance from the zombie's eye point (1 m over its feet, where its forward ray starts) to
    /// its target, the middle of the player's body: on level ground, the gap between the two
    /// bodies' axes. Infinite without a target.
    float Target_Distance() const;

    // Authored per kind.
    int Index = 0;
    float MAX_HP = 100;
    float Power = 10;
    float Move_Speed = 1;
    float Animator_Speed = 1;
    float Atk_Distance = 1.5f;
    float Atk_Between_MAX_Time = 1.5f;
    float Atk_Damage_Event_Time = 0.5f;
    ZOMBIE_ATK_TYPE Zombie_Atk_Type = ZOMBIE_ATK_TYPE::APPROACH;
    ANI_IDEL_INDEX Zombie_Idel_Index = ANI_IDEL_INDEX::IDEL_1;
    ANI_MOVE_INDEX Zombie_Move_Index = ANI_MOVE_INDEX::MOVE_1;
    ANI_ATK_INDEX Zombie_Atk_Index = ANI_ATK_INDEX::ATK_1;
    vq::GameObject* Raycast_Check_Box_OJ = nullptr;

    vq::Ref<GAMEPLAY_Script> GamePlay_Script;
    std::vector<ANIMATOR_Script*> Animator_Script;
    vq::Ref<PLAYER_Script> Player_Script;
    vq::Animator* Zombie_Animator = nullptr;
    vq::NavMeshAgent* Navi_Mesh = nullptr;
    int Zombie_Animator_Speed_Hash = 0;
    std::array<int, 3> Zombie_Idel_Hash{};
    std::array<int, 6> Zombie_Move_Hash{};
    std::array<int, 4> Zombie_Atk_Hash{};
    std::array<int, 3> Zombie_Damage_Hash{};
    std::array<int, 5> Die_Hash{};
    std::vector<vq::GameObject*> Ragdoll_OJ;
    std::map<std::string, RAGDOLL_CLASS> Ragdoll_Class;
    vq::Vec3 R_Start_Pos{0, 0, 0};
    vq::Vec3 R_Target_Pos{0, 0, 0};
    WEAPON_TYPE R_Weapon_Type = WEAPON_TYPE::RIFLE;
    float NOW_HP = 0;
    int Make_ID_Count = 0;
    bool Operation_Check = false;
    int Level = 1;
    float Destroy_Time = 0;
    float SetDestination_Time = 0;
    float Atk_Between_Now_Time = 0;
    float Damage_Wait_Time = 0;
    ZOMBIE_MOVE_STATE Zombie_Move_State = ZOMBIE_MOVE_STATE::IDLE;
    vq::Transform* Target_Transform = nullptr;
    bool Before_Navi_Mesh_enabled = false;
    vq::Ref<vq::GameObject> Arrow_UI_OJ;
    vq::UiImage* Arrow_UI_Img = nullptr;
    vq::Transform* Arrow_Camera_Transform = nullptr;
    vq::Ref<vq::CameraComponent> Arrow_Camera;
    vq::Vec3 Screen_Pos{0, 0, 0};
    int Player_Layer = 0;
    std::uint32_t Pass_Layer = 0;

private:
    bool Target_Alive() const { return Target_Transform && Target_Life; }
    /// Puts the arrow's image on a ring near the screen's edge, on the side the zombie is.
    void Arrow_Ring_Place(float yaw);
    std::unique_ptr<ZombieHitFlash> Hit_Flash;
    std::unique_ptr<vq::Ragdoll> Ragdoll_Bodies;  // the parts of Ragdoll_OJ, which take the bones over on death
    vq::Ref<vq::GameObject> Target_Life;  // the target node's object, to notice its removal
};
