/*
 * Runs a single weapon: its authored values, saved level and lock state, ammunition, clips and
 * timed actions. Load reads the fields and Awake completes the object references. A Start method
 * sets a state and launches a routine, which plays a clip, waits and then moves the state on for
 * callers to read. Firing and zooming share Weapon_Shot_State, so neither can begin during the
 * other, and the knife and grenade also need it idle. Reloading keeps a separate state.
 */
#include "weapons/WEAPON_Script.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "app/SoundManager.h"
#include "data/SAVE_Script.h"
#include "platform/animation/Animation.h"
#include "platform/components/CameraComponent.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadContext.h"
#include "platform/scene/Templates.h"
#include "weapons/WEAPON_ENUM_NAMES.h"

VQ_REGISTER_COMPONENT(WEAPON_Script);

namespace {

constexpr float Muzzle_Flash_Seconds = 0.05f;
constexpr float Fov_Ease_Per_Second = 5.0f;

// Puts a part of the template on the model's node at that path, so that it follows the node's clips.
void Ride_Model_Node(vq::Transform* part, vq::Animation* model, std::string_view path) {
    // Without a model or a matching node the part keeps its authored place. The node test also
    // stops a part from becoming its own parent.
    if (!part || !model) return;
    vq::Transform* node = model->transform().Find(path);
    if (!node || node == part) return;
    part->SetParent(node, false);
    // Clearing the local pose puts the part exactly on the node, whatever offset it was authored
    // with.
    part->SetLocalPosition(vq::Vec3::Zero());
    part->SetLocalRotation(vq::Quat::Identity());
}

}  // namespace

// Each member's current value serves as the fallback, so the defaults in the header apply to
// fields left out. An unknown weapon or reload type also keeps its default.
void WEAPON_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    Weapon_Index = fields.Get("Weapon_Index", Weapon_Index);
    Weapon_Name = fields.Get("Weapon_Name", Weapon_Name.c_str());
    Weapon_Type = Weapon_Type_From(fields.Find("Weapon_Type"), Weapon_Type);
    Reload_Type = Reload_Type_From(fields.Find("Reload_Type"), Reload_Type);
    Fire_Speed = fields.Get("Fire_Speed", Fire_Speed);
    Knife_Speed = fields.Get("Knife_Speed", Knife_Speed);
    Power = fields.Get("Power", Power);
    Critical_Percent = fields.Get("Critical_Percent", Critical_Percent);
    Through_Shot_Percent = fields.Get("Through_Shot_Percent", Through_Shot_Percent);
    Aim_Move_Distance = fields.Get("Aim_Move_Distance", Aim_Move_Distance);
    Aim_Move_Distance_Plus = fields.Get("Aim_Move_Distance_Plus", Aim_Move_Distance_Plus);
    Gun_Camera_Zoom_Out_FOV = fields.Get("Gun_Camera_Zoom_Out_FOV", Gun_Camera_Zoom_Out_FOV);
    Gun_Camera_Zoom_In_FOV = fields.Get("Gun_Camera_Zoom_In_FOV", Gun_Camera_Zoom_In_FOV);
    // Negative ammunition counts are raised to 0, which keeps the arithmetic in Reload_Init from
    // working with a negative capacity.
    Magazine_MAX = std::max(0, fields.Get("Magazine_MAX", Magazine_MAX));
    Beginning_Totoal_Bullet = std::max(0, fields.Get("Beginning_Totoal_Bullet", Beginning_Totoal_Bullet));
    Weapons_Price = fields.Get("Weapons_Price", Weapons_Price);
    Bullet_Price = fields.Get("Bullet_Price", Bullet_Price);
    UnLock_Need_Star = fields.Get("UnLock_Need_Star", UnLock_Need_Star);
    Gold_Buy_Price = fields.Get("Gold_Buy_Price", Gold_Buy_Price);
    Coin_Buy_Price = fields.Get("Coin_Buy_Price", Coin_Buy_Price);
    Upgrade_Buy_Price = fields.Get("Upgrade_Buy_Price", Upgrade_Buy_Price);
    Weapon_Animation = context.Component<vq::Animation>(fields, "Weapon_Animation");
    Gun_Camera = context.Component<vq::CameraComponent>(fields, "Gun_Camera");
    if (vq::GameObject* muzzle = context.Object(fields, "Laser_Shot_Start")) Laser_Shot_Start = &muzzle->transform();
    Grenade_Spawn_Point = context.Object(fields, "Grenade_Spawn_Point");
    Rocket_Launcher_Bullet_OJ = context.Object(fields, "Rocket_Launcher_Bullet_OJ");
    Muzzle_Flash_OJ = context.Object(fields, "Muzzle_Flash_OJ");
    Shell_Casing = fields.Get("Shell_Casing", Shell_Casing.c_str());
    Fire_Sound = fields.Get("Fire_Sound", Fire_Sound);
    Reload_Sound = fields.Get("Reload_Sound", Reload_Sound);
}

void WEAPON_Script::Awake() {
    // The animation has to be settled first, because the nodes below are looked up under it.
    if (!Weapon_Animation) Weapon_Animation = gameObject().GetComponentInChildren<vq::Animation>(true);
    if (!Gun_Camera) Gun_Camera = gameObject().GetComponentInChildren<vq::CameraComponent>(true);
    // The muzzle (with its flash) and the launcher's rocket ride the model's nodes, so that they
    // follow the recoil and the reload.
    Ride_Model_Node(Laser_Shot_Start, Weapon_Animation, Muzzle_Node);
    if (Rocket_Launcher_Bullet_OJ) Ride_Model_Node(&Rocket_Launcher_Bullet_OJ->transform(), Weapon_Animation, Rocket_Node);
    // This fallback comes after the reparenting; set earlier, it would hand the weapon's own
    // transform to Ride_Model_Node, to be placed under its own model.
    if (!Laser_Shot_Start) Laser_Shot_Start = &transform();
    if (Muzzle_Flash_OJ) Muzzle_Flash_OJ->SetActive(false);
}

// Each level above the first adds 20 percent of the base: a Power of 20 gives 20 at level 1 and 28
// at level 3.
float WEAPON_Script::Power_Reuslt() const {
    return Power * (static_cast<float>(Weapon_Level - 1) * 0.2f + 1.0f);
}

// Each level above the first adds half of the base, so 10 becomes 20 at level 3.
float WEAPON_Script::Critical_Percent_Reuslt() const {
    return Critical_Percent * (static_cast<float>(Weapon_Level - 1) * 0.5f + 1.0f);
}

void WEAPON_Script::Beginning_Bullet_Init(float Total_Bullet_Up) {
    float start = static_cast<float>(Beginning_Totoal_Bullet);
    float x = start * Total_Bullet_Up + start;
    float whole = std::trunc(x);
    Totoal_Bullet = static_cast<int>(x - whole < 0.5f ? whole : std::trunc(x + 1.0f));
}

// Moves rounds from the reserve to the magazine, keeping their sum. With a capacity of 7 and 2
// loaded, a reserve of 3 ends as 5 loaded and 0 left; a reserve of 20 ends as 7 and 15. A full
// magazine changes nothing.
void WEAPON_Script::Reload_Init() {
    int need = Magazine_MAX - Magazine_NOW;
    if (need <= 0) return;
    if (Totoal_Bullet < need) {
        Magazine_NOW += Totoal_Bullet;
        Totoal_Bullet = 0;
    } else {
        Magazine_NOW = Magazine_MAX;
        Totoal_Bullet -= need;
    }
}

// Plus_Num may be negative; the reserve stops at 0.
void WEAPON_Script::Total_Bullet_Plus(int Plus_Num) { Totoal_Bullet = std::max(0, Totoal_Bullet + Plus_Num); }

// Returns all three states to IDLE so that new actions are accepted; ammunition and saved values
// stay as they are.
void WEAPON_Script::Weapon_Init() {
    Weapon_Shot_State = SHOT_STATE::IDLE;
    Weapon_Reload_State = RELOAD_STATE::IDLE;
    Skill_State = SKILL_STATE::IDLE;
}

void WEAPON_Script::Weapon_View(bool View_Check) { gameObject().SetActive(View_Check); }

// These keys tie a save to its weapon, as in "Weapon_Level_10000". Changing a prefix or a
// Weapon_Index cuts the weapon off from the values already stored.
std::string WEAPON_Script::Data_Check_Key(int Weapon_Index) { return "Weapon_Data_Check_" + std::to_string(Weapon_Index); }
std::string WEAPON_Script::Unlock_State_Key(int Weapon_Index) { return "Weapon_Unlock_State_" + std::to_string(Weapon_Index); }
std::string WEAPON_Script::Level_Key(int Weapon_Index) { return "Weapon_Level_" + std::to_string(Weapon_Index); }

// The check flag tells whether this weapon has been saved before. If it is not set, the weapon
// starts locked at level 1, except the starting weapon, which is already owned.
void WEAPON_Script::Weapon_Data_Load() {
    if (SAVE_Script::LoadData_Get_Bool(Data_Check_Key(Weapon_Index))) {
        Weapon_Unlock_State = SAVE_Script::LoadData_Get_Int(Unlock_State_Key(Weapon_Index));
        Weapon_Level = SAVE_Script::LoadData_Get_Int(Level_Key(Weapon_Index));
        return;
    }
    // Set before Weapon_Data_Save so that its one flush covers the flag as well as the state and
    // level.
    SAVE_Script::SaveData(Data_Check_Key(Weapon_Index), true);
    Weapon_Unlock_State = static_cast<int>(WEAPON_LOCK_STATE::LOCK);
    Weapon_Level = 1;
    if (Weapon_Index == Starting_Weapon_Index) Weapon_Unlock_State = static_cast<int>(WEAPON_LOCK_STATE::BUY_SUCCESS);
    Weapon_Data_Save();
}

void WEAPON_Script::Weapon_Data_Save() {
    Weapon_Data_Write();
    SAVE_Script::SaveData_Record();
}

void WEAPON_Script::Weapon_Data_Write() const {
    SAVE_Script::SaveData(Unlock_State_Key(Weapon_Index), Weapon_Unlock_State);
    SAVE_Script::SaveData(Level_Key(Weapon_Index), Weapon_Level);
}

// Clearing the flag sends Weapon_Data_Load down its first-time path, which overwrites the state
// and level with the defaults and flushes them.
void WEAPON_Script::Weapon_Data_Reset() {
    SAVE_Script::SaveData(Data_Check_Key(Weapon_Index), false);
    Weapon_Data_Load();
}

// A call while a shot or zoom is under way is dropped, not queued. The magazine is not tested
// here, so an empty one is the caller's concern.
void WEAPON_Script::Fire_Start(ZOOM_STATE _Zoom_State, bool Bullet_Minus) {
    if (Weapon_Shot_State != SHOT_STATE::IDLE) return;
    Weapon_Shot_State = SHOT_STATE::SHOTTING;
    StartRoutine(Fire_Routine(_Zoom_State, Bullet_Minus));
}

vq::Routine WEAPON_Script::Fire_Routine(ZOOM_STATE _Zoom_State, bool Bullet_Minus) {
    if (Bullet_Minus) Magazine_NOW -= 1;
    // Every zoom state other than ZOOM_OUT_IDLE, including the moves between, uses the zoomed
    // clip.
    Animation_Play(_Zoom_State != ZOOM_STATE::ZOOM_OUT_IDLE ? "Zoom_Fire" : "Fire", 1);
    if (Fire_Sound > 0) SoundManager::i().Sound_One_Play(SoundManager::i().Audio_Source_Effect, Fire_Sound);
    if (Muzzle_Flash_OJ) StartRoutine(Muzzle_Flash_Routine());
    Shell_Casing_Eject();
    // Fire_Speed is the wait in seconds between shots, so a larger value fires more slowly: 0.25
    // allows at most four shots a second.
    co_await vq::WaitSeconds{Fire_Speed};
    Weapon_Shot_State = SHOT_STATE::IDLE;
}

// Needs Muzzle_Flash_OJ to be set; Fire_Routine checks it before starting this.
vq::Routine WEAPON_Script::Muzzle_Flash_Routine() {
    Muzzle_Flash_OJ->SetActive(true);
    // The frame number picks the roll so that successive flashes differ: frame 10 gives 110
    // degrees, frame 11 gives 157.
    Muzzle_Flash_OJ->transform().SetLocalEulerAngles({0, 0, static_cast<float>(vq::Time::frameCount() * 47 % 360)});
    co_await vq::WaitSeconds{Muzzle_Flash_Seconds};
    Muzzle_Flash_OJ->SetActive(false);
}

void WEAPON_Script::Shell_Casing_Eject() {
    if (Shell_Casing.empty() || !Weapon_Animation) return;
    vq::Transform* port = Weapon_Animation->transform().Find(Port_Node);
    vq::Transform* root = Weapon_Animation->transform().Find(Model_Root_Node);
    if (!port || !root) return;
    // Parented to the still root and only placed at the port, so the case does not follow the
    // gun's recoil after leaving it.
    if (vq::GameObject* casing = vq::Templates::Instantiate(Shell_Casing, root)) {
        casing->transform().SetPosition(port->position());
        casing->transform().SetRotation(port->rotation());
    }
}

// RELOAD_END blocks a new reload just as RELOADING does, so the state must be back at IDLE before
// the next call.
void WEAPON_Script::Reload_Ani_Play(float Ani_Speed) {
    if (Weapon_Reload_State != RELOAD_STATE::IDLE) return;
    Weapon_Reload_State = RELOAD_STATE::RELOADING;
    StartRoutine(Reload_Routine(Ani_Speed));
}

vq::Routine WEAPON_Script::Reload_Routine(float Ani_Speed) {
    static constexpr std::array<const char*, 1> Magazine_Clips{"Reload"};
    // The repeats of the middle clip are fixed and do not depend on how many rounds are missing.
    static constexpr std::array<const char*, 5> Shotgun_Clips{"Reload_1", "Reload_2", "Reload_2", "Reload_2", "Reload_3"};
    static constexpr std::array<const char*, 4> Sniper_Clips{"Reload_1", "Reload_2", "Reload_2", "Reload_3"};
    std::vector<const char*> clips;
    switch (Reload_Type) {
    case RELOAD_TYPE::ROCKET_LAUNCHER_BULLET:
        // Shown before the clip starts, so the rocket is visible while it is being loaded.
        if (Rocket_Launcher_Bullet_OJ) Rocket_Launcher_Bullet_OJ->SetActive(true);
        clips.assign(Magazine_Clips.begin(), Magazine_Clips.end());
        break;
    case RELOAD_TYPE::SHOTGUN_BULLET: clips.assign(Shotgun_Clips.begin(), Shotgun_Clips.end()); break;
    case RELOAD_TYPE::SNIPER_BULLET: clips.assign(Sniper_Clips.begin(), Sniper_Clips.end()); break;
    case RELOAD_TYPE::MAGAZINE: clips.assign(Magazine_Clips.begin(), Magazine_Clips.end()); break;
    }
    if (Reload_Sound > 0) SoundManager::i().Sound_One_Play(SoundManager::i().Audio_Source_Effect, Reload_Sound);
    for (const char* clip : clips) {
        Animation_Play(clip, Ani_Speed);
        // The wait follows the playback speed, so a faster reload also finishes sooner.
        co_await vq::WaitSeconds{Animation_Length(clip, Ani_Speed)};
    }
    // Rounds move in one step after the last clip; a reload that does not get this far leaves the
    // ammunition unchanged. The state changes last, so whoever sees RELOAD_END finds the new
    // counts.
    Reload_Init();
    Weapon_Reload_State = RELOAD_STATE::RELOAD_END;
}

// The two waits add up: a Knife_Speed of 0.4 reaches ACTION_START after 0.2 seconds and END after
// 0.6.
void WEAPON_Script::Knife_Start() {
    if (Weapon_Shot_State != SHOT_STATE::IDLE) return;
    Skill_State = SKILL_STATE::START;
    StartRoutine(Skill_Routine("Knife_Attack", Knife_Speed * 0.5f, Knife_Speed));
}

void WEAPON_Script::Grenade_Start() {
    if (Weapon_Shot_State != SHOT_STATE::IDLE) return;
    Skill_State = SKILL_STATE::START;
    // With Grenade_Speed at 0.5, the action comes after 0.35 seconds and the end after 0.85.
    StartRoutine(Skill_Routine("Grenade", Grenade_Speed * 0.7f, Grenade_Speed));
}

// Only marks the moments of the action; the hit or throw is left to whoever watches Skill_State.
// Clip_Name is taken by value so that the suspended routine owns its text.
vq::Routine WEAPON_Script::Skill_Routine(std::string Clip_Name, float Action_Wait, float End_Wait) {
    Animation_Play(Clip_Name, 1);
    co_await vq::WaitSeconds{Action_Wait};
    Skill_State = SKILL_STATE::ACTION_START;
    co_await vq::WaitSeconds{End_Wait};
    Skill_State = SKILL_STATE::END;
}

void WEAPON_Script::Zoom_In_Start() {
    if (Weapon_Shot_State != SHOT_STATE::IDLE) return;
    Weapon_Shot_State = SHOT_STATE::ZOOM_IN_ANI;
    StartRoutine(Zoom_Routine("Zoom_In"));
}

void WEAPON_Script::Zoom_Out_Start() {
    if (Weapon_Shot_State != SHOT_STATE::IDLE) return;
    Weapon_Shot_State = SHOT_STATE::ZOOM_OUT_ANI;
    StartRoutine(Zoom_Routine("Zoom_Out"));
}

// Holds the shared shot state for the length of the clip, which keeps firing out until the zoom is
// done. Without an animation the length is 0.
vq::Routine WEAPON_Script::Zoom_Routine(std::string Clip_Name) {
    Animation_Play(Clip_Name, 1);
    co_await vq::WaitSeconds{Animation_Length(Clip_Name, 1)};
    Weapon_Shot_State = SHOT_STATE::IDLE;
}

void WEAPON_Script::Zoom_In_FOV() {
    if (!Gun_Camera) return;
    // Each call closes part of the remaining gap: at 0.02 seconds a frame t is 0.1, so 60 heading
    // for 40 goes to 58, then 56.2. The clamp keeps a frame longer than 0.2 seconds from
    // overshooting.
    float t = std::clamp(vq::Time::deltaTime() * Fov_Ease_Per_Second, 0.0f, 1.0f);
    Gun_Camera->SetFieldOfView(vq::Lerp(Gun_Camera->fieldOfView(), Gun_Camera_Zoom_In_FOV, t));
}

void WEAPON_Script::Zoom_Out_FOV() {
    if (!Gun_Camera) return;
    float t = std::clamp(vq::Time::deltaTime() * Fov_Ease_Per_Second, 0.0f, 1.0f);
    Gun_Camera->SetFieldOfView(vq::Lerp(Gun_Camera->fieldOfView(), Gun_Camera_Zoom_Out_FOV, t));
}

// Starts the clip even if another is playing. The name is recorded first, so Now_Ani_Name holds
// the last one requested even when the weapon has no such clip.
void WEAPON_Script::Animation_Play(std::string_view Ani_Name, float Ani_Speed) {
    Now_Ani_Name = std::string(Ani_Name);
    if (!Weapon_Animation) return;
    vq::AnimationState* state = Weapon_Animation->GetState(Ani_Name);
    if (!state) return;
    state->speed = Ani_Speed;
    // Stopping first lets a clip that is still running start again, as when shots follow quickly.
    Weapon_Animation->Stop(Ani_Name);
    Weapon_Animation->Play(Ani_Name);
}

// Gives way to whatever is playing, so idle and walk clips can be requested repeatedly without
// cutting off a shot or reload. The name is recorded only when the clip starts.
void WEAPON_Script::Animation_Basic_Play(std::string_view Ani_Name, float Ani_Speed) {
    if (!Weapon_Animation || Weapon_Animation->IsPlaying()) return;
    vq::AnimationState* state = Weapon_Animation->GetState(Ani_Name);
    if (!state) return;
    state->speed = Ani_Speed;
    Weapon_Animation->Play(Ani_Name);
    Now_Ani_Name = std::string(Ani_Name);
}

// Gives the playing time in seconds: a 2-second clip at speed 4 takes 0.5. A speed of 0 or less
// gives 0, which avoids the division and leaves the routines no time to wait.
float WEAPON_Script::Animation_Length(std::string_view Ani_Name, float Ani_Speed) const {
    if (!Weapon_Animation || Ani_Speed <= 0) return 0;
    return (1.0f / Ani_Speed) * Weapon_Animation->Length(Ani_Name);
}

// Acts on the clip last recorded in Now_Ani_Name.
void WEAPON_Script::Animation_Stop() {
    if (Weapon_Animation) Weapon_Animation->Stop(Now_Ani_Name);
}

void WEAPON_Script::Animation_Stop(std::string_view Ani_Name) {
    if (Weapon_Animation) Weapon_Animation->Stop(Ani_Name);
}

bool WEAPON_Script::Animation_isPlaying() const { return Weapon_Animation && Weapon_Animation->IsPlaying(); }

bool WEAPON_Script::Animation_isPlaying(std::string_view Ani_Name) const {
    return Weapon_Animation && Weapon_Animation->IsPlaying(Ani_Name);
}

// Freezes the current clip by setting its speed to 0 and keeps the old speed for Animation_Resume.
// Use the two in pairs, since the speed saved is the one in force at this call. Routine waits are
// not touched.
void WEAPON_Script::Animation_Pause() {
    if (!Weapon_Animation) return;
    if (vq::AnimationState* state = Weapon_Animation->GetState(Now_Ani_Name)) {
        Pause_Ani_Speed = state->speed;
        state->speed = 0;
    }
}

// Looks the clip up by Now_Ani_Name again, so the speed goes back to the paused clip only if no
// other was recorded in between.
void WEAPON_Script::Animation_Resume() {
    if (!Weapon_Animation) return;
    if (vq::AnimationState* state = Weapon_Animation->GetState(Now_Ani_Name)) state->speed = Pause_Ani_Speed;
}
