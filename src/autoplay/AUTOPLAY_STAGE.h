#pragma once
// The bot in a map scene: it closes the tutorial, takes its best weapon, fights (turns to the
// nearest zombie in sight with the right thumb, fires, reloads, cuts with the knife up close,
// throws grenades at groups, uses kits when hurt, backs away from a crowd into open ground,
// walks round props to zombies it cannot see, changes to the next weapon when one runs dry,
// closes in with the knife when all have), and leaves through the result or game-over screen.
#include <set>
#include <string>

#include "autoplay/AUTOPLAY_EYES.h"
#include "platform/core/Math.h"

class AUTOPLAY_HANDS;
class AUTOPLAY_Script;

class AUTOPLAY_STAGE {
public:
    AUTOPLAY_STAGE(AUTOPLAY_Script& Bot, AUTOPLAY_HANDS& Hands) : Bot(Bot), Hands(Hands) {}

    /// A map scene has just been shown.
    void Enter();
    void Frame(float dt);

    /// How many stages the bot has cleared in this run, and the last one it saw.
    int Cleared_Count = 0;
    int Last_Stage = 0;
    int Highest_Cleared = 0;

private:
    enum FINGER { MOVE = 1, TURN = 2, FIRE = 3, KNIFE = 4, GRENADE = 5 };

    bool Screens(float dt);
    void Result_Screen();
    void Game_Over_Screen();
    void Weapon_Change_Screen();
    void Combat(float dt);
    void Turn_Towards(const AUTOPLAY_VIEW& View, float Yaw, float Pitch, float dt);
    void Walk(vq::Vec2 Direction);
    /// Walks along a world direction, and out of the way when that has led nowhere.
    void Walk_Along(const AUTOPLAY_VIEW& View, vq::Vec3 Direction, float dt);
    void Use_Items(int Around_Target, float Nearest_Distance, float Aim_Error, int Crowd, float dt);
    void Hold_For(FINGER Finger, const char* Button, float& Held, float Seconds, float dt);
    void Lift_Fingers();
    /// A free spot near `preferred` where a finger touches no button.
    static vq::Vec2 Free_Spot(vq::Vec2 Preferred);

    AUTOPLAY_Script& Bot;
    AUTOPLAY_HANDS& Hands;

    float Screen_Time = 0;  // time the current screen has been shown
    float Report_Time = 0;  // time since the last line on how the fight goes
    int Screen_Seen = 0;    // which screen that was
    int Game_Overs_In_Row = 0;
    bool Result_Told = false;  // this stage's end has been reported
    bool Ad_Tried = false;     // the result's reward video has been asked for

    vq::Vec2 Turn_Anchor, Move_Anchor;
    float Anchor_Yaw = 0, Anchor_Pitch = 0;
    float Turn_Gain = 350.0f;  // degrees per screen width, learnt while turning
    float Turn_Held = 0;
    int Turn_Rest_Frames = 0;
    vq::Vec2 Turn_Offset;
    float Offset_Still = 0;

    float Knife_Held = -1, Grenade_Held = -1;
    float Knife_Wait = 0, Grenade_Wait = 0, Reload_Wait = 0, Kit_Wait = 0, Change_Wait = 0;
    int Magazine_Most = 0;
    bool Best_Weapon_Taken = false;     // the change panel has been opened once this stage
    bool Change_For_Empty = false;      // the panel is open because the weapon in hand ran dry
    bool Out_Of_Rounds = false;         // every weapon carried is dry: the knife is left
    std::set<std::string> Dry_Weapons;  // list rows of the weapons emptied this stage

    vq::Vec3 Stuck_Check_Position;
    float Stuck_Check_Time = 0, Unstick_Time = 0;
    vq::Vec3 Unstick_Direction;
};
