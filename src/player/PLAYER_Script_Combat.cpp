// The combat half of the player: buttons, the shooting state machine, hits, blasts and effects.
#include <algorithm>

#include "app/CHEAT_Script.h"
#include "app/Link_Script.h"
#include "data/USER_SAVE_DATA_Script.h"
#include "platform/components/CameraComponent.h"
#include "platform/components/Collider.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Templates.h"
#include "platform/scene/World.h"
#include "platform/ui/UiRect.h"
#include "player/CAMERA_EFFECT_Script.h"
#include "player/DAMAGE_NUM_Script.h"
#include "player/PLAYER_CONTROL_Script.h"
#include "player/HIT_SURFACE.h"
#include "player/PLAYER_Script.h"
#include "player/WEAPON_FEEL.h"
#include "weapons/GRENADE_Script.h"
#include "weapons/LASERSHOT_Script.h"
#include "weapons/WEAPON_Script.h"

namespace {

// Multiplies direction vectors, not unit ones in each case: the grenade and the launcher's shell
// add 0.1 of lift, so their force is about 1005 long, while the rocket's is exactly 1000.
constexpr float Launch_Force = 1000.0f;
constexpr float Shot_Vibration_Seconds = 0.15f, Knife_Vibration_Seconds = 0.1f, Explosion_Vibration_Seconds = 0.2f;
constexpr float Explosion_Shake_Time = 0.5f, Explosion_Shake_Scale = 1.0f;
// How far blood flies on behind a hit zombie, and falls when no wall is that near (metres);
// how far under an explosion the ground may lie and still be scorched.
constexpr float Blood_Reach = 2.5f, Blood_Fall_Reach = 3.0f, Scorch_Reach = 1.5f;

// A count above the maximum also counts as full, so it cannot start a reload.
bool Magazine_Full(const WEAPON_Script& weapon) { return weapon.Magazine_NOW >= weapon.Magazine_MAX; }

}  // namespace

void PLAYER_Script::Send(PLAYER_SCRIPT_DEL_KIND Kind) const {
    // With no callback set the report is dropped, so combat runs the same without a controller
    // listening.
    if (Player_Script_Del) Player_Script_Del(Kind);
}

// ---- Buttons ----

void PLAYER_Script::Shot_Button_Event(bool Down_Check) { Shot_Button_Down_Check = Shot_Button_Hand_Check = Down_Check; }

// With automatic fire off, a press during a burst is ignored, since only IDLE may start a reload.
// With it on, the state may be SHOOTING just because an enemy stands in the aim, so the burst is
// broken off first and the check at the end passes.
void PLAYER_Script::Reload_Button_Event() {
    WEAPON_Script* weapon = Use_Weapon();
    if (!weapon || Magazine_Full(*weapon)) return;
    if (USER_SAVE_DATA_Script::i().Option_Auto_Shot) {
        Shot_Button_Down_Check = false;
        // Without this pause Auto_Shot_Operation would press the trigger again at its next call.
        // The hand's own flag is left alone, so a button still held resumes firing once the half
        // second has run out.
        Auto_Shot_Delay_Time = Auto_Shot_Pause_Seconds;
        Shooting_State = SHOOTING_STATE::IDLE;
    }
    if (Shooting_State == SHOOTING_STATE::IDLE) Reload_Start();
}

void PLAYER_Script::Knife_Button_Event(bool Down_Check) {
    if (Player_Control_Script) Player_Control_Script->Bullet_Warning_UI_View(false);
    if (USER_SAVE_DATA_Script::i().Option_Auto_Shot) {
        // IDLE tests the trigger before the knife, so an automatic press with rounds left would
        // keep the cut from ever starting. This runs on the release of the knife button too, which
        // restarts the pause.
        Shot_Button_Down_Check = false;
        Auto_Shot_Delay_Time = Auto_Shot_Pause_Seconds;
    }
    Knife_Button_Down_Check = Down_Check;
}

void PLAYER_Script::Grenade_Button_Event(bool Down_Check) {
    // With none left the release is ignored as well as the press. Skill_Operation therefore clears
    // the held flag itself when it spends the last grenade.
    if (Grenade_Item_Count <= 0) return;
    if (USER_SAVE_DATA_Script::i().Option_Auto_Shot) {
        Shot_Button_Down_Check = false;
        Auto_Shot_Delay_Time = Auto_Shot_Pause_Seconds;
    }
    Grenade_Button_Down_Check = Down_Check;
}

// Only latches the press. IDLE consumes it, so a tap during a burst waits for the burst to end,
// unless a reload, cut or throw clears it first through Zoom_Out_Now.
void PLAYER_Script::Zoom_In_Out_Button_Event() { Zoom_Button_Down_Check = true; }

void PLAYER_Script::Weapon_Slot_Button_Event() {
    if (Player_Control_Script) Player_Control_Script->Bullet_Warning_UI_View(false);
    Send(PLAYER_SCRIPT_DEL_KIND::WEAPON_CHANGE);
}

void PLAYER_Script::HP_UP_Button_Event() {
    // At full health the press costs nothing.
    if (HP_UP_Item_Count <= 0 || Player_Now_HP >= Player_Max_HP) return;
    HP_UP_Item_Count -= 1;
    USER_SAVE_DATA_Script& user = USER_SAVE_DATA_Script::i();
    // The saved count goes down together with the one in play and is written at once, before the
    // health is raised.
    user.User_HP_Plus -= 1;
    user.Player_Data_Save();
    Send(PLAYER_SCRIPT_DEL_KIND::HP_UP_MISSION_COUNT);
    // Capped at the maximum: with 85 of 100 health and a value of 30 the result is 100, not 115.
    Player_Now_HP = std::min(Player_Now_HP + Player_HP_UP_Value, Player_Max_HP);
    Item_Recovery_Effect_Make();
}

// ---- Weapons and reloads ----

void PLAYER_Script::Weapon_Change_Init(int _Now_Weapon_Index) {
    // Must come before the index changes, because Use_Weapon looks the weapon up by
    // Use_Weapon_Index and would then return the new one.
    if (WEAPON_Script* old_weapon = Use_Weapon()) old_weapon->Weapon_View(false);
    Use_Weapon_Index = _Now_Weapon_Index;
    // If the index is not carried, the error is logged but the index stays, so Use_Weapon returns
    // null and Weapon_Shot_Operation does nothing until another change.
    if (WEAPON_Script* weapon = Use_Weapon()) Take_Weapon(*weapon);
    else vq::log::Error("Weapon_Change_Init: the player carries no weapon " + std::to_string(_Now_Weapon_Index));
    // A button held through the change is forgotten, the hand's flag included, so the new weapon
    // needs a fresh press. Zoom and state are reset with it, because both described what the old
    // weapon was doing.
    Shot_Button_Down_Check = Shot_Button_Hand_Check = Knife_Button_Down_Check = Grenade_Button_Down_Check = Zoom_Button_Down_Check = false;
    Zoom_State = ZOOM_STATE::ZOOM_OUT_IDLE;
    Shooting_State = SHOOTING_STATE::IDLE;
}

// Only requests the reload: the state machine plays the animation once the weapon's own shot state
// is idle. With Totoal_Bullet at 0 the state is left as it was.
void PLAYER_Script::Reload_Start() {
    WEAPON_Script* weapon = Use_Weapon();
    if (weapon && weapon->Totoal_Bullet > 0) Shooting_State = SHOOTING_STATE::RELOAD_INIT;
}

// Reloads without a press once the magazine is empty. IDLE calls it when no other action starts,
// and Shot_Fire calls it after each shot.
void PLAYER_Script::Reload_Init_Check() {
    WEAPON_Script* weapon = Use_Weapon();
    if (weapon && weapon->Magazine_NOW == 0) Reload_Start();
}

void PLAYER_Script::Camera_Shake_Start(float Shake_Time, float _Shake_Scale) {
    if (Camera_Effect_Script) Camera_Effect_Script->Shake_Start(Shake_Time, _Shake_Scale);
}

vq::Ray PLAYER_Script::Screen_Camera_Ray() const {
    // The middle of the screen is the fallback; the HUD's aim spot replaces it when it has a
    // rectangle. Shots, cuts and automatic fire all take this ray, so they agree on what is being
    // aimed at. Without a camera the ray leaves the body along its forward direction.
    vq::Vec2 aim{static_cast<float>(vq::Screen::width()) * 0.5f, static_cast<float>(vq::Screen::height()) * 0.5f};
    if (Player_Control_Script && Player_Control_Script->Aim_Spot)
        if (const vq::UiRect* rect = Player_Control_Script->Aim_Spot->gameObject().GetComponent<vq::UiRect>()) aim = rect->screenRect().Center();
    if (!Main_Camera) return vq::Ray{transform().position(), transform().forward()};
    return Main_Camera->ScreenPointToRay(aim);
}

vq::Vec3 PLAYER_Script::Muzzle_Position() const {
    WEAPON_Script* weapon = Use_Weapon();
    // A weapon without a muzzle point, or no weapon at all, gives the body's position.
    return weapon && weapon->Laser_Shot_Start ? weapon->Laser_Shot_Start->position() : transform().position();
}

void PLAYER_Script::Zoom_Out_Now() {
    Zoom_State = ZOOM_STATE::ZOOM_OUT_IDLE;
    Zoom_Button_Down_Check = false;
}

// ---- The shooting state machine ----

void PLAYER_Script::Auto_Shot_Operation() {
    // During the pause the method returns before the hand's flag is copied, so even a held button
    // does not fire until the time is used up.
    if (Auto_Shot_Delay_Time > 0) {
        Auto_Shot_Delay_Time = std::max(0.0f, Auto_Shot_Delay_Time - vq::Time::deltaTime());
        return;
    }
    // Each call starts from the hand's state, so an automatic press ends as soon as no living
    // zombie is in the aim, while a held button goes on firing.
    Shot_Button_Down_Check = Shot_Button_Hand_Check;
    vq::Ray ray = Screen_Camera_Ray();
    // Only the nearest hit is examined, so a zombie behind a wall does not set off automatic fire.
    std::optional<vq::PhysicsHit> hit = vq::Physics::Raycast(ray.origin, ray.direction, vq::kInfiniteDistance, Zombie_Raycast_Check_False_Layer);
    if (!hit) return;
    int layer = hit->gameObject().layer();
    if (layer != Zombie_Layer && layer != Zombie_Raycast_Check_Layer) return;
    ZOMBIE_TARGET zombie = ZOMBIE_TARGET::Of(hit->gameObject());
    if (zombie && zombie.NOW_HP() > 0) Shot_Button_Down_Check = true;
}

// Does at most one state's work per call, so a press takes several calls to become an action: IDLE
// picks it, a later call performs it, and the weapon's own states decide when the next may begin.
void PLAYER_Script::Weapon_Shot_Operation() {
    WEAPON_Script* weapon = Use_Weapon();
    if (!weapon) return;
    switch (Shooting_State) {
    case SHOOTING_STATE::IDLE:
        // Nothing starts while the weapon is being drawn. The button flags are kept, so a press
        // made meanwhile is acted on afterwards.
        if (weapon->Animation_isPlaying("Take_Out")) return;
        // The order of these tests is the priority: shot, knife, grenade, zoom. A trigger held on
        // an empty magazine fails the first test, so the other buttons still work, and with none
        // of them pressed the last branch starts the reload.
        if (Shot_Button_Down_Check && weapon->Magazine_NOW > 0) {
            Shooting_State = SHOOTING_STATE::SHOOTING;
        } else if (Knife_Button_Down_Check) {
            Shooting_State = SHOOTING_STATE::KNIFE_ATTACK;
        } else if (Grenade_Button_Down_Check) {
            Shooting_State = SHOOTING_STATE::GRENADE_ATTACK;
        } else if (Zoom_Button_Down_Check && weapon->Weapon_Shot_State == SHOT_STATE::IDLE) {
            Zoom_Button_Down_Check = false;
            // Zoom_State takes its final value here, before the weapon has begun to move; the
            // ZOOM_..._OK states then wait for the movement to finish.
            if (Zoom_State == ZOOM_STATE::ZOOM_IN_IDLE) {
                Shooting_State = SHOOTING_STATE::ZOOM_OUT_START;
                Zoom_State = ZOOM_STATE::ZOOM_OUT_IDLE;
            } else {
                Shooting_State = SHOOTING_STATE::ZOOM_IN_START;
                Zoom_State = ZOOM_STATE::ZOOM_IN_IDLE;
            }
        } else {
            Reload_Init_Check();
        }
        break;
    case SHOOTING_STATE::SHOOTING:
        // Checked before the weapon's state, so letting go ends the burst at once, even while the
        // last shot is still playing out.
        if (!Shot_Button_Down_Check || weapon->Magazine_NOW <= 0) {
            Shooting_State = SHOOTING_STATE::IDLE;
            vq::log::Info("PLAYER_Script: firing stopped, magazine " + std::to_string(weapon->Magazine_NOW) + " / " +
                          std::to_string(weapon->Totoal_Bullet));
            return;
        }
        // The weapon's own shot state paces the fire: however many frames pass, the next round
        // waits until it leaves SHOTTING.
        if (weapon->Weapon_Shot_State == SHOT_STATE::SHOTTING) return;
        Shot_Fire();
        break;
    case SHOOTING_STATE::SHOT_END: Shooting_State = SHOOTING_STATE::IDLE; break;
    case SHOOTING_STATE::RELOAD_INIT:
        // The reload waits for the last shot or zoom movement to finish, and the zoom is dropped
        // just before the animation starts.
        if (weapon->Weapon_Shot_State != SHOT_STATE::IDLE) return;
        Zoom_Out_Now();
        Shooting_State = SHOOTING_STATE::RELOADING;
        Send(PLAYER_SCRIPT_DEL_KIND::RELOAD_MISSION_COUNT);
        weapon->Reload_Ani_Play(1.0f);
        break;
    case SHOOTING_STATE::RELOADING:
        if (weapon->Weapon_Reload_State != RELOAD_STATE::RELOAD_END) return;
        // Puts the finished mark back, so it cannot be taken for the end of a later reload.
        weapon->Weapon_Reload_State = RELOAD_STATE::IDLE;
        // A trigger still held goes straight back to firing, without passing through IDLE, where
        // another button could be picked.
        Shooting_State = Shot_Button_Down_Check ? SHOOTING_STATE::SHOOTING : SHOOTING_STATE::IDLE;
        break;
    // The flag is passed by reference because Skill_Operation may clear it.
    case SHOOTING_STATE::KNIFE_ATTACK: Skill_Operation(Knife_Button_Down_Check, false); break;
    case SHOOTING_STATE::GRENADE_ATTACK: Skill_Operation(Grenade_Button_Down_Check, true); break;
    case SHOOTING_STATE::ZOOM_IN_START:
        weapon->Zoom_In_Start();
        Shooting_State = SHOOTING_STATE::ZOOM_IN_OK;
        break;
    case SHOOTING_STATE::ZOOM_OUT_START:
        weapon->Zoom_Out_Start();
        Shooting_State = SHOOTING_STATE::ZOOM_OUT_OK;
        break;
    case SHOOTING_STATE::ZOOM_IN_OK:
    case SHOOTING_STATE::ZOOM_OUT_OK:
        if (weapon->Weapon_Shot_State == SHOT_STATE::IDLE) Shooting_State = SHOOTING_STATE::IDLE;
        break;
    }
}

void PLAYER_Script::Shot_Fire() {
    // Dereferenced without a check: the caller has already made sure that a weapon is in hand and
    // its magazine holds a round.
    WEAPON_Script& weapon = *Use_Weapon();
    View_Kick_Start(weapon.Weapon_Type);
    Vibration_Start(WEAPON_FEEL_TABLE::Shared().Of(weapon.Weapon_Type).Rumble, Shot_Vibration_Seconds);
    // Rolled once per trigger pull, so all eight pellets of a shotgun pierce or none does. At 30
    // percent the rolls 0 to 29 pierce, which is 30 of the 100.
    THROUGH_SHOT_STATE through = Through_Shot_Roll(weapon.Through_Shot_Percent, vq::Random::Shared().Range(0, 100));
    // Sent once per pull, while SHOT_HIT_COUNT is sent for each zombie hit, so one shotgun blast
    // can report one shot and several hits.
    if (weapon.Weapon_Type != WEAPON_TYPE::GRENADE_LAUNCHER && weapon.Weapon_Type != WEAPON_TYPE::ROCKET_LAUNCHER) Send(PLAYER_SCRIPT_DEL_KIND::SHOT_COUNT);
    switch (weapon.Weapon_Type) {
    case WEAPON_TYPE::SHOTGUN:
        for (int pellet = 0; pellet < Shotgun_Pellets; ++pellet) {
            Shot_Hit_Check_Operation(through);
            // Must follow the hit check, which leaves the tracer's end in Shot_Hit_Target_Pos.
            // After a piercing shot that is the farthest thing hit.
            Shot_Laser_Make(Muzzle_Position(), Shot_Hit_Target_Pos);
        }
        break;
    case WEAPON_TYPE::GRENADE_LAUNCHER: Launcher_Shell_Make(); break;
    case WEAPON_TYPE::ROCKET_LAUNCHER:
        Rocket_Bullet_Make();
        // Hides the loaded rocket only after Rocket_Bullet_Make has taken its position as the
        // starting point.
        if (weapon.Rocket_Launcher_Bullet_OJ) weapon.Rocket_Launcher_Bullet_OJ->SetActive(false);
        break;
    default:
        Shot_Hit_Check_Operation(through);
        Shot_Laser_Make(Muzzle_Position(), Shot_Hit_Target_Pos);
        break;
    }
    // One marker for the whole pull, showing the best result among the pellets. Launchers note no
    // hit here; theirs comes from the splash damage.
    Hit_Marker_Show();
    weapon.Fire_Start(Zoom_State, true);
    if (Player_Control_Script) {
        if (weapon.Magazine_NOW == 0 && weapon.Totoal_Bullet == 0) Player_Control_Script->Bullet_Warning_UI_View(true);
        Player_Control_Script->Aim_Move_Distance_Now += weapon.Aim_Move_Distance_Plus;
    }
    // An empty magazine asks for the reload at once, and RELOAD_INIT then waits for this shot to
    // finish.
    Reload_Init_Check();
}

// Shared by the cut and the throw, and called on each frame until the weapon's Skill_State has
// gone through its round. The weapon moves it on from START and ACTION_END; this method acts on
// ACTION_START and END.
void PLAYER_Script::Skill_Operation(bool& Button_Down_Check, bool Grenade) {
    WEAPON_Script& weapon = *Use_Weapon();
    if (weapon.Weapon_Shot_State != SHOT_STATE::IDLE) return;
    switch (weapon.Skill_State) {
    case SKILL_STATE::IDLE:
        if (Grenade) {
            // The grenade is paid for and saved when the throw begins, not when it leaves the hand
            // at ACTION_START.
            Grenade_Item_Count -= 1;
            USER_SAVE_DATA_Script& user = USER_SAVE_DATA_Script::i();
            user.User_Grenade -= 1;
            user.Player_Data_Save();
            // Without this a button held after the last grenade would start another throw and take
            // the count below zero. With one left, the count goes from 1 to 0 and END returns to
            // IDLE.
            if (Grenade_Item_Count <= 0) Button_Down_Check = false;
        }
        Zoom_Out_Now();
        if (Grenade) weapon.Grenade_Start();
        else weapon.Knife_Start();
        break;
    case SKILL_STATE::START:
    case SKILL_STATE::ACTION_END: break;
    case SKILL_STATE::ACTION_START:
        View_Kick_Start(Grenade ? WEAPON_TYPE::GRENADE : WEAPON_TYPE::KNIFE);
        if (Grenade) {
            // Zero seconds means no phone vibration for a throw. The knife gives its own in
            // Knife_Attack_Operation, and only when the cut lands.
            Vibration_Start(WEAPON_FEEL_TABLE::Shared().Of(WEAPON_TYPE::GRENADE).Rumble, 0);
            Grenade_Make();
        } else {
            Knife_Attack_Operation();
        }
        // Keeps the blow or throw to a single one, since this method runs again on the next frame.
        weapon.Skill_State = SKILL_STATE::ACTION_END;
        break;
    case SKILL_STATE::END:
        weapon.Skill_State = SKILL_STATE::IDLE;
        // While the button stays down the state is kept, so the next call begins another cut or
        // throw.
        if (!Button_Down_Check) Shooting_State = SHOOTING_STATE::IDLE;
        break;
    }
}

// ---- Hits ----

void PLAYER_Script::Shot_Hit_Check_Operation(THROUGH_SHOT_STATE _Through_Shot_State) {
    vq::Ray ray = Screen_Camera_Ray();
    if (_Through_Shot_State == THROUGH_SHOT_STATE::NORMAL) {
        Shot_RaycastHit = vq::Physics::Raycast(ray.origin, ray.direction, vq::kInfiniteDistance, Zombie_Raycast_Check_False_Layer);
        if (Shot_RaycastHit) Hit_Check_Operation(*Shot_RaycastHit);
        return;
    }
    std::vector<vq::PhysicsHit> hits = vq::Physics::RaycastAll(ray.origin, ray.direction, vq::kInfiniteDistance, Zombie_Raycast_Check_False_Layer);
    // Sorted nearest first, so damage is dealt in the order the bullet passes through and the last
    // point stored is the farthest. Scenery does not end the loop: each wall on the ray gets its
    // mark.
    std::stable_sort(hits.begin(), hits.end(), [](const vq::PhysicsHit& a, const vq::PhysicsHit& b) { return a.distance < b.distance; });
    for (const vq::PhysicsHit& hit : hits) Hit_Check_Operation(hit);
}

void PLAYER_Script::Hit_Check_Operation(const vq::PhysicsHit& Hit) {
    // Set before branching, because Zombie_Hit_Operation takes the place of its blood and damage
    // figure from this field, not from the hit passed to it.
    Shot_Hit_Target_Pos = Hit.point;
    if (Hit.gameObject().CompareTag("Wall")) Bullet_Mark_Make(Hit);
    else Zombie_Hit_Operation(ZOMBIE_TARGET::Of(Hit.gameObject()), Hit);
}

// The bonuses multiply rather than add. With both extra fields at 0, a base of 100 gives 110 for a
// critical, 150 for a head shot and 165 for both.
float PLAYER_Script::Shot_Damage(float Base_Damage, bool Critical, bool Head_Shot) const {
    float damage = Base_Damage;
    if (Critical) damage += damage * (Add_Critical_Damage + 0.1f);
    if (Head_Shot) damage += damage * (Add_Head_Shot_Damage + 0.5f);
    return damage;
}

void PLAYER_Script::Zombie_Hit_Operation(const ZOMBIE_TARGET& _Zombie_Script, const vq::PhysicsHit& _RaycastHit) {
    // Anything that is no zombie, or one already dead, ends here with no blood, figure, count or
    // marker.
    if (!_Zombie_Script || _Zombie_Script.NOW_HP() <= 0) return;
    WEAPON_Script& weapon = *Use_Weapon();
    bool critical = Critical_Check(weapon.Critical_Percent_Reuslt(), vq::Random::Shared().Range(0.0f, 100.0f));
    // Decided by the name of the object hit, so the head's collider must sit on its own object
    // with exactly this name.
    bool head_shot = _RaycastHit.gameObject().name() == "Head_Shot_Zone";
    float damage = Shot_Damage(weapon.Power_Reuslt(), critical, head_shot);
    Enemy_Hit_Effect(Shot_Hit_Target_Pos, head_shot);
    Send(PLAYER_SCRIPT_DEL_KIND::SHOT_HIT_COUNT);
    // Replaces the finished result, so critical and head bonuses no longer count, and the figure
    // shows the same value the zombie receives.
    if (CHEAT_Script::Cheat_Data_Use_Check() && CHEAT_Script::Cheat_Player_Power_UP) damage = CHEAT_Script::Cheat_Player_Power_Value;
    // The figure drops the fraction while the zombie takes the full value: 165.9 is shown as 165.
    Enemy_Damage_Num_Make(static_cast<int>(damage), critical, Shot_Hit_Target_Pos);
    _Zombie_Script.Zombi_Hit_Operation(damage, critical, head_shot, Muzzle_Position(), Shot_Hit_Target_Pos, weapon.Weapon_Type);
    // Health is read after the damage has been dealt, which is how a kill is recognised; a killing
    // head shot is noted as a kill.
    Hit_Marker_Note(_Zombie_Script.NOW_HP() <= 0 ? HIT_MARKER_KIND::KILL : head_shot ? HIT_MARKER_KIND::HEAD_SHOT : HIT_MARKER_KIND::HIT);
}

void PLAYER_Script::Knife_Attack_Operation() {
    vq::Ray ray = Screen_Camera_Ray();
    // Uses its own mask, everything but the ignore-raycast layer, instead of the one for shots.
    // Only the nearest thing within reach counts, so a wall in front protects a zombie.
    Knife_RaycastHit = vq::Physics::Raycast(ray.origin, ray.direction, Knife_Atk_Distance, ~vq::LayerBit(vq::layers::kIgnoreRaycast));
    if (!Knife_RaycastHit) return;
    ZOMBIE_TARGET zombie = ZOMBIE_TARGET::Of(Knife_RaycastHit->gameObject());
    if (!zombie || zombie.NOW_HP() <= 0) return;
    vq::Vec3 point = Knife_RaycastHit->point;
    Enemy_Hit_Effect(point, false);
    Enemy_Damage_Num_Make(static_cast<int>(Knife_Power_Value), false, point);
    // A cut is never critical and never a head shot, whichever part it meets.
    zombie.Zombi_Hit_Operation(Knife_Power_Value, false, false, Muzzle_Position(), point, WEAPON_TYPE::KNIFE);
    Vibration_Start(WEAPON_FEEL_TABLE::Shared().Of(WEAPON_TYPE::KNIFE).Rumble, Knife_Vibration_Seconds);
    Hit_Marker_Note(zombie.NOW_HP() <= 0 ? HIT_MARKER_KIND::KILL : HIT_MARKER_KIND::HIT);
    Hit_Marker_Show();
}

void PLAYER_Script::Explosion_Operation(vq::Vec3 Hit_Pos, float Power, WEAPON_TYPE Weapon_Type) {
    Zombie_Splash_Damage(Hit_Pos, Power, Weapon_Type);
    Camera_Shake_Start(Explosion_Shake_Time, Explosion_Shake_Scale);
    Vibration_Start(WEAPON_FEEL_TABLE::Shared().Explosion_Rumble, Explosion_Vibration_Seconds);
    Effect_Make("Grenade_Explosion", Hit_Pos, vq::Quat::Identity());
    // The ray starts 0.3 above the blast so that one lying on the floor still finds that floor
    // below it. This leaves 1.2 of reach under the blast point; an explosion higher up leaves no
    // scorch.
    Surface_Mark_Make("Scorch_Mark", Hit_Pos + vq::Vec3::Up() * 0.3f, -vq::Vec3::Up(), Scorch_Reach);
}

void PLAYER_Script::Zombie_Splash_Damage(vq::Vec3 Hit_Pos, float Damage, WEAPON_TYPE Weapon_Type) {
    // A zombie may own several colliders within the sphere, and this record, kept by
    // Make_ID_Count, lets it be hurt only once per blast.
    Splash_One_Check.clear();
    Splash_Colliders = vq::Physics::OverlapSphere(Hit_Pos, Splash_Radius);
    for (vq::Collider* collider : Splash_Colliders) {
        vq::GameObject& object = collider->gameObject();
        if (object.CompareTag("Barrel") || object.CompareTag("Enemy_Item")) continue;
        ZOMBIE_TARGET zombie = ZOMBIE_TARGET::Of(object);
        if (!zombie || zombie.NOW_HP() <= 0 || Splash_One_Check.count(zombie.Make_ID_Count())) continue;
        Splash_One_Check[zombie.Make_ID_Count()] = zombie.Make_ID_Count();
        Enemy_Damage_Num_Make(static_cast<int>(Damage), true, object.transform().position());
        // Damage is the same anywhere within the radius, with no loss over distance. It is passed
        // as critical, like its figure, and the two positions are left at zero because no bullet
        // travelled.
        zombie.Zombi_Hit_Operation(Damage, true, false, {}, {}, Weapon_Type);
        Hit_Marker_Note(zombie.NOW_HP() <= 0 ? HIT_MARKER_KIND::KILL : HIT_MARKER_KIND::HIT);
    }
    Hit_Marker_Show();
}

// ---- Projectiles and effects ----

vq::GameObject* PLAYER_Script::Effect_Make(const char* Template_Name, vq::Vec3 Position, vq::Quat Rotation) {
    // Returns null when the template cannot be made, so callers check before using the object; the
    // bare effects ignore the result.
    vq::GameObject* effect = vq::Templates::Instantiate(std::string(Player_Prefab) + Template_Name);
    if (!effect) return nullptr;
    effect->transform().SetPosition(Position);
    effect->transform().SetRotation(Rotation);
    return effect;
}

void PLAYER_Script::Grenade_Make() {
    const vq::Transform& body = transform();
    // Starts one unit ahead of the body and 0.1 to the side, turned with the body, so the grenade
    // does not appear inside the player.
    vq::Vec3 start = body.position() + body.rotation() * (vq::Vec3::Forward() + vq::Vec3{-0.1f, 0, 0});
    vq::Vec3 force = body.rotation() * (vq::Vec3::Forward() + vq::Vec3{0, 0.1f, 0}) * Launch_Force;
    if (vq::GameObject* object = Effect_Make("Grenade_OJ", start, body.rotation()))
        if (GRENADE_Script* grenade = object->GetComponent<GRENADE_Script>()) grenade->Grenade_Shot(this, start, force, Grenade_Power_Value);
}

void PLAYER_Script::Launcher_Shell_Make() {
    const vq::Transform& body = transform();
    // Unlike the hand grenade, the shell starts at the muzzle and carries the weapon's own power
    // instead of Grenade_Power_Value.
    vq::Vec3 start = Muzzle_Position();
    vq::Vec3 force = body.rotation() * (vq::Vec3::Forward() + vq::Vec3{0, 0.1f, 0}) * Launch_Force;
    if (vq::GameObject* object = Effect_Make("Bullet_Grenade_OJ", start, body.rotation()))
        if (GRENADE_Script* shell = object->GetComponent<GRENADE_Script>())
            shell->Grenade_Launcher_Shot(this, start, body.rotation(), force, Use_Weapon()->Power_Reuslt());
}

void PLAYER_Script::Rocket_Bullet_Make() {
    WEAPON_Script& weapon = *Use_Weapon();
    const vq::Transform& body = transform();
    // Takes over from the loaded rocket's position so the flying one appears exactly where it sat.
    // It gets no upward lift, unlike the grenades.
    vq::Vec3 start = weapon.Rocket_Launcher_Bullet_OJ ? weapon.Rocket_Launcher_Bullet_OJ->transform().position() : Muzzle_Position();
    vq::Vec3 force = body.forward() * Launch_Force;
    if (vq::GameObject* object = Effect_Make("Bullet_Rocket_OJ", start, body.rotation()))
        if (GRENADE_Script* rocket = object->GetComponent<GRENADE_Script>())
            rocket->Rocket_Launcher_Shot(this, start, body.rotation(), force, weapon.Power_Reuslt());
}

void PLAYER_Script::Shot_Laser_Make(vq::Vec3 Start_Pos, vq::Vec3 Target_Pos) {
    if (vq::GameObject* object = vq::Templates::Instantiate(std::string(Player_Prefab) + "Laser_Shot"))
        if (LASERSHOT_Script* tracer = object->GetComponent<LASERSHOT_Script>()) tracer->Laser_Shot_Init(Start_Pos, Target_Pos, Tracer_Speed);
}

void PLAYER_Script::Bullet_Mark_Make(const vq::PhysicsHit& Hit) {
    // Turns the template's up axis onto the surface normal, so the mark lies flat on walls, floors
    // and slopes alike.
    vq::GameObject* mark = Effect_Make("Bullet_Mark", Hit.point, vq::Quat::FromToRotation(vq::Vec3::Up(), Hit.normal));
    if (!mark || !Hit.collider) return;
    // The template holds one inactive child a surface: the hole and what flies off it.
    if (vq::Transform* kind = mark->transform().Find(Hit_Surface_Mark_Name(Hit_Surface_Of(*Hit.collider))))
        kind->gameObject().SetActive(true);
}

void PLAYER_Script::Enemy_Hit_Effect(vq::Vec3 Point, bool Head_Shot) {
    vq::Vec3 to_player = transform().position() - Point;
    // At almost no distance there is no direction to face, so the effect stays unturned. The wall
    // mark below is then refused for the same reason, and the blood goes to the floor.
    vq::Quat facing = to_player.Length() > 1e-4f ? vq::Quat::LookRotation(to_player) : vq::Quat::Identity();
    Effect_Make(Head_Shot ? "Hit_Head_Blood" : "Hit_Blood", Point, facing);
    // The blood flies on through the body: onto the wall behind, or else down onto the floor.
    if (!Surface_Mark_Make("Blood_Mark", Point, -to_player, Blood_Reach))
        Surface_Mark_Make("Blood_Mark", Point, -vq::Vec3::Up(), Blood_Fall_Reach);
}

bool PLAYER_Script::Surface_Mark_Make(const char* Template_Name, vq::Vec3 From, vq::Vec3 Direction, float Reach) {
    // A direction shorter than 0.0001 cannot be normalized into a usable ray; the squared length
    // is compared to save a root.
    if (Direction.SqrLength() < 1e-8f) return false;
    // Asks for all hits because the ray often begins at a zombie's body, and a single nearest hit
    // could stop there instead of reaching the wall.
    for (const vq::PhysicsHit& hit : vq::Physics::RaycastAll(From, Direction.Normalized(), Reach)) {
        if (!hit.gameObject().CompareTag("Wall")) continue;  // zombies, the player, pickups
        Effect_Make(Template_Name, hit.point, vq::Quat::FromToRotation(vq::Vec3::Up(), hit.normal));
        return true;
    }
    return false;
}

void PLAYER_Script::Enemy_Damage_Num_Make(int Damage_Num, bool _Critical_Check, vq::Vec3 Point) {
    // The world point must be turned into a screen position, so without a camera no figure is made
    // at all.
    if (!Main_Camera) return;
    vq::GameObject* panel = Link_Script::i().Template_Load(Player_Prefab, "Damage_Num_OJ");
    if (!panel) return;
    // Behind the screens: a floating figure is no panel, and must not take the back key from them.
    panel->transform().SetAsFirstSibling();
    if (DAMAGE_NUM_Script* figure = panel->GetComponent<DAMAGE_NUM_Script>())
        figure->Damage_Num_Init(Main_Camera->WorldToScreenPoint(Point), Damage_Num, _Critical_Check);
}

void PLAYER_Script::Item_Recovery_Effect_Make() {
    // Placed first among its siblings for the same reason as the damage figures: it is drawn
    // behind the screens and does not count as the front panel.
    if (vq::GameObject* panel = Link_Script::i().Template_Load("6_Effect_Prefab/", "RECOVERY_EFFECT")) panel->transform().SetAsFirstSibling();
}
