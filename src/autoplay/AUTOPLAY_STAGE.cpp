/*
 * Plays a map scene for the bot, one frame at a time, by reading what is on show and pressing with
 * numbered fingers. Each frame first goes to Screens, which answers any panel it knows; fighting
 * follows only when there is none and the reload button shows. Combat chooses a target and passes
 * its direction and distance on to turning, firing, walking and item use, which share the finger
 * anchors and countdown timers. Enter has to run for each new scene, because the flags and timers
 * of the last stage would otherwise carry over.
 */
#include "autoplay/AUTOPLAY_STAGE.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "autoplay/AUTOPLAY_HANDS.h"
#include "autoplay/AUTOPLAY_Script.h"
#include "autoplay/AUTOPLAY_WALK.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiEvents.h"

namespace {

// How a person paces themselves: a moment to read a screen before pressing on it.
constexpr float Read_Seconds = 0.4f;
constexpr float Result_Read_Seconds = 1.6f;
// Compared with the number in HP_Text: a kit is used at 44 but not at 45.
constexpr float Hurt_Health = 45;
constexpr float Knife_Reach = 1.8f;
constexpr float Crowd_Radius = 3.5f;
constexpr float Thumb_Reach = 40.0f;
constexpr float Meet_Distance = 5.0f;
constexpr float Stuck_Seconds = 1.2f;  // walking this long without getting anywhere is being stuck
constexpr float Stuck_Metres = 0.3f;
constexpr float Report_Seconds = 20.0f;

float Screen_W() { return static_cast<float>(vq::Screen::width()); }
float Screen_H() { return static_cast<float>(vq::Screen::height()); }

// Looks through the hit object and its ancestors, so a touch on something inside a button counts
// as well. A null hit is no button.
bool On_A_Button(vq::GameObject* hit) {
    for (vq::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (t->gameObject().name().find("Button") != std::string::npos) return true;
    return false;
}

}  // namespace

// Minus one matches no screen code, so the first call of Screens restarts Screen_Time. Turn_Gain,
// Last_Stage and Game_Overs_In_Row are left alone, which lets losses add up over retries.
void AUTOPLAY_STAGE::Enter() {
    Hands.Lift_All();
    Screen_Seen = -1;
    Screen_Time = 0;
    Turn_Rest_Frames = 0;
    Knife_Held = Grenade_Held = -1;
    Knife_Wait = Grenade_Wait = Reload_Wait = Kit_Wait = 0;
    Change_Wait = 1.0f;
    Magazine_Most = 0;
    Result_Told = false;
    Ad_Tried = false;
    Best_Weapon_Taken = Change_For_Empty = Out_Of_Rounds = false;
    Dry_Weapons.clear();
    Stuck_Check_Time = Unstick_Time = Report_Time = 0;
}

// The reload button stands for the fighting controls as a whole: while it is hidden no finger
// stays down.
void AUTOPLAY_STAGE::Frame(float dt) {
    if (Screens(dt)) return;
    if (AUTOPLAY_HANDS::Visible("Reload_Button")) Combat(dt);
    else Lift_Fingers();
}

// Returns true while a screen is up, which keeps Combat from running. The order of the tests is
// the priority when several buttons show at once. A change of screen restarts the reading time.
bool AUTOPLAY_STAGE::Screens(float dt) {
    int screen = 0;
    vq::GameObject* front = AUTOPLAY_HANDS::Front_Panel();
    // A dialog laid over the stage (the promotion of other games) is closed first.
    vq::GameObject* dialog = front && AUTOPLAY_HANDS::Visible_In(*front, "Exit_Button") ? front : nullptr;
    if (dialog) screen = 7;
    else if (AUTOPLAY_HANDS::Visible("Next_Button")) screen = 1;
    else if (AUTOPLAY_HANDS::Visible("SR_MainMenu_Button")) screen = 2;
    else if (AUTOPLAY_HANDS::Visible("GO_Retry_Button")) screen = 3;
    else if (AUTOPLAY_HANDS::Visible("Weapon_Change_OK_Button")) screen = 4;
    else if (AUTOPLAY_HANDS::Visible("Continue_Button")) screen = 5;
    else if (AUTOPLAY_HANDS::Visible("OK_Button")) screen = 6;
    if (screen != Screen_Seen) {
        Screen_Seen = screen;
        Screen_Time = 0;
    } else {
        Screen_Time += dt;
    }
    if (screen == 0) return false;
    Lift_Fingers();
    float wait = screen == 2 ? Result_Read_Seconds : Read_Seconds;
    if (Screen_Time < wait) return true;
    // Pressed: give the screen a few seconds to go before trying again.
    Screen_Time = wait - 3.0f;
    // With Read_Seconds the clock now stands at 0.4 - 3 = -2.6, so a screen that stays is tried
    // again after 3 seconds. Next_Button sets it to 0 instead, so pages that follow each other are
    // pressed every 0.4 seconds.
    switch (screen) {
        case 1: Hands.Press("Next_Button"); Screen_Time = 0; break;
        case 2: Result_Screen(); break;
        case 3: Game_Over_Screen(); break;
        case 4: Weapon_Change_Screen(); break;
        case 5: Hands.Press("Continue_Button"); break;
        case 7: Hands.Press_In(*dialog, "Exit_Button"); break;
        default: Hands.Press("OK_Button"); break;
    }
    return true;
}

// Can run more than once for one result, for instance after the video; Result_Told keeps the count
// and the log line to one per stage.
void AUTOPLAY_STAGE::Result_Screen() {
    int stage = AUTOPLAY_EYES::Number("Stage_Num_Text", Last_Stage);
    int coins = AUTOPLAY_EYES::Number("Result_Coin_Text", 0);
    if (!Result_Told) {
        Result_Told = true;
        ++Cleared_Count;
        AUTOPLAY_Script::Say("autoplay: stage " + std::to_string(stage) + " cleared, " + std::to_string(coins) + " coins, frame " +
            std::to_string(vq::Time::frameCount()));
    }
    Last_Stage = stage;
    Highest_Cleared = std::max(Highest_Cleared, stage);
    Game_Overs_In_Row = 0;
    // Coins are worth a video: take the offer while it stands, then wait for the video to end.
    if (!Ad_Tried && Hands.Press("AD_View_Button")) {
        Ad_Tried = true;
        // Replaces the 3 second retry set in Screens: 1.6 - 20 = -18.4, so the result is left
        // alone for 20 seconds and its coins are read again afterwards.
        Screen_Time = Result_Read_Seconds - 20.0f;
        return;
    }
    bool goal_reached = Bot.Goal_Stage > 0 && stage >= Bot.Goal_Stage;
    bool next_offered = AUTOPLAY_HANDS::Visible("SR_Next_Stage_Button") != nullptr;
    // Straight on to the next stage, unless the coins may buy something in the shop now.
    Bot.Coins_Known += coins;
    // A negative price means the shop has not been seen yet, which also sends the bot to the menu.
    // With a cheapest price of 500, 300 coins known and 150 won, 450 is too little and it plays
    // on.
    bool may_shop = Bot.Cheapest_Price < 0 || Bot.Coins_Known >= Bot.Cheapest_Price;
    if (!goal_reached && next_offered && !may_shop) {
        if (Hands.Press("SR_Next_Stage_Button")) ++Last_Stage;
        return;
    }
    Hands.Press("SR_MainMenu_Button");
}

// Result_Told makes a loss count once even if the button has to be pressed again. With a limit of
// 3, three losses in a row are retried and the fourth leads to the main menu.
void AUTOPLAY_STAGE::Game_Over_Screen() {
    if (!Result_Told) ++Game_Overs_In_Row;
    Result_Told = true;
    AUTOPLAY_Script::Say("autoplay: stage " + std::to_string(Last_Stage) + " lost");
    if (Game_Overs_In_Row <= Bot.Retry_Limit) {
        Hands.Press("GO_Retry_Button");
        return;
    }
    // Too hard for now: earn coins on a cleared stage or two and shop before trying again.
    Game_Overs_In_Row = 0;
    Bot.Replays_Wanted = 2;
    Hands.Press("GO_MainMenu_Button");
}

// Reads rows from 1 until one is missing, leaving out locked ones, then searches from the end.
// With row 4 locked and row 3 dry, row 2 is taken.
void AUTOPLAY_STAGE::Weapon_Change_Screen() {
    // The list runs from the cheapest weapon to the dearest: the best one not yet dry goes first.
    vq::GameObject* panel = AUTOPLAY_HANDS::Visible("Weapon_Change_Panel");
    std::vector<std::string> owned;
    std::string in_hand;
    for (int row = 1; panel; ++row) {
        std::string name = "List_Button_" + std::to_string(row);
        vq::GameObject* entry = AUTOPLAY_HANDS::Visible_In(*panel, name);
        if (!entry) break;
        if (AUTOPLAY_HANDS::Visible_In(*entry, "Select_Img")) in_hand = name;
        if (!AUTOPLAY_HANDS::Visible_In(*entry, "Lock_Img")) owned.push_back(name);
    }
    // Only a panel opened with an empty weapon marks the row in hand as dry. The flag is cleared
    // at once, so another pass over the same panel does not mark the weapon just chosen.
    if (Change_For_Empty && !in_hand.empty()) Dry_Weapons.insert(in_hand);
    Change_For_Empty = false;
    auto best = std::find_if(owned.rbegin(), owned.rend(), [&](const std::string& row) { return !Dry_Weapons.count(row); });
    Out_Of_Rounds = best == owned.rend();
    if (!Out_Of_Rounds && *best != in_hand) {
        Hands.Press_In(*panel, *best);
        // The next weapon may hold fewer rounds, and the old maximum would make Use_Items reload
        // it too early.
        Magazine_Most = 0;
    }
    Hands.Press("Weapon_Change_OK_Button");
}

// With Fight off only the moving thumb is put down. Otherwise turning comes before the firing
// test, because Turn_Towards may lift the turning thumb and firing depends on its state.
void AUTOPLAY_STAGE::Combat(float dt) {
    std::optional<AUTOPLAY_VIEW> view = AUTOPLAY_EYES::View();
    if (!view) return;
    if (!Hands.Down(MOVE)) {
        Move_Anchor = Free_Spot({Screen_W() * 0.18f, Screen_H() * 0.3f});
        Hands.Touch(MOVE, Move_Anchor);
    }
    if (!Bot.Fight) return;

    // The nearest zombie in sight; when none is, the nearest one, to go and find.
    std::vector<vq::Vec3> zombies = AUTOPLAY_EYES::Zombies();
    std::sort(zombies.begin(), zombies.end(),
              [&](vq::Vec3 a, vq::Vec3 b) { return vq::Distance(a, view->Eye) < vq::Distance(b, view->Eye); });
    if ((Report_Time += dt) >= Report_Seconds) {
        // A line now and then on how the fight goes, for whoever reads a long run's log.
        Report_Time = 0;
        std::string nearest = zombies.empty() ? "" : ", nearest " + std::to_string(static_cast<int>(vq::Distance(zombies.front(), view->Eye))) + " m";
        vq::log::Info("autoplay: fighting at frame " + std::to_string(vq::Time::frameCount()) + ", " + std::to_string(zombies.size()) +
                      " zombies standing" + nearest + ", left " + AUTOPLAY_EYES::Text("Zombie_Count_Text").value_or("?") + ", health " +
                      AUTOPLAY_EYES::Text("HP_Text").value_or("?") + ", rounds " + AUTOPLAY_EYES::Text("Bullet_Text").value_or("?"));
    }
    // The view is levelled at its present yaw. A distance of 1e9 and an aim error of 180 rule out
    // knife and grenade, while reloading, weapon changes and kits go on.
    if (zombies.empty()) {
        Hands.Lift(FIRE);
        Walk({});
        Turn_Towards(*view, view->Yaw, 0, dt);
        Use_Items(0, 1e9f, 180, 0, dt);
        return;
    }
    // The list is sorted by distance, so the first match is the nearest zombie in sight.
    auto seen = std::find_if(zombies.begin(), zombies.end(), [&](vq::Vec3 z) { return AUTOPLAY_WALK::Can_See(view->Eye, z); });
    bool in_sight = seen != zombies.end();
    vq::Vec3 target = in_sight ? *seen : zombies.front();
    vq::Vec3 to_target = target - view->Eye;
    float distance = to_target.Length();
    float aim_error = vq::Angle(view->Forward, to_target);
    Turn_Towards(*view, AUTOPLAY_EYES::Yaw_Of(to_target), AUTOPLAY_EYES::Pitch_Of(to_target), dt);

    // crowd counts zombies near the bot and drives the retreat; around_target counts those near
    // the target, the target included, and is used for grenades.
    int crowd = 0, around_target = 0;
    vq::Vec3 crowd_centre;
    for (vq::Vec3 z : zombies) {
        if (vq::Distance(z, view->Eye) < Crowd_Radius) {
            ++crowd;
            crowd_centre += z;
        }
        if (vq::Distance(z, target) < Crowd_Radius) ++around_target;
    }
    // The angle 0.25 m fills at this distance: about 2.9 degrees at 5 m and 1.4 at 10 m. From
    // about 12 m on the floor of 1.2 applies.
    float tolerance = std::max(1.2f, std::atan2(0.25f, distance) * vq::kRad2Deg);
    if (in_sight && aim_error < tolerance && Hands.Down(TURN) && Turn_Rest_Frames == 0) Hands.Hold(FIRE, "Shot_Button");
    else Hands.Lift(FIRE);

    // Back away from a crowd into open ground; go round whatever hides the target; with rounds
    // left meet a lone zombie that is still far off, with the knife alone go right up to it.
    int too_many = Out_Of_Rounds ? 3 : 2;
    // No distance is below zero, so without rounds this test is off and the bot can come within
    // knife reach.
    float too_close = Out_Of_Rounds ? 0.0f : 1.0f;
    if (crowd >= too_many || distance < too_close) {
        Walk_Along(*view, AUTOPLAY_WALK::Away(view->Eye, crowd_centre / static_cast<float>(std::max(crowd, 1))), dt);
    } else if (!in_sight || (Out_Of_Rounds && distance > 1.0f)) {
        std::optional<vq::Vec3> way = AUTOPLAY_WALK::Towards(view->Eye, target);
        if (way) Walk_Along(*view, *way, dt);
        else Walk({});
    } else if (distance > Meet_Distance && aim_error < 10.0f) {
        Walk_Along(*view, view->Forward, dt);
    } else {
        Walk({});
        // Standing still is intended here; an old check left running could later take it for being
        // stuck.
        Stuck_Check_Time = 0;
    }
    Use_Items(around_target, distance, aim_error, crowd, dt);
}

// Works like a drag: the first call puts the thumb down and notes the view's angles, and later
// calls place it at an offset from that anchor. The angles must belong to the moment of the touch,
// so each new touch records them afresh.
void AUTOPLAY_STAGE::Turn_Towards(const AUTOPLAY_VIEW& View, float Yaw, float Pitch, float dt) {
    const float W = Screen_W(), H = Screen_H();
    if (Turn_Rest_Frames > 0) {
        --Turn_Rest_Frames;
        return;
    }
    if (!Hands.Down(TURN)) {
        Turn_Anchor = Free_Spot({W * 0.68f, H * 0.45f});
        Hands.Touch(TURN, Turn_Anchor);
        Anchor_Yaw = View.Yaw;
        Anchor_Pitch = View.Pitch;
        Turn_Held = 0;
        Turn_Offset = {};
        Offset_Still = 0;
        return;
    }
    Turn_Held += dt;
    float yaw_change = AUTOPLAY_EYES::Angle_Delta(Anchor_Yaw, Yaw);
    float pitch_change = std::clamp(Pitch, -45.0f, 45.0f) - Anchor_Pitch;
    // Measured from the anchor, not from the last position. A turn of 35 degrees at a gain of 350
    // is a tenth of the width, 128 pixels on a screen 1280 wide.
    vq::Vec2 wanted = Turn_Anchor + vq::Vec2{yaw_change / Turn_Gain * W, -pitch_change / Turn_Gain * H};
    vq::Vec2 finger{std::clamp(wanted.x, 10.0f, W - 10.0f), std::clamp(wanted.y, 10.0f, H - 10.0f)};
    bool pinned = finger.x != wanted.x || finger.y != wanted.y;
    vq::Vec2 offset = finger - Turn_Anchor;
    // Compared with the previous frame only, so a slow drift of up to a pixel a frame still counts
    // as settled.
    if ((offset - Turn_Offset).Length() > 1.0f) Offset_Still = 0;
    else Offset_Still += dt;
    Turn_Offset = offset;
    Hands.Touch(TURN, finger);

    // Learn how far the view turns for a finger's travel, once it has settled on a long slide.
    if (Offset_Still > 0.4f && std::fabs(offset.x) > 40.0f) {
        // If 128 of 1280 pixels turned the view by 40 degrees, the gain is 400 and 350 moves
        // halfway, to 375. Results outside 60 to 3000, negative ones included, are dropped.
        float turned = AUTOPLAY_EYES::Angle_Delta(Anchor_Yaw, View.Yaw);
        float gain = turned / (offset.x / W);
        if (gain > 60.0f && gain < 3000.0f) Turn_Gain = vq::Lerp(Turn_Gain, gain, 0.5f);
    }
    // Lift and put the thumb down again at the edge of the screen, and now and then anyway.
    if ((pinned && Offset_Still > 0.25f) || (Turn_Held > 3.0f && Offset_Still > 0.25f) || Turn_Held > 6.0f) {
        Hands.Lift(TURN);
        // The next call only counts this down; the one after it touches again with a new anchor.
        Turn_Rest_Frames = 1;
    }
}

// Only the direction counts, as the thumb goes a fixed 40 pixels out: (3, 4) becomes (24, 32). A
// zero vector puts it back on the anchor and avoids dividing by zero.
void AUTOPLAY_STAGE::Walk(vq::Vec2 Direction) {
    float length = Direction.Length();
    Hands.Touch(MOVE, length > 0 ? Move_Anchor + Direction * (Thumb_Reach / length) : Move_Anchor);
}

// Compares positions 1.2 seconds apart, and less than 0.3 m of level movement starts a sidestep of
// 0.8 seconds. Until that ends the caller's direction is ignored; then a new check begins.
void AUTOPLAY_STAGE::Walk_Along(const AUTOPLAY_VIEW& View, vq::Vec3 Direction, float dt) {
    if (Unstick_Time > 0) {
        Unstick_Time -= dt;
        Direction = Unstick_Direction;
    } else if (Stuck_Check_Time <= 0) {
        Stuck_Check_Time = Stuck_Seconds;
        Stuck_Check_Position = View.Eye;
    } else if ((Stuck_Check_Time -= dt) <= 0) {
        vq::Vec3 moved = View.Eye - Stuck_Check_Position;
        moved.y = 0;
        if (moved.Length() < Stuck_Metres) {
            // Caught on something: a sidestep to one side or the other, then on again.
            Unstick_Time = 0.8f;
            float side = Bot.Random().Range(0, 2) == 0 ? 1.0f : -1.0f;
            // At a right angle to the way walked: (0, 0, 1) gives (1, 0, 0) or its opposite.
            Unstick_Direction = vq::Vec3{Direction.z * side, 0, -Direction.x * side};
            Direction = Unstick_Direction;
        }
    }
    Walk(AUTOPLAY_WALK::Thumb(Direction, View.Yaw));
}

// Presses already begun are carried on first, so a knife or grenade chosen further down is pressed
// from the next call on.
void AUTOPLAY_STAGE::Use_Items(int Around_Target, float Nearest_Distance, float Aim_Error, int Crowd, float dt) {
    for (float* wait : {&Knife_Wait, &Grenade_Wait, &Reload_Wait, &Kit_Wait, &Change_Wait}) *wait -= dt;
    Hold_For(KNIFE, "Knife_Button", Knife_Held, 0.2f, dt);
    Hold_For(GRENADE, "Grenade_Button", Grenade_Held, 0.15f, dt);
    bool hands_free = Hands.Down(TURN) && Turn_Rest_Frames == 0;

    std::vector<int> ammo = AUTOPLAY_EYES::Numbers(AUTOPLAY_EYES::Text("Bullet_Text").value_or(""));
    // Without two numbers in the text both stay -1, which counts neither as empty nor as a reason
    // to reload.
    int magazine = ammo.size() >= 2 ? ammo[0] : -1;
    int reserve = ammo.size() >= 2 ? ammo[1] : -1;
    Magazine_Most = std::max(Magazine_Most, magazine);
    bool quiet = Nearest_Distance > 10.0f;
    // An empty magazine is refilled at any distance, a low one only when the target is over 10 m
    // away. If 30 is the most seen, that means 9 rounds or fewer.
    if (magazine >= 0 && reserve > 0 && Reload_Wait <= 0 && (magazine == 0 || (quiet && magazine * 3 < Magazine_Most))) {
        Hands.Press("Reload_Button");
        Reload_Wait = 1.5f;
    }
    bool dry = magazine == 0 && reserve == 0;
    // Opens the panel once per stage for the best weapon, then again whenever one is dry and
    // others may not be. A failed press leaves the flags alone and is repeated after 3 seconds.
    if (Change_Wait <= 0 && (!Best_Weapon_Taken || (dry && !Out_Of_Rounds))) {
        Change_Wait = 3.0f;
        if (Hands.Press("Weapon_Change_Button")) {
            Best_Weapon_Taken = true;
            Change_For_Empty = dry;
        }
        return;
    }
    if (hands_free && Knife_Held < 0 && Knife_Wait <= 0 && Nearest_Distance < Knife_Reach && Aim_Error < 20.0f) {
        Knife_Held = 0;
        Knife_Wait = 0.8f;
    }
    int grenades = AUTOPLAY_EYES::Number("Grenade_Item_Count_Text", 0);
    // Needs the target and two more zombies within 3.5 m of it, and none that close to the bot.
    if (hands_free && Grenade_Held < 0 && Grenade_Wait <= 0 && grenades > 0 && Around_Target >= 3 && Crowd == 0 &&
        Nearest_Distance > 5.0f && Nearest_Distance < 18.0f && Aim_Error < 4.0f) {
        Grenade_Held = 0;
        Grenade_Wait = 4.0f;
    }
    int health = AUTOPLAY_EYES::Number("HP_Text", 100);
    int kits = AUTOPLAY_EYES::Number("HP_Item_Count_Text", 0);
    if (health < Hurt_Health && kits > 0 && Kit_Wait <= 0) {
        Hands.Press("HP_UP_Button");
        Kit_Wait = 1.5f;
    }
}

// Held is -1 when idle and otherwise the seconds pressed so far. A button that cannot be held ends
// the press early.
void AUTOPLAY_STAGE::Hold_For(FINGER Finger, const char* Button, float& Held, float Seconds, float dt) {
    if (Held < 0) return;
    if (Held >= Seconds || !Hands.Hold(Finger, Button)) {
        Hands.Lift(Finger);
        Held = -1;
        return;
    }
    Held += dt;
}

// Presses under way are dropped, not resumed, once the screen in front has gone.
void AUTOPLAY_STAGE::Lift_Fingers() {
    Hands.Lift_All();
    Knife_Held = Grenade_Held = -1;
    Turn_Rest_Frames = 0;
}

// Tries the preferred point, then 60, 120 and 180 pixels away along each axis. If every spot is on
// a button, the preferred one is returned anyway.
vq::Vec2 AUTOPLAY_STAGE::Free_Spot(vq::Vec2 Preferred) {
    for (float step : {0.0f, 60.0f, 120.0f, 180.0f})
        for (vq::Vec2 offset : {vq::Vec2{0, 0}, vq::Vec2{0, 1}, vq::Vec2{0, -1}, vq::Vec2{1, 0}, vq::Vec2{-1, 0}}) {
            vq::Vec2 spot = Preferred + offset * step;
            if (!On_A_Button(vq::UiEvents::HitTest(spot))) return spot;
        }
    return Preferred;
}
