/*
 * Turns touches, or keys and mouse, into the player's walking, jumping and turning, and keeps the
 * held weapon, the HUD and the cameras in step. Awake collects the parts and indexes the weapons,
 * then leaves the player dormant; Player_Init must run before Update does anything, since it sets
 * Update_Check. Each frame Update handles movement and view, then the zoom, then firing.
 * Weapon_Script maps a Weapon_Index to its weapon, and Use_Weapon_Index chooses the one that the
 * animation, zoom and ammunition methods work on.
 */
#include "player/PLAYER_Script.h"

#include "menus/DESKTOP_OPTIONS.h"

#include <algorithm>
#include <cmath>

#include "app/CHEAT_Script.h"
#include "app/DEFINE_Script.h"
#include "app/Link_Script.h"
#include "data/USER_SAVE_DATA_Script.h"
#include "platform/components/CameraComponent.h"
#include "platform/components/CharacterController.h"
#include "platform/components/Collider.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Layers.h"
#include "platform/scene/LoadContext.h"
#include "platform/scene/Templates.h"
#include "platform/scene/World.h"
#include "platform/ui/UiRect.h"
#include "player/CAMERA_EFFECT_Script.h"
#include "player/DAMAGE_NUM_Script.h"
#include "player/DESKTOP_INPUT_Script.h"
#include "player/DONT_MOVE_BOX_Script.h"
#include "player/PLAYER_CONTROL_Script.h"
#include "weapons/GRENADE_Script.h"
#include "weapons/LASERSHOT_Script.h"
#include "weapons/WEAPON_Script.h"

VQ_REGISTER_COMPONENT(PLAYER_Script);

namespace {

constexpr float Turn_Ease_Per_Second = 15.0f;
constexpr float Zoom_Ease_Per_Second = 5.0f;
constexpr float Pitch_Limit = 60.0f;
constexpr const char* HUD_Template = "Player_Control_UI";

// An exact zero vector stands for "no input" and for "no starting point yet" in the movement and
// turning code.
bool Is_Zero(vq::Vec3 v) { return v.x == 0 && v.y == 0 && v.z == 0; }

/// An angle in degrees as -180..180.
float Signed_Angle(float degrees) {
    // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 350
    // becomes -10 and -190 becomes 170. The second test includes -180, which comes out as 180.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return a;
}

}  // namespace

void PLAYER_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    Control_Move_Speed = fields.Get("Control_Move_Speed", Control_Move_Speed);
    Control_Angle_Speed = fields.Get("Control_Angle_Speed", Control_Angle_Speed);
    Jump_Power_MAX = fields.Get("Jump_Power_MAX", Jump_Power_MAX);
    Knife_Atk_Distance = fields.Get("Knife_Atk_Distance", Knife_Atk_Distance);
    Main_Camera_OJ = context.Object(fields, "Main_Camera_OJ");
    Main_Camera = context.Component<vq::CameraComponent>(fields, "Main_Camera");
    Char_Controller = context.Component<vq::CharacterController>(fields, "Char_Controller");
    Camera_Effect_Script = context.Component<CAMERA_EFFECT_Script>(fields, "Camera_Effect_Script");
    Weapon_OJ = context.Objects(fields, "Weapon_OJ");
    Light_OJ = context.Object(fields, "Light_OJ");
    Zombie_LookAt_OJ = context.Object(fields, "Zombie_LookAt_OJ");
    Player_Control_Script = context.Component<PLAYER_CONTROL_Script>(fields, "Player_Control_Script");
}

void PLAYER_Script::Awake() {
    // The camera and its object are each found from the other, so the scene needs to name only one
    // of them.
    if (!Main_Camera && Main_Camera_OJ) Main_Camera = Main_Camera_OJ->GetComponent<vq::CameraComponent>();
    if (!Main_Camera_OJ && Main_Camera) Main_Camera_OJ = &Main_Camera->gameObject();
    if (!Char_Controller) Char_Controller = gameObject().GetComponent<vq::CharacterController>();
    if (!Camera_Effect_Script && Main_Camera_OJ) Camera_Effect_Script = Main_Camera_OJ->GetComponent<CAMERA_EFFECT_Script>();
    // The authored angle must be read before the next line overwrites it: it is the default
    // whenever no "display.fov" is set.
    if (Main_Camera) Main_Camera_FOV = Main_Camera->fieldOfView();
    if (Main_Camera) Main_Camera->SetFieldOfView(vq::settings::GetFloat("display.fov", Main_Camera_FOV));

    for (vq::GameObject* object : Weapon_OJ) {
        if (!object) continue;
        // try_emplace keeps the first weapon of an index; a later one with the same index stays
        // out of the map, though it is still hidden below.
        if (WEAPON_Script* weapon = object->GetComponent<WEAPON_Script>()) Weapon_Script.try_emplace(weapon->Weapon_Index, weapon);
        else vq::log::Error("PLAYER_Script: weapon object " + object->name() + " has no WEAPON_Script");
        object->SetActive(false);
    }

    Zombie_Layer = vq::layers::NameToLayer("Zombie");
    Zombie_Raycast_Check_Layer = vq::layers::NameToLayer("Zombie_Raycast_Check");
    // The inverted mask takes in every layer except the two named, so a ray cast with it passes
    // through those.
    Zombie_Raycast_Check_False_Layer = ~vq::layers::GetMask({"Zombie_Raycast_Check", "Player_Dont_Move_Block"});

    float camera_width = static_cast<float>(vq::Screen::width()) * (Main_Camera ? Main_Camera->settings().viewport.width : 1.0f);
    // The border in pixels between the moving thumb's half and the looking thumb's half. A camera
    // across a 1920 wide screen gives 960. It is worked out once, here.
    Screen_Width_Half = static_cast<int>(camera_width) / 2;

    Thumbs_And_Jump_Reset();

    if (Main_Camera_OJ) Main_Camera_OJ->SetActive(false);
    if (Light_OJ) Light_OJ->SetActive(false);
    if (Zombie_LookAt_OJ) Zombie_LookAt_OJ->SetActive(false);
    Update_Check = false;
}

// Finger ids of -1 mean that no finger is held, and the zeroed starting points make the next input
// set new ones. The speeds go back to the values loaded from the scene.
void PLAYER_Script::Thumbs_And_Jump_Reset() {
    Touch_Finger_L_ID = -1;
    Touch_Finger_R_ID = -1;
    Char_Move_Dir_Before = {};
    Char_Move_Angle_Before = {};
    Jump_Check = false;
    Jump_Power = Jump_Power_MAX;
    Gravity = 20.0f;
    Gravity_Dir_Y = 0;
    Char_Move_Speed = Control_Move_Speed;
    Char_Angle_Speed = Control_Angle_Speed;
}

// Also forgets the held keys. A release that happens while Update is not reading the keys goes
// unnoticed, and the player would otherwise keep walking.
void PLAYER_Script::Player_Control_Reset() {
    Thumbs_And_Jump_Reset();
    Key_Dir_L = Key_Dir_R = Key_Dir_U = Key_Dir_D = 0;
    Key_A_Check = Key_D_Check = Key_W_Check = Key_S_Check = false;
}

// Brings the dormant player to life for a stage. The order matters: the HUD is found before
// Take_Weapon sets it up, and the weapons load their data and are hidden before the chosen one is
// shown.
void PLAYER_Script::Player_Init(PLAYER_SCRIPT_DEL _Player_Script_Del) {
    Player_Script_Del = std::move(_Player_Script_Del);
    if (Main_Camera_OJ) Main_Camera_OJ->SetActive(true);
    if (Light_OJ) Light_OJ->SetActive(true);
    if (Zombie_LookAt_OJ) Zombie_LookAt_OJ->SetActive(true);
    Update_Check = true;

    if (vq::GameObject* box = vq::Templates::Instantiate(std::string(Player_Prefab) + "Dont_Move_Box_OJ"))
        if (DONT_MOVE_BOX_Script* limit = box->GetComponent<DONT_MOVE_BOX_Script>()) limit->Dont_Move_Box_Init(&transform(), Height_Limit);

    // Three sources in turn: the HUD named by the scene, one already in the world, and last a new
    // one from the template.
    if (!Player_Control_Script) Player_Control_Script = vq::World::Main().FindObjectOfType<PLAYER_CONTROL_Script>();
    if (!Player_Control_Script)
        if (vq::GameObject* hud = Link_Script::i().Template_Load(Player_Prefab, HUD_Template))
            Player_Control_Script = hud->GetComponent<PLAYER_CONTROL_Script>();
    // The HUD needs this link back to read the ammunition and to pass on its buttons.
    if (Player_Control_Script) Player_Control_Script->Player_Script = vq::Ref<PLAYER_Script>(this);
    else vq::log::Error("PLAYER_Script: no combat HUD");

    Thumbs_And_Jump_Reset();
    if (Player_Control_Script) Player_Control_Script->Player_Control_UI_Init();

    USER_SAVE_DATA_Script& user = USER_SAVE_DATA_Script::i();
    Use_Weapon_Index = user.Now_Weapon_Index;
    // All weapons are hidden first, so only the one Take_Weapon shows is left visible.
    for (auto& [index, weapon] : Weapon_Script) {
        weapon->Weapon_Data_Load();
        weapon->Weapon_View(false);
    }
    if (WEAPON_Script* weapon = Use_Weapon()) Take_Weapon(*weapon);
    else vq::log::Error("PLAYER_Script: the player carries no weapon " + std::to_string(Use_Weapon_Index));

    Shooting_State = SHOOTING_STATE::IDLE;
    Shot_Button_Down_Check = Shot_Button_Hand_Check = Knife_Button_Down_Check = Grenade_Button_Down_Check = Zoom_Button_Down_Check = false;
    Zoom_State = ZOOM_STATE::ZOOM_OUT_IDLE;

    Player_Max_HP = 100;
    Player_Now_HP = 100;
    // The item counts are copies of the saved ones; this method writes nothing back to the save.
    HP_UP_Item_Count = user.User_HP_Plus;
    Grenade_Item_Count = user.User_Grenade;
    Player_HP_UP_Value = 30;
    Knife_Power_Value = 40.0f;
    Grenade_Power_Value = 300.0f;
    Add_Head_Shot_Damage = 0.0f;
    Add_Critical_Damage = 0.0f;

    // Every carried weapon is given its bullets, not just the one in hand, and this comes before
    // the log line below reads the magazine.
    for (auto& [index, weapon] : Weapon_Script) {
        weapon->Beginning_Bullet_Init(0);
        weapon->Reload_Init();
    }
    vq::log::Info("PLAYER_Script: the stage starts with " + Weapon_Name() + ", magazine " + std::to_string(Magazine_Now_Bullet()) + " / " +
                  std::to_string(Totoal_Bullet()));
}

// Shows the weapon and fits the rest to it: the zoom button appears for a SNIPER alone, and the
// crosshair gets a new target distance, which the HUD eases towards.
void PLAYER_Script::Take_Weapon(WEAPON_Script& Weapon) {
    Weapon.Weapon_View(true);
    Weapon.Weapon_Init();
    Weapon.Ani_Take_Out();
    if (Player_Control_Script) {
        Player_Control_Script->Zoom_In_Out_Button_View(Weapon.Weapon_Type == WEAPON_TYPE::SNIPER);
        Player_Control_Script->Weapon_Button_View(Weapon.Weapon_Type);
        Player_Control_Script->Aim_Move_Distance_Target = Weapon.Aim_Move_Distance;
    }
    // The world's camera takes over the local position of the weapon's camera, so the viewpoint
    // can differ from weapon to weapon.
    if (Main_Camera_OJ && Weapon.Gun_Camera) Main_Camera_OJ->transform().SetLocalPosition(Weapon.Gun_Camera->transform().localPosition());
}

void PLAYER_Script::Jump_Start_Check() {
    // Only raises the flag; Char_Touch_Move turns it into upward speed. A press in the air, or
    // with a jump already pending, is ignored.
    if (Char_Controller && Char_Controller->isGrounded() && !Jump_Check) Jump_Check = true;
}

WEAPON_Script* PLAYER_Script::WEAPON_OJ_Script(int OJ_Index) const {
    // The argument is a place in the Weapon_OJ list, not a Weapon_Index as in Use_Weapon. Places
    // outside the list and empty ones give null.
    if (OJ_Index < 0 || OJ_Index >= static_cast<int>(Weapon_OJ.size()) || !Weapon_OJ[OJ_Index]) return nullptr;
    return Weapon_OJ[OJ_Index]->GetComponent<WEAPON_Script>();
}

void PLAYER_Script::Weapon_ALL_Data_Load() {
    for (auto& [index, weapon] : Weapon_Script) weapon->Weapon_Data_Load();
}

// Null when the chosen index belongs to no carried weapon, so callers must test it. The name and
// bullet queries below then answer with an empty string or 0.
WEAPON_Script* PLAYER_Script::Use_Weapon() const {
    auto found = Weapon_Script.find(Use_Weapon_Index);
    return found == Weapon_Script.end() ? nullptr : found->second;
}

std::string PLAYER_Script::Weapon_Name() const {
    WEAPON_Script* weapon = Use_Weapon();
    return weapon ? weapon->Weapon_Name : std::string();
}

int PLAYER_Script::Magazine_Now_Bullet() const {
    WEAPON_Script* weapon = Use_Weapon();
    return weapon ? weapon->Magazine_NOW : 0;
}

int PLAYER_Script::Totoal_Bullet() const {
    WEAPON_Script* weapon = Use_Weapon();
    return weapon ? weapon->Totoal_Bullet : 0;
}

void PLAYER_Script::Update() {
    if (!Update_Check) return;
    Control_Operation();
    Gun_Camera_FOV_Operation();
    if (USER_SAVE_DATA_Script::i().Option_Auto_Shot) Auto_Shot_Operation();
    Weapon_Shot_Operation();
}

// ---- Controls and movement ----

vq::Vec3 PLAYER_Script::Viewport_Point(vq::Vec2 Screen_Point) const {
    // Converts pixels to a share of the camera's viewport, so that a thumb's travel counts the
    // same at any resolution. With a full viewport of 1920x1080, the point (960, 270) becomes
    // (0.5, 0.25).
    vq::Rect viewport = Main_Camera ? Main_Camera->settings().viewport : vq::Rect{};
    float width = static_cast<float>(vq::Screen::width()) * viewport.width;
    float height = static_cast<float>(vq::Screen::height()) * viewport.height;
    // A viewport without size would mean dividing by zero; the zero vector returned instead reads
    // as no input.
    if (width <= 0 || height <= 0) return {};
    return {(Screen_Point.x - viewport.x * static_cast<float>(vq::Screen::width())) / width,
            (Screen_Point.y - viewport.y * static_cast<float>(vq::Screen::height())) / height, 0};
}

void PLAYER_Script::Control_Operation() {
    vq::Vec3 move_input;
    vq::Vec3 angle_input;
    if (DEFINE_Script::Define_DEVICE == DEFINE_DEVICE::DEVICE) {
        std::vector<vq::Touch> touches = vq::Input::touches();
        if (DESKTOP_INPUT_Script* desktop = gameObject().GetComponent<DESKTOP_INPUT_Script>()) {
            const std::vector<vq::Touch>& extra = desktop->Virtual_Touches();
            // Virtual touches join the real ones, so keyboard, mouse and pad input goes through
            // the same finger rules in Touch_Control.
            touches.insert(touches.end(), extra.begin(), extra.end());
            // Look input arrives in degrees and turns the player directly, without the starting
            // point and easing that a thumb's travel goes through.
            Char_Look_Turn(desktop->Look_Degrees());
        }
        Touch_Control(touches, move_input, angle_input);
    } else {
        Editor_Control(move_input, angle_input);
    }
    Char_Move_Angle = angle_input;
    Char_Touch_Move(move_input);
    Char_Touch_Angle(angle_input);
}

// Gives each thumb one finger: the first to land on the left half moves, the first on the right
// half looks. A finger keeps its role until it is lifted, even if it slides across the middle. An
// output without a finger stays as passed in, which is zero from Control_Operation.
void PLAYER_Script::Touch_Control(const std::vector<vq::Touch>& Touches, vq::Vec3& Move_Input, vq::Vec3& Angle_Input) {
    for (const vq::Touch& touch : Touches) {
        // A finger taken from the game (by an advertisement over it) is gone as if lifted.
        if (touch.phase == vq::TouchPhase::Ended || touch.phase == vq::TouchPhase::Canceled) {
            if (touch.fingerId == Touch_Finger_L_ID) {
                Touch_Finger_L_ID = -1;
                // Clearing the starting point lets the next finger begin its own travel instead of
                // continuing from the old one.
                Char_Move_Dir_Before = {};
            }
            if (touch.fingerId == Touch_Finger_R_ID) {
                Touch_Finger_R_ID = -1;
                Char_Move_Angle_Before = {};
            }
            // A lifted finger must not reach the lines below, or its last position would still
            // count as input.
            continue;
        }
        if (touch.phase == vq::TouchPhase::Began) {
            if (touch.position.x < static_cast<float>(Screen_Width_Half)) {
                // A further finger on a half already taken is ignored, and one finger cannot hold
                // both roles.
                if (Touch_Finger_L_ID == -1 && touch.fingerId != Touch_Finger_R_ID) Touch_Finger_L_ID = touch.fingerId;
            } else if (Touch_Finger_R_ID == -1 && touch.fingerId != Touch_Finger_L_ID) {
                Touch_Finger_R_ID = touch.fingerId;
            }
        }
        if (touch.fingerId == Touch_Finger_L_ID) Move_Input = Viewport_Point(touch.position);
        if (touch.fingerId == Touch_Finger_R_ID) Angle_Input = Viewport_Point(touch.position);
    }
}

void PLAYER_Script::Editor_Control(vq::Vec3& Move_Input, vq::Vec3& Angle_Input) {
    using vq::Input;
    using vq::Key;
    if (Input::GetKeyDown(Key::Z) && Player_Control_Script && Player_Control_Script->Zoom_In_Out_Button_OJ &&
        Player_Control_Script->Zoom_In_Out_Button_OJ->activeSelf())
        Zoom_Button_Down_Check = true;
    // Turns press and release events into a flag that lasts while the key is down.
    auto track = [](Key key, bool& held) {
        if (Input::GetKeyDown(key)) held = true;
        if (Input::GetKeyUp(key)) held = false;
    };
    track(Key::A, Key_A_Check);
    track(Key::D, Key_D_Check);
    track(Key::W, Key_W_Check);
    track(Key::S, Key_S_Check);
    // The counts grow by one each frame because Char_Touch_Move measures the distance from the
    // first input. Holding W gives (0, 1), which becomes the starting point, and then (0, 2),
    // whose difference (0, 1) means forward. A constant value would never differ from its start.
    Key_Dir_L = Key_A_Check ? Key_Dir_L - 1 : 0;
    Key_Dir_R = Key_D_Check ? Key_Dir_R + 1 : 0;
    Key_Dir_U = Key_W_Check ? Key_Dir_U + 1 : 0;
    Key_Dir_D = Key_S_Check ? Key_Dir_D - 1 : 0;
    Move_Input = {Key_Dir_L + Key_Dir_R, Key_Dir_U + Key_Dir_D, 0};
    // No key, or opposite keys cancelling each other, ends the movement just as lifting the thumb
    // does.
    if (Is_Zero(Move_Input)) {
        Touch_Finger_L_ID = -1;
        Char_Move_Dir_Before = {};
    }
    if (Input::GetMouseButton(vq::MouseButton::Left)) {
        // The held left button plays the part of the looking finger.
        Angle_Input = Viewport_Point(Input::mousePosition());
    } else {
        Touch_Finger_R_ID = -1;
        Char_Move_Angle_Before = {};
    }
}

void PLAYER_Script::Char_Touch_Move(vq::Vec3 Move_Input) {
    // The first input after a pause becomes the centre of an invisible stick, so the player starts
    // moving only once the thumb leaves that point.
    if (Is_Zero(Char_Move_Dir_Before)) Char_Move_Dir_Before = Move_Input;
    // Only the direction counts: a short and a long drag walk at the same speed. Up on the screen
    // becomes forward, the z axis.
    vq::Vec3 direction = (Move_Input - Char_Move_Dir_Before).Normalized();
    Char_Move_Dir = {direction.x, 0, direction.y};

    float dt = vq::Time::deltaTime();
    if (Char_Controller && Char_Controller->isGrounded()) {
        float start = Jump_Check ? Jump_Power : 0.0f;
        // On the ground the vertical speed starts afresh each frame instead of piling up. With
        // Gravity 20 and a frame of 0.02 s it is -0.4, a slight push down; a pending jump adds
        // Jump_Power to that.
        Gravity_Dir_Y = start - Gravity * dt;
    } else {
        // The jump flag drops once the player has left the ground, so that the next landing does
        // not start another jump.
        Jump_Check = false;
        Gravity_Dir_Y -= Gravity * dt;
    }
    Char_Move_Dir.y = Gravity_Dir_Y;

    bool moving = !Is_Zero(Move_Input);
    // The vertical speed is multiplied by Char_Move_Speed as well, so a change of walking speed
    // also changes how high jumps go and how fast the player falls.
    vq::Vec3 step = Char_Move_Dir * Char_Move_Speed * dt;
    if (moving) step = transform().TransformDirection(step);
    if (Char_Controller) Char_Controller->Move(step);
    Char_Ani_Move(moving);
}

void PLAYER_Script::Char_Touch_Angle(vq::Vec3 Angle_Input) {
    // While no thumb looks, this runs every frame and takes the present rotation as the base.
    // Travel is then zero and the view stays where Char_Look_Turn or the last drag left it.
    if (Is_Zero(Char_Move_Angle_Before)) {
        Char_Move_Angle_Before = Angle_Input;
        vq::Vec3 euler = transform().eulerAngles();
        Char_Angle_Before = {euler.x, euler.y, 0};
    }
    // Travel is measured from where the thumb landed, not from the last frame, so the target
    // depends only on the thumb's position and the sensitivity option.
    vq::Vec3 travel = (Angle_Input - Char_Move_Angle_Before) * Char_Angle_Speed * USER_SAVE_DATA_Script::i().Option_Control;
    vq::Vec3 target = Char_Angle_Before + vq::Vec3{-travel.y, travel.x, 0};
    // Pitch measured from level, so that the limit holds however far the thumb travels.
    target.x = std::clamp(Signed_Angle(Char_Angle_Before.x) - travel.y, -Pitch_Limit, Pitch_Limit);
    // Closes a share of the remaining turn each frame, a quarter of it at 60 frames a second; the
    // clamp stops a slow frame from overshooting.
    float t = std::clamp(vq::Time::deltaTime() * Turn_Ease_Per_Second, 0.0f, 1.0f);
    transform().SetRotation(vq::Quat::Slerp(transform().rotation(), vq::Quat::Euler(target), t));
}

void PLAYER_Script::Char_Look_Turn(vq::Vec2 Degrees) {
    if (Degrees.x == 0 && Degrees.y == 0) return;
    vq::Vec3 euler = transform().eulerAngles();
    // The pitch is made signed before clamping: 350 counts as -10, and 5 degrees further up give
    // -15. Clamped as it stands, 345 would become 60 and throw the view downwards.
    float pitch = std::clamp(Signed_Angle(euler.x) - Degrees.y, -Pitch_Limit, Pitch_Limit);
    transform().SetRotation(vq::Quat::Euler(pitch, euler.y + Degrees.x, 0));
}

void PLAYER_Script::Char_Ani_Move(bool Now_Moving_Check) {
    WEAPON_Script* weapon = Use_Weapon();
    if (!weapon) return;
    // Names the clip of the opposite state, which is stopped first so that it does not play on
    // beside the new one.
    const char* other = Now_Moving_Check ? "Idle" : "Walk";
    if (weapon->Animation_isPlaying(other)) weapon->Animation_Stop(other);
    // Being in any zoom state takes precedence over walking, so the zoomed pose holds even while
    // the player moves.
    if (Zoom_State != ZOOM_STATE::ZOOM_OUT_IDLE) weapon->Ani_Zoom_Idle();
    else if (Now_Moving_Check) weapon->Ani_Walk();
    else weapon->Ani_Idle();
}

void PLAYER_Script::Gun_Camera_FOV_Operation() {
    WEAPON_Script* weapon = Use_Weapon();
    if (!weapon) return;
    // The closing animation already counts as zoomed out, so the view widens while it plays.
    bool zoomed_out = Zoom_State == ZOOM_STATE::ZOOM_OUT_IDLE || weapon->Animation_isPlaying("Zoom_Out");
    if (zoomed_out) weapon->Zoom_Out_FOV();
    else weapon->Zoom_In_FOV();
    // The weapon's camera draws the weapon alone: the world's view narrows by the same ratio, and
    // once the scope is up the weapon is not drawn over the crosshair.
    // The options' field of view stands in for the authored one, and changes it while playing.
    float world_fov = vq::settings::GetFloat("display.fov", Main_Camera_FOV);
    // Without a positive zoomed-out angle there is no ratio to take, and dividing by it is ruled
    // out, so the world's view is set directly.
    if (Main_Camera && weapon->Gun_Camera_Zoom_Out_FOV <= 0) Main_Camera->SetFieldOfView(world_fov);
    if (Main_Camera && weapon->Gun_Camera_Zoom_Out_FOV > 0) {
        // With a world view of 90 and weapon angles of 20 zoomed in and 60 zoomed out, the target
        // is 90 * 20 / 60 = 30.
        float target = zoomed_out ? world_fov : world_fov * weapon->Gun_Camera_Zoom_In_FOV / weapon->Gun_Camera_Zoom_Out_FOV;
        float t = std::clamp(vq::Time::deltaTime() * Zoom_Ease_Per_Second, 0.0f, 1.0f);
        Main_Camera->SetFieldOfView(vq::Lerp(Main_Camera->fieldOfView(), target, t));
    }
    // The weapon stays drawn until the opening animation ends, and comes back as soon as the
    // closing one begins.
    if (weapon->Gun_Camera) weapon->Gun_Camera->SetEnabled(zoomed_out || weapon->Animation_isPlaying("Zoom_In"));
}
