/*
 * Runs one zombie from spawn to removal as a state machine advanced by Update. Zombie_Init must
 * follow Awake, because it uses the components found there and switches on Operation_Check,
 * without which Update does nothing. Zombie_Move_Operation holds most transitions, but two methods
 * change the state from outside: Zombi_Hit_Operation for pain and death, and
 * Animator_OnStateUpdate for the moments of an attack that depend on animation time. LateUpdate
 * does not depend on Operation_Check; it updates the arrow that points to an unseen zombie and
 * lets the bones follow the fallen body.
 */
#include "zombies/ZOMBIE_Script.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/Link_Script.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/GAMEPLAY_UI_Script.h"
#include "gameplay/ZOMBIE_INIT_INFO.h"
#include "platform/animation/Animator.h"
#include "platform/components/CameraComponent.h"
#include "platform/components/Collider.h"
#include "platform/components/NavMeshAgent.h"
#include "platform/components/Physics.h"
#include "platform/components/Ragdoll.h"
#include "platform/components/Rigidbody.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/LoadContext.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Templates.h"
#include "platform/scene/World.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "player/PLAYER_CONTROL_Script.h"
#include "player/PLAYER_Script.h"
#include "zombies/ANIMATOR_Script.h"
#include "zombies/ENEMY_BULLET_Script.h"
#include "zombies/Layers_Apart.h"
#include "zombies/ZombieHitFlash.h"

VQ_REGISTER_COMPONENT(ZOMBIE_Script);

namespace {

// Valid values run from 0 to count - 1: with a count of 3, the value 2 passes, while 3 is logged
// and the fallback returned. Several of these values later index the hash arrays directly, so an
// unchecked one could read outside them.
template <typename Enum>
Enum Read_Enum(const vq::Json& fields, std::string_view key, Enum fallback, int count) {
    int value = fields.Get(key, static_cast<int>(fallback));
    if (value < 0 || value >= count) {
        vq::log::Error("ZOMBIE_Script: " + std::string(key) + " " + std::to_string(value) + " is out of range; default kept");
        return fallback;
    }
    return static_cast<Enum>(value);
}

// State names count from 1 and array slots from 0: for the word "move", slot 0 holds the hash of
// "move1".
template <std::size_t N>
void Fill_Hashes(std::array<int, N>& hashes, const char* word) {
    for (std::size_t i = 0; i < N; ++i) hashes[i] = vq::Animator::StringToHash(word + std::to_string(i + 1));
}

// Given in the zombie's own axes and turned with it. For a zombie at the origin without rotation
// the shot starts at (0.2, 1.2, 0.2); after half a turn about the vertical it starts at (-0.2,
// 1.2, -0.2).
constexpr vq::Vec3 Bullet_Muzzle_Offset{0.2f, 1.2f, 0.2f};
// Multiplies a direction of length 1, so the launch force is the same for a near and a far target.
constexpr float Bullet_Force = 500.0f;
// The point the zombie looks and measures from: its forward ray starts here, and the player's
// node sits at the middle of the body, this high over the floor.
constexpr vq::Vec3 Eye_Offset{0, 1, 0};

}  // namespace

void ZOMBIE_Script::Load(const vq::Json& f, const vq::LoadContext& context) {
    Component::Load(f, context);
    Index = f.Get("Index", Index);
    MAX_HP = f.Get("MAX_HP", MAX_HP);
    Power = f.Get("Power", Power);
    Move_Speed = f.Get("Move_Speed", Move_Speed);
    Animator_Speed = f.Get("Animator_Speed", Animator_Speed);
    Atk_Distance = f.Get("Atk_Distance", Atk_Distance);
    Atk_Between_MAX_Time = f.Get("Atk_Between_MAX_Time", Atk_Between_MAX_Time);
    Atk_Damage_Event_Time = f.Get("Atk_Damage_Event_Time", Atk_Damage_Event_Time);
    Zombie_Atk_Type = Read_Enum(f, "Zombie_Atk_Type", Zombie_Atk_Type, 2);
    Zombie_Idel_Index = Read_Enum(f, "Zombie_Idel_Index", Zombie_Idel_Index, 3);
    Zombie_Move_Index = Read_Enum(f, "Zombie_Move_Index", Zombie_Move_Index, 6);
    Zombie_Atk_Index = Read_Enum(f, "Zombie_Atk_Index", Zombie_Atk_Index, 4);
    Raycast_Check_Box_OJ = context.Object(f, "Raycast_Check_Box_OJ");
    Ragdoll_OJ = context.Objects(f, "Ragdoll_OJ");
}

void ZOMBIE_Script::Awake() {
    Zombie_Animator = gameObject().GetComponent<vq::Animator>();
    Navi_Mesh = gameObject().GetComponent<vq::NavMeshAgent>();
    Animator_Script.clear();
    if (Zombie_Animator) Animator_Script = Zombie_Animator->GetBehaviours<ANIMATOR_Script>();
    // The relays sit on the controller's states and have to be told which zombie they serve.
    // Without this link no animation time arrives, and an attack would stay in ATK_START until a
    // hit interrupts it.
    for (ANIMATOR_Script* relay : Animator_Script) relay->Zombie_Script = vq::Ref<ZOMBIE_Script>(this);

    Zombie_Animator_Speed_Hash = vq::Animator::StringToHash("Ani_Speed");
    Fill_Hashes(Zombie_Idel_Hash, "idle");
    Fill_Hashes(Zombie_Move_Hash, "move");
    Fill_Hashes(Zombie_Atk_Hash, "attack");
    Fill_Hashes(Zombie_Damage_Hash, "damage");
    Fill_Hashes(Die_Hash, "die");
    // The parameter counts from 1 like the state names, so enum value 0 is sent as 1.
    if (Zombie_Animator) Zombie_Animator->SetInteger("Idle_Index", static_cast<int>(Zombie_Idel_Index) + 1);

    Ragdoll_Class.clear();
    for (vq::GameObject* part : Ragdoll_OJ) {
        if (!part) continue;
        RAGDOLL_CLASS record{part, &part->transform(), part->GetComponent<vq::Rigidbody>()};
        if (record.Rigid_Body) record.Rigid_Body->SetContinuous(true);
        else vq::log::Error("[" + gameObject().name() + "] ragdoll part " + part->name() + " has no Rigidbody");
        // Keyed by the part's name, so of two parts with the same name the later one replaces the
        // earlier.
        Ragdoll_Class[part->name()] = record;
    }
    Ragdoll_Bodies = std::make_unique<vq::Ragdoll>(transform(), Ragdoll_OJ);
    Hit_Flash = std::make_unique<ZombieHitFlash>(gameObject());
    // The player's body moves by its controls alone: zombie bodies never push it (nor stop it).
    Layers_Apart("Player", {"Zombie", "Zombie_Raycast_Check"});
    // The fallen lie on the map alone: the living, the player and shots pass them, and a
    // ragdoll's own limbs pass each other (its joints hold its shape).
    Layers_Apart("Ragdoll", {"Ragdoll", "Zombie", "Zombie_Raycast_Check", "Player", "PostProcessing", "Enemy_Bullet"});
}

// Constructor and destructor are defined here, where vq::Ragdoll and ZombieHitFlash are complete
// types, as the owning pointers need that to delete them.
ZOMBIE_Script::ZOMBIE_Script() = default;
ZOMBIE_Script::~ZOMBIE_Script() = default;

void ZOMBIE_Script::Update() {
    if (!Operation_Check) return;
    Zombie_Move_Operation();
}

void ZOMBIE_Script::LateUpdate() {
    // Once a frame, after everything has moved: the interface draws what this leaves.
    Arrow_UI_Operation();
    // The fallen body's bones go where physics moved its parts.
    if (Ragdoll_Bodies) Ragdoll_Bodies->Follow();
}

// The arrow is an object of its own, so it has to be removed here as well when the zombie goes by
// another way than the DIE state.
void ZOMBIE_Script::OnDestroy() { Arrow_UI_OJ_Destroy(); }

float ZOMBIE_Script::Health_On_Stage(float Base_HP, int Level, int Stage) {
    float health = Base_HP + Base_HP * static_cast<float>(Level - 1) * 0.1f;
    return Stage <= 10 ? health * (static_cast<float>(Stage) * 0.05f + 0.5f) : health;
}

// Meant to run once per zombie: MAX_HP and Power are scaled in place, so a second call would raise
// values that are already raised.
void ZOMBIE_Script::Zombie_Init(const ZOMBIE_INIT_INFO& info) {
    Make_ID_Count = info.Zombie_Make_ID;
    GamePlay_Script = vq::Ref<GAMEPLAY_Script>(info.GamePlay_Script);
    Player_Script = vq::Ref<PLAYER_Script>(info.Player_Script);
    Target_Transform = info.Target_Transform;
    // Target_Transform is a plain pointer and cannot tell when its object is gone; the reference
    // kept beside it can.
    Target_Life = Target_Transform ? vq::Ref<vq::GameObject>(&Target_Transform->gameObject()) : vq::Ref<vq::GameObject>();
    Level = info.Zombie_Level;

    MAX_HP = Health_On_Stage(MAX_HP, Level, Link_Script::i().Now_Stage_Index);
    NOW_HP = MAX_HP;
    Destroy_Time = 0;
    Damage_Wait_Time = 0;
    // Each level above the first adds 2 percent: a Power of 10 becomes 11 at level 6.
    Power = Power + Power * static_cast<float>(Level - 1) * 0.02f;

    // The agent is off while the transform is set by hand, so that the two do not both move the
    // zombie, and goes on again once it stands at its spawn point.
    NaviMesh_Stop_Moving();
    if (info.Respawn_Point_OJ) {
        transform().SetPosition(info.Respawn_Point_OJ->transform().position());
        transform().SetRotation(info.Respawn_Point_OJ->transform().rotation());
    }
    NaviMesh_Resume_Moving();
    if (Navi_Mesh) Navi_Mesh->SetSpeed(Move_Speed);

    Animator_Speed_Init(Animator_Speed);
    Zombie_Move_State = ZOMBIE_MOVE_STATE::DIRECT_INIT;
    Arrow_UI_Make_Init();
    if (Raycast_Check_Box_OJ) Raycast_Check_Box_OJ->SetActive(true);
    // Switched on last, when health, position and state are ready for Update.
    Operation_Check = true;
}

float ZOMBIE_Script::Target_Distance() const {
    // Infinity fails the range tests, so the MOVE state takes its walking branch and does not
    // follow the pointer to a missing target.
    if (!Target_Alive()) return std::numeric_limits<float>::infinity();
    return vq::Distance(Target_Transform->position(), transform().position() + Eye_Offset);
}

// Handles one state per call; a new state takes effect on the next call. An attack runs through
// ATK_INIT, ATK_START, ATK_TRIGGER, ATK_WAIT and ATK_END, then returns to ATK_INIT for the next
// one. A hit can replace the state between two calls, so no state may count on its successor being
// reached.
void ZOMBIE_Script::Zombie_Move_Operation() {
    const float dt = vq::Time::deltaTime();
    const float distance = Target_Distance();
    // The attack is entered from MOVE at Atk_Distance itself; staying in ATK_INIT and landing a
    // melee blow are judged by this scaled range.
    const float reach = Atk_Distance * Reach_Factor;
    switch (Zombie_Move_State) {
        case ZOMBIE_MOVE_STATE::IDLE:
            break;
        case ZOMBIE_MOVE_STATE::DIRECT_INIT:
            Ani_Play(ZOMBIE_ANI_KIND::IDLE);
            Zombie_Move_State = ZOMBIE_MOVE_STATE::DIRECT;
            break;
        case ZOMBIE_MOVE_STATE::DIRECT:
            Zombie_Move_State = ZOMBIE_MOVE_STATE::MOVE_INIT;
            break;
        case ZOMBIE_MOVE_STATE::MOVE_INIT:
            Ani_Play(ZOMBIE_ANI_KIND::MOVE);
            // Zero makes the MOVE state set a destination on its first frame instead of waiting
            // out the interval.
            SetDestination_Time = 0;
            NaviMesh_Resume_Moving();
            Zombie_Move_State = ZOMBIE_MOVE_STATE::MOVE;
            break;
        case ZOMBIE_MOVE_STATE::MOVE:
            // Being close is not enough: the zombie stops and turns on the spot until its forward
            // ray meets the player, and only then goes on to attack.
            if (distance <= Atk_Distance) {
                NaviMesh_Stop_Moving();
                vq::Quat turned = SmoothLooAk(transform(), *Target_Transform, 1.5f);
                // Only the turn about the vertical is kept, so a player standing higher or lower
                // does not tilt the body.
                transform().SetRotation(vq::Quat::Euler(0, turned.EulerAngles().y, 0));
                if (Target_Raycast_Check()) Zombie_Move_State = ZOMBIE_MOVE_STATE::ATK_INIT;
            } else {
                // The destination is renewed once per SetDestination_Interval rather than every
                // frame, so the zombie follows a moving player with a small delay.
                SetDestination_Time -= dt;
                if (SetDestination_Time <= 0) {
                    SetDestination_Time = SetDestination_Interval;
                    NaviMesh_Resume_Moving();
                    if (Navi_Mesh && Target_Alive()) Navi_Mesh->SetDestination(Target_Transform->position());
                }
            }
            break;
        case ZOMBIE_MOVE_STATE::ATK_INIT:
            if (distance <= reach && Target_Raycast_Check()) {
                // The pause between attacks runs down only here, with the player in reach and in
                // front. With 1 second left and frames of 0.25 seconds, the attack starts on the
                // fourth. If the player gets away, the rest of the pause is kept for the next
                // time.
                Atk_Between_Now_Time -= dt;
                if (Atk_Between_Now_Time <= 0) {
                    Atk_Between_Now_Time = 0;
                    Ani_Play(ZOMBIE_ANI_KIND::ATK);
                    Zombie_Move_State = ZOMBIE_MOVE_STATE::ATK_START;
                }
            } else {
                Zombie_Move_State = ZOMBIE_MOVE_STATE::MOVE_INIT;
            }
            break;
        // Both states wait for Animator_OnStateUpdate, which moves them on when the attack
        // animation has run long enough.
        case ZOMBIE_MOVE_STATE::ATK_START:
        case ZOMBIE_MOVE_STATE::ATK_WAIT:
            break;
        case ZOMBIE_MOVE_STATE::ATK_TRIGGER:
            // A shooter fires whatever the distance is by now. A melee blow lands only if the
            // player is still within reach, so stepping back during the swing avoids it.
            if (Zombie_Atk_Type == ZOMBIE_ATK_TYPE::SHOTTING) Shotting_Bullet_Make();
            else if (distance < reach && GamePlay_Script) GamePlay_Script->Player_HP_Minus(Power, transform().position());
            Atk_Between_Now_Time = Atk_Between_MAX_Time;
            Zombie_Move_State = ZOMBIE_MOVE_STATE::ATK_WAIT;
            break;
        case ZOMBIE_MOVE_STATE::ATK_END:
            Ani_Play(ZOMBIE_ANI_KIND::IDLE);
            // ATK_INIT checks reach and facing again, and sends the zombie walking if the player
            // has moved off.
            Zombie_Move_State = ZOMBIE_MOVE_STATE::ATK_INIT;
            break;
        case ZOMBIE_MOVE_STATE::DAMAGE_INIT:
            Ani_Play(ZOMBIE_ANI_KIND::DAMAGE);
            Damage_Wait_Time = 0;
            NaviMesh_Stop_Moving();
            Zombie_Move_State = ZOMBIE_MOVE_STATE::DAMAGE;
            break;
        case ZOMBIE_MOVE_STATE::DAMAGE:
            Damage_Wait_Time += dt;
            if (Damage_Wait_Time >= Damage_Wait_MAX_Time) {
                Damage_Wait_Time = 0;
                // Going through MOVE_INIT switches the agent back on, which DAMAGE_INIT switched
                // off.
                Zombie_Move_State = ZOMBIE_MOVE_STATE::MOVE_INIT;
            }
            break;
        case ZOMBIE_MOVE_STATE::DIE_INIT:
            // The animator has to stop before the ragdoll starts, or both would set the same
            // bones.
            if (Zombie_Animator) Zombie_Animator->SetEnabled(false);
            NaviMesh_Stop_Moving();
            if (Raycast_Check_Box_OJ) Raycast_Check_Box_OJ->SetActive(false);
            Ragdoll_Start();
            Destroy_Time = 0;
            Zombie_Move_State = ZOMBIE_MOVE_STATE::DIE;
            break;
        case ZOMBIE_MOVE_STATE::DIE:
            Destroy_Time += dt;
            // Settle receives the share of the settling period that has passed: with a start of 2
            // seconds and an end of 4, a Destroy_Time of 3 gives 0.5.
            if (Ragdoll_Bodies && Destroy_Time >= Settle_Start_Time)
                Ragdoll_Bodies->Settle((Destroy_Time - Settle_Start_Time) / (Settle_End_Time - Settle_Start_Time));
            if (Destroy_Time >= Destroy_MAX_Time) {
                // The controller is told by ID while the zombie still exists, and the object is
                // removed afterwards.
                if (GamePlay_Script) GamePlay_Script->Zombie_Script_Delete(Make_ID_Count);
                Arrow_UI_OJ_Destroy();
                gameObject().world().Destroy(&gameObject());
                // Keeps a further Update from reporting the same zombie again.
                Operation_Check = false;
            }
            break;
    }
}

void ZOMBIE_Script::NaviMesh_Stop_Moving() {
    if (Navi_Mesh) Navi_Mesh->SetEnabled(false);
}

void ZOMBIE_Script::NaviMesh_Resume_Moving() {
    if (Navi_Mesh) Navi_Mesh->SetEnabled(true);
}

// The ray follows the zombie's own forward direction, so it tests facing as well as range.
// Triggers are included because the player's body is one, and all hits are searched so that
// another zombie in front does not hide the player.
bool ZOMBIE_Script::Target_Raycast_Check() const {
    const auto hits = vq::Physics::RaycastAll(transform().position() + Eye_Offset, transform().forward(), Atk_Distance,
                                              vq::kAllLayers, vq::Triggers::Include);
    return std::any_of(hits.begin(), hits.end(), [](const vq::PhysicsHit& hit) { return hit.gameObject().CompareTag("Player"); });
}

// Applies one hit and, when it is fatal, records the kill. It only sets the state; Update does the
// rest, so a zombie paused by Zombie_Stop_Init falls or flinches once it is resumed.
void ZOMBIE_Script::Zombi_Hit_Operation(float Damage, bool Critical_Check, bool HeadShot_Check, vq::Vec3 Start_Pos,
                                        vq::Vec3 Target_Pos, WEAPON_TYPE Weapon_Type) {
    // Hits on a dying or fallen zombie are dropped, so several hits in one frame cannot count the
    // same kill twice.
    if (Zombie_Move_State == ZOMBIE_MOVE_STATE::DIE_INIT || Zombie_Move_State == ZOMBIE_MOVE_STATE::DIE) return;
    NOW_HP -= Damage;
    if (Hit_Flash) Hit_Flash->Flash(*this);
    if (NOW_HP <= 0) {
        // Kept for Ragdoll_Start, which runs later from DIE_INIT and needs the line of the fatal
        // shot.
        R_Start_Pos = Start_Pos;
        R_Target_Pos = Target_Pos;
        R_Weapon_Type = Weapon_Type;
        // Exactly 0 matters: Arrow_UI_Operation takes any other value as a living zombie, so a
        // negative rest would keep the arrow on show.
        NOW_HP = 0;
        GAMEPLAY_UI_Script* screen = GamePlay_Script ? GamePlay_Script->GamePlay_UI_Script : nullptr;
        if (HeadShot_Check) {
            if (screen) screen->HeadShot_Effect_View();
            if (GamePlay_Script) ++GamePlay_Script->Mission_HeadShot_Kill_Count;
        } else if (screen) {
            screen->Zombie_Kill_Effect_View();
        }
        // Independent of the headshot count, so a hand gun headshot raises both counters.
        if (Weapon_Type == WEAPON_TYPE::HAND_GUN && GamePlay_Script) ++GamePlay_Script->Mission_Sub_Weapon_Kill_Count;
        if (GamePlay_Script) GamePlay_Script->Zombie_Die_Init(Weapon_Type);
        Zombie_Move_State = ZOMBIE_MOVE_STATE::DIE_INIT;
        return;
    }
    // Of the hits it survives, only a critical one interrupts the zombie. It cuts off an attack at
    // any stage, and before ATK_TRIGGER is handled the blow is lost.
    if (Critical_Check) Zombie_Move_State = ZOMBIE_MOVE_STATE::DAMAGE_INIT;
}

void ZOMBIE_Script::Bullet_Hit_Operation(vq::Vec3) {
    // The source reported with the damage is where the zombie stands, not where its bullet struck.
    if (GamePlay_Script) GamePlay_Script->Player_HP_Minus(Power, transform().position());
}

// Pausing notes whether the agent was on, because it is off during an attack or pain, and resuming
// restores that. Calls should alternate: a second pause in a row would note the agent as off.
void ZOMBIE_Script::Zombie_Stop_Init(bool Stop_Check) {
    if (Stop_Check) {
        Operation_Check = false;
        Before_Navi_Mesh_enabled = Navi_Mesh && Navi_Mesh->enabled();
        NaviMesh_Stop_Moving();
    } else {
        Operation_Check = true;
        if (Navi_Mesh) Navi_Mesh->SetEnabled(Before_Navi_Mesh_enabled);
    }
}

// Each step also requires the state it leaves, so one attack strikes once although the time stays
// past the mark. With a damage time of 0.4 and a length of 1, the blow is released at 0.4, Update
// deals it and moves to ATK_WAIT, and ATK_END follows at 1.
void ZOMBIE_Script::Animator_OnStateUpdate(STATE_MACHINE State_Machine, const vq::AnimatorStateInfo& stateInfo, float Ani_Playing_Time) {
    if (State_Machine != STATE_MACHINE::ATTACK_STATE) return;
    if (Ani_Playing_Time >= Atk_Damage_Event_Time && Zombie_Move_State == ZOMBIE_MOVE_STATE::ATK_START)
        Zombie_Move_State = ZOMBIE_MOVE_STATE::ATK_TRIGGER;
    if (Ani_Playing_Time >= stateInfo.length && Zombie_Move_State == ZOMBIE_MOVE_STATE::ATK_WAIT)
        Zombie_Move_State = ZOMBIE_MOVE_STATE::ATK_END;
}

void ZOMBIE_Script::Shotting_Bullet_Make() {
    const vq::Quat rotation = transform().rotation();
    const vq::Vec3 start = transform().position() + rotation * Bullet_Muzzle_Offset;
    // Without a living target the aim point lies straight ahead, so the shot flies the way the
    // zombie faces.
    const vq::Vec3 aim = Target_Alive() ? Target_Transform->position() : start + transform().forward();
    const vq::Vec3 force = (aim - start).Normalized() * Bullet_Force;
    vq::GameObject* bullet = vq::Templates::Instantiate(Bullet_Prefab_Path);
    if (!bullet) return;
    ENEMY_BULLET_Script* script = bullet->GetComponent<ENEMY_BULLET_Script>();
    if (!script) {
        vq::log::Error("[" + gameObject().name() + "] " + Bullet_Prefab_Path + " has no ENEMY_BULLET_Script");
        // The lifetime is set by the missing script, so without this the object would stay in the
        // world.
        gameObject().world().Destroy(bullet);
        return;
    }
    script->Direct_Shot(this, start, rotation, force);
}

// The default value acts on a thrown GRENADE only: for the two launchers Ragdoll_Start uses an
// explosion instead of this push.
float ZOMBIE_Script::Ragdoll_Push_Power(WEAPON_TYPE Weapon_Type) {
    switch (Weapon_Type) {
        case WEAPON_TYPE::RIFLE:
        case WEAPON_TYPE::SUB_MACHINE_GUN:
            return 500;
        case WEAPON_TYPE::HAND_GUN:
        case WEAPON_TYPE::KNIFE:
            return 400;
        case WEAPON_TYPE::SHOTGUN:
        case WEAPON_TYPE::SNIPER:
            return 700;
        default:
            return 1000;
    }
}

void ZOMBIE_Script::Ragdoll_Start() {
    const bool launcher = R_Weapon_Type == WEAPON_TYPE::GRENADE_LAUNCHER || R_Weapon_Type == WEAPON_TYPE::ROCKET_LAUNCHER;
    const vq::Vec3 push = (R_Target_Pos - R_Start_Pos).Normalized() * Ragdoll_Push_Power(R_Weapon_Type);
    // Comes before the forces, so that they act on a body that has already been released.
    if (Ragdoll_Bodies) Ragdoll_Bodies->GoLimp(vq::layers::NameToLayer("Ragdoll"));
    for (vq::GameObject* part : Ragdoll_OJ) {
        if (!part) continue;
        vq::Rigidbody* body = part->GetComponent<vq::Rigidbody>();
        if (!body) continue;
        // A launcher throws the parts outward from the point of impact, other weapons push them
        // along the line of the shot. Each part receives the full push, not a share of it, so a
        // zombie with more parts gets more force in total.
        if (launcher) body->AddExplosionForce(20, R_Target_Pos, 3, 0.5f, vq::ForceMode::Impulse);
        else body->AddForceAtPosition(push, R_Target_Pos, vq::ForceMode::Force);
    }
}

void ZOMBIE_Script::Ani_Play(ZOMBIE_ANI_KIND Ani_Kind) {
    if (!Zombie_Animator) return;
    vq::Random& random = vq::Random::Shared();
    switch (Ani_Kind) {
        case ZOMBIE_ANI_KIND::IDLE:
            Zombie_Animator->CrossFade(Zombie_Idel_Hash[static_cast<int>(Zombie_Idel_Index)], 0.1f);
            break;
        case ZOMBIE_ANI_KIND::MOVE:
            Zombie_Animator->CrossFade(Zombie_Move_Hash[static_cast<int>(Zombie_Move_Index)], 0.1f);
            break;
        case ZOMBIE_ANI_KIND::ATK:
            Zombie_Animator->CrossFade(Zombie_Atk_Hash[static_cast<int>(Zombie_Atk_Index)], 0.05f);
            break;
        case ZOMBIE_ANI_KIND::DAMAGE:
            Zombie_Animator->CrossFade(Zombie_Damage_Hash[random.Range(0, 3)], 0.1f);
            break;
        case ZOMBIE_ANI_KIND::DIE:
            Zombie_Animator->Play(Die_Hash[random.Range(0, 3)]);
            break;
        case ZOMBIE_ANI_KIND::HEAD_DIE:
            // Head deaths draw from slot 3 on, which is the state "die4"; ordinary deaths draw
            // from the front of the same array.
            Zombie_Animator->Play(Die_Hash[3 + random.Range(0, 2)]);
            break;
    }
}

void ZOMBIE_Script::Animator_Speed_Init(float _Ani_Speed) {
    if (Zombie_Animator) Zombie_Animator->SetFloat(Zombie_Animator_Speed_Hash, _Ani_Speed);
}

vq::Quat ZOMBIE_Script::SmoothLooAk(const vq::Transform& Rotation_Transform, const vq::Transform& _Target_Transform, float Speed) const {
    return Link_Script::i().SmoothLooAk(Rotation_Transform, _Target_Transform, Speed);
}

void ZOMBIE_Script::Arrow_UI_Make_Init() {
    vq::GameObject* panel = Link_Script::i().Template_Load(Arrow_Prefab_Path, Arrow_Prefab_Name);
    if (panel) {
        panel->transform().SetAsFirstSibling();
        Arrow_UI_OJ = vq::Ref<vq::GameObject>(panel);
        Arrow_UI_Img = panel->GetComponentInChildren<vq::UiImage>(true);
    }
    PLAYER_Script* player = Player_Script.Get();
    Arrow_Camera = vq::Ref<vq::CameraComponent>(player ? player->Main_Camera : nullptr);
    // A plain pointer that is good only as long as the camera exists, so Arrow_Camera is tested
    // before each use.
    Arrow_Camera_Transform = Arrow_Camera ? &Arrow_Camera->transform() : nullptr;
    Player_Layer = vq::layers::NameToLayer("PostProcessing");
    // Leaves out the Zombie layer, so that bodies on it do not count as cover in
    // Camera_Front_Check.
    Pass_Layer = ~vq::layers::GetMask({"Zombie"});
}

void ZOMBIE_Script::Arrow_UI_Operation() {
    vq::GameObject* arrow = Arrow_UI_OJ.Get();
    if (!arrow) return;
    const vq::Vec3 position = transform().position();
    // Shown while the zombie lives out of the player's sight; switched only when that changes,
    // as hiding and showing it again walks its interface parts.
    const bool shown = NOW_HP != 0 && Arrow_Camera && !Camera_Front_Check(position + Eye_Offset);
    arrow->SetActive(shown);
    if (!shown) return;
    if (Arrow_UI_Img) {
        const float squared = (Arrow_Camera_Transform->position() - position).SqrLength();
        vq::Color color = Arrow_UI_Img->color();
        // Fades with the square of the distance: 0.8 at 10 units and the lower limit of 0.2 from
        // 20 units on, so a far zombie's arrow stays visible.
        color.a = std::max(1.0f - 0.002f * squared, 0.2f);
        Arrow_UI_Img->SetColor(color);
    }
    PLAYER_Script* player = Player_Script.Get();
    if (player && player->Zombie_LookAt_OJ) {
        vq::Transform& look = player->Zombie_LookAt_OJ->transform();
        // The node hangs on the player and is turned anew for each zombie's arrow, so the yaw has
        // to be read straight after LookAt. The sign is reversed because a positive turn on screen
        // runs counterclockwise: a zombie to the right has a yaw of 90, and the arrow turns by -90
        // to point right.
        look.LookAt(position);
        const float yaw = look.localEulerAngles().y;
        arrow->transform().SetLocalRotation(vq::Quat::Euler(0, 0, -yaw));
        Arrow_Ring_Place(yaw);
    }
}

void ZOMBIE_Script::Arrow_Ring_Place(float yaw) {
    // Only an image below the arrow's root is moved along the ring; one that sits on the root
    // itself stays where it is.
    if (!Arrow_UI_Img || &Arrow_UI_Img->gameObject() == Arrow_UI_OJ.Get()) return;
    PLAYER_Script* player = Player_Script.Get();
    if (player && player->Player_Control_Script) {
        // Inside the screen's edge and clear of the HUD's buttons, which the HUD knows.
        const vq::UiRect* rect = Arrow_UI_Img->gameObject().GetComponent<vq::UiRect>();
        vq::Vec2 size = rect ? rect->sizeDelta() : vq::Vec2{60, 60};
        vq::Vec2 at = player->Player_Control_Script->Arrow_Ring_Point(yaw, size);
        Arrow_UI_Img->transform().SetLocalPosition({at.x, at.y, 0});
        return;
    }
    const float radians = yaw * vq::kDeg2Rad;
    // Without the player's controls the arrow runs on a plain ellipse about the centre: a yaw of 0
    // puts it at the top, 90 at the right end and 180 at the bottom.
    Arrow_UI_Img->transform().SetLocalPosition(
        {Arrow_Ring_Radius.x * std::sin(radians), Arrow_Ring_Radius.y * std::cos(radians), 0});
}

// Tells whether the player can see the point: it must fall inside the screen, and the line from it
// to the camera must be free.
bool ZOMBIE_Script::Camera_Front_Check(vq::Vec3 OJ_World_Pos) {
    if (!Arrow_Camera) return false;
    Screen_Pos = Arrow_Camera->WorldToScreenPoint(OJ_World_Pos);
    // The depth test is needed because a point behind the camera can also give coordinates inside
    // the screen.
    const bool on_screen = Screen_Pos.x > 0 && Screen_Pos.x < static_cast<float>(vq::Screen::width()) && Screen_Pos.y > 0 &&
                           Screen_Pos.y < static_cast<float>(vq::Screen::height()) && Screen_Pos.z > 0;
    if (!on_screen) return false;
    auto hit = vq::Physics::Linecast(OJ_World_Pos, Arrow_Camera_Transform->position(), Pass_Layer);
    if (!hit) return true;
    // A hit on this layer does not count as cover, so the zombie is still taken as seen.
    return hit->gameObject().layer() == Player_Layer;
}

// Runs in the DIE state and again from OnDestroy; clearing the reference makes the second call
// harmless. The image pointer is cleared too, as the image goes with the arrow.
void ZOMBIE_Script::Arrow_UI_OJ_Destroy() {
    if (vq::GameObject* arrow = Arrow_UI_OJ.Get()) arrow->world().Destroy(arrow);
    Arrow_UI_OJ.Reset();
    Arrow_UI_Img = nullptr;
}
