/*
 * Shows the player's combat state on the HUD and passes button presses back to the player. Load
 * finds the scene's nodes, Awake hooks up the button messages, and Update then redraws the
 * counters, crosshair, blow marker and key caps from Player_Script and the saved options.
 * Player_Script may stay empty until the player's Player_Init sets it, and nodes may be absent, so
 * both are tested before use. Crosshair spread and the marker's fade are driven alike: other calls
 * set a distance or a time left, and Update works it off frame by frame.
 */
#include "player/PLAYER_CONTROL_Script.h"

#include <algorithm>
#include <cmath>

#include "data/USER_SAVE_DATA_Script.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadContext.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiText.h"
#include "player/DESKTOP_INPUT_Script.h"
#include "player/PLAYER_Script.h"
#include "weapons/WEAPON_ENUM_NAMES.h"
#include "weapons/WEAPON_Script.h"

VQ_REGISTER_COMPONENT(PLAYER_CONTROL_Script);

namespace {

// Share of the remaining gap closed per second: at 60 frames a second each frame closes 5/60,
// about a twelfth of it.
constexpr float Aim_Ease_Per_Second = 5.0f;

// Gives null when the scene names no such object, which the crosshair methods accept as "nothing
// to move".
vq::Transform* Node_Of(const vq::LoadContext& context, const vq::Json& fields, std::string_view key) {
    vq::GameObject* object = context.Object(fields, key);
    return object ? &object->transform() : nullptr;
}

void Show(vq::GameObject* object, bool view) {
    if (object) object->SetActive(view);
}

}  // namespace

void PLAYER_CONTROL_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    Aim_Spot = Node_Of(context, fields, "Aim_Spot");
    Aim_UP = Node_Of(context, fields, "Aim_UP");
    Aim_DOWN = Node_Of(context, fields, "Aim_DOWN");
    Aim_LEFT = Node_Of(context, fields, "Aim_LEFT");
    Aim_RIGHT = Node_Of(context, fields, "Aim_RIGHT");
    Aim_Spot_Color = context.Component<vq::UiImage>(fields, "Aim_Spot_Color");
    Aim_UP_Color = context.Component<vq::UiImage>(fields, "Aim_UP_Color");
    Aim_DOWN_Color = context.Component<vq::UiImage>(fields, "Aim_DOWN_Color");
    Aim_LEFT_Color = context.Component<vq::UiImage>(fields, "Aim_LEFT_Color");
    Aim_RIGHT_Color = context.Component<vq::UiImage>(fields, "Aim_RIGHT_Color");
    Bullet_Warning_Img_OJ = context.Object(fields, "Bullet_Warning_Img_OJ");
    Bullet_Text = context.Component<vq::UiText>(fields, "Bullet_Text");
    HP_Item_Count_Text = context.Component<vq::UiText>(fields, "HP_Item_Count_Text");
    Grenade_Item_Count_Text = context.Component<vq::UiText>(fields, "Grenade_Item_Count_Text");
    Shot_Button_OJ = context.Object(fields, "Shot_Button_OJ");
    Zoom_In_Out_Button_OJ = context.Object(fields, "Zoom_In_Out_Button_OJ");
    Jump_Button_OJ = context.Object(fields, "Jump_Button_OJ");
    Damage_Effect_OJ = context.Object(fields, "Damage_Effect_OJ");
    Auto_Shot_Check_Img_OJ = context.Object(fields, "Auto_Shot_Check_Img_OJ");
    Damage_Direction_Img = context.Component<vq::UiImage>(fields, "Damage_Direction_Img");
    Thumbs_OJ = context.Object(fields, "Thumbs_OJ");
    Key_Hints_OJ = context.Object(fields, "Key_Hints_OJ");
    Player_Script = vq::Ref<PLAYER_Script>(context.Component<PLAYER_Script>(fields, "Player_Script"));
    // The member's present value is handed over as the default, so a scene that leaves the field
    // out keeps the header's 20.
    Aim_Move_Distance_Now = fields.Get("Aim_Move_Distance_Now", Aim_Move_Distance_Now);
    Aim_Move_Distance_Target = fields.Get("Aim_Move_Distance_Target", Aim_Move_Distance_Target);
}

void PLAYER_CONTROL_Script::Awake() {
    // A message whose payload is no string becomes an empty name, which matches none of the
    // buttons and so does nothing.
    OnMessage("Button_Down_Event", [this](const vq::Json& name) { Button_Down_Event(name.IsString() ? name.AsString() : ""); });
    OnMessage("Button_Up_Event", [this](const vq::Json& name) { Button_Up_Event(name.IsString() ? name.AsString() : ""); });
    // A thumb that slid off a held button lets it go as a release would.
    OnMessage("Button_Cancel_Event", [this](const vq::Json& name) { Button_Up_Event(name.IsString() ? name.AsString() : ""); });
}

void PLAYER_CONTROL_Script::Update() {
    if (Player_Script && Bullet_Text)
        Bullet_Text->SetText(std::to_string(Player_Script->Magazine_Now_Bullet()) + " / " + std::to_string(Player_Script->Totoal_Bullet()));
    // The clamp matters on a slow frame: beyond 0.2 s the factor would pass 1 and the crosshair
    // would overshoot its target.
    float t = std::clamp(vq::Time::deltaTime() * Aim_Ease_Per_Second, 0.0f, 1.0f);
    // Aim_Move_Distance_Now_Plus widens the present distance at once, and this line draws it back
    // towards the target. With 40 now, a target of 20 and t = 0.1, the next distance is 38.
    Aim_Move_Distance_Now = vq::Lerp(Aim_Move_Distance_Now, Aim_Move_Distance_Target, t);
    Aim_Move_Init(Aim_Move_Distance_Now);
    Damage_Direction_Operation();
    Key_Hints_Operation();
    if (Player_Script) {
        if (HP_Item_Count_Text) HP_Item_Count_Text->SetText("x" + std::to_string(Player_Script->HP_UP_Item_Count));
        if (Grenade_Item_Count_Text) Grenade_Item_Count_Text->SetText("x" + std::to_string(Player_Script->Grenade_Item_Count));
    }
}

// Called from Player_Init at the start of a stage. Zeroing Damage_Direction_Time together with
// hiding the marker keeps Damage_Direction_Operation from fading a blow left over from before.
void PLAYER_CONTROL_Script::Player_Control_UI_Init() {
    Show(Jump_Button_OJ, false);
    Show(Damage_Effect_OJ, false);
    Damage_Direction_Time = 0;
    if (Damage_Direction_Img) Damage_Direction_Img->gameObject().SetActive(false);
    Show(Bullet_Warning_Img_OJ, false);
    Shot_Button_View_Init();
}

// The shot button and the automatic-fire tick are opposites: exactly one is asked to show,
// according to the saved option. It must run again after each change of that option, as
// Auto_Shot_Button_Event does.
void PLAYER_CONTROL_Script::Shot_Button_View_Init() {
    bool auto_shot = USER_SAVE_DATA_Script::i().Option_Auto_Shot;
    Show(Shot_Button_OJ, !auto_shot);
    Show(Auto_Shot_Check_Img_OJ, auto_shot);
}

void PLAYER_CONTROL_Script::Bullet_Warning_UI_View(bool View_Check) { Show(Bullet_Warning_Img_OJ, View_Check); }

void PLAYER_CONTROL_Script::Zoom_In_Out_Button_View(bool View_Check) { Show(Zoom_In_Out_Button_OJ, View_Check); }

void PLAYER_CONTROL_Script::Weapon_Button_View(WEAPON_TYPE Weapon_Type) {
    // The icon is looked up by its path below this object on each call. A HUD without that child,
    // or without a picture on it, is left unchanged.
    vq::Transform* icon = transform().Find("Weapon_Change_Button/Weapon_Change_Button_Icon");
    vq::UiImage* picture = icon ? icon->gameObject().GetComponent<vq::UiImage>() : nullptr;
    if (picture) picture->SetSprite(Weapon_Picture_Atlas, std::string("weapon_") + Weapon_Type_Name(Weapon_Type));
}

void PLAYER_CONTROL_Script::Damage_Effect_View() { StartRoutine(Damage_Effect_Routine()); }

// Runs across frames: the vignette comes on, the shake starts with the same length of 0.3 s, and
// after the wait the vignette goes off. The caller, Damage_Effect_View, does not wait for it.
vq::Routine PLAYER_CONTROL_Script::Damage_Effect_Routine() {
    Show(Damage_Effect_OJ, true);
    if (Player_Script) {
        Player_Script->Camera_Shake_Start(Damage_Flash_Seconds, Damage_Shake_Scale);
        Player_Script->Hurt_Feel_Start();
    }
    co_await vq::WaitSeconds{Damage_Flash_Seconds};
    Show(Damage_Effect_OJ, false);
}

void PLAYER_CONTROL_Script::Damage_Direction_View(vq::Vec3 From) {
    if (!Damage_Direction_Img || !Player_Script) return;
    const vq::Transform& body = Player_Script->transform();
    // Brings the blow's direction into the player's own axes, where x is to the right and z ahead.
    // The marker is placed once from this and does not follow later turns.
    vq::Vec3 local = body.InverseTransformDirection(From - body.position());
    // A blow from the player's own spot, or from straight above or below, has no bearing to show,
    // so the marker is left as it is.
    if (local.x == 0 && local.z == 0) return;
    // 0 degrees is straight ahead (the marker above the crosshair), 90 to the right.
    float angle = std::atan2(local.x, local.z) * vq::kRad2Deg;
    vq::Transform& marker = Damage_Direction_Img->transform();
    // Places the marker on a circle round the crosshair. A blow from the right has angle 90, which
    // gives x = 150 and y = 0; one from behind has 180 and gives x = 0 and y = -150.
    marker.SetLocalPosition({Damage_Direction_Radius * std::sin(angle * vq::kDeg2Rad), Damage_Direction_Radius * std::cos(angle * vq::kDeg2Rad), 0});
    // The angle grows clockwise while a positive turn about z runs the other way, hence the minus
    // sign.
    marker.SetLocalRotation(vq::Quat::Euler(0, 0, -angle));
    // A new blow restarts the full time, so a marker still fading jumps to the new direction at
    // full strength.
    Damage_Direction_Time = Damage_Direction_Seconds;
    Damage_Direction_Img->gameObject().SetActive(true);
}

void PLAYER_CONTROL_Script::Damage_Direction_Operation() {
    if (!Damage_Direction_Img || Damage_Direction_Time <= 0) return;
    Damage_Direction_Time = std::max(0.0f, Damage_Direction_Time - vq::Time::deltaTime());
    vq::Color color = Damage_Direction_Img->color();
    // Holds the alpha at 0.9 and then fades it evenly to zero. With 0.9 s to run the second term
    // is 2, so the cap applies; it gives way at 0.405 s left, and at 0.225 s the alpha is 0.5.
    color.a = std::min(Damage_Direction_Alpha, 2.0f * Damage_Direction_Time / Damage_Direction_Seconds);
    Damage_Direction_Img->SetColor(color);
    // The time is cut off at exactly zero above, so this runs once per blow and the early return
    // then skips the idle frames.
    if (Damage_Direction_Time <= 0) Damage_Direction_Img->gameObject().SetActive(false);
}

void PLAYER_CONTROL_Script::Key_Cap_Text(const char* Cap_Path, const std::string& Text) {
    vq::Transform* label = Key_Hints_OJ ? Key_Hints_OJ->transform().Find(Cap_Path) : nullptr;
    vq::UiText* text = label ? label->gameObject().GetComponent<vq::UiText>() : nullptr;
    // Called every frame for each cap, so the text is set only when it differs from what is
    // already there.
    if (text && text->text() != Text) text->SetText(Text);
}

// Picks between thumbs and key caps afresh each frame, so a change of input device takes effect on
// the next Update. The caps are filled in only while they are visible.
void PLAYER_CONTROL_Script::Key_Hints_Operation() {
    bool keys = DESKTOP_INPUT_Script::Keys_In_Use();
    Show(Thumbs_OJ, !keys);
    Show(Key_Hints_OJ, keys);
    if (!keys || !Key_Hints_OJ) return;
    vq::InputDevice device = vq::Input::deviceInUse();
    // Pairs a label's path below Key_Hints_OJ with the action whose key it shows; Action_Cap
    // supplies the text for the device in use.
    struct Cap {
        const char* path;
        const char* action;
    };
    for (const Cap& cap : {Cap{"Reload_Key/Key_Cap/Key_Text", "reload"}, Cap{"Knife_Key/Key_Cap/Key_Text", "knife"},
                           Cap{"Grenade_Key/Key_Cap/Key_Text", "grenade"}, Cap{"Health_Key/Key_Cap/Key_Text", "health"},
                           Cap{"Auto_Key/Key_Cap/Key_Text", "auto"}, Cap{"Weapon_Key/Key_Text", "weapon"}})
        Key_Cap_Text(cap.path, DESKTOP_INPUT_Script::Action_Cap(cap.action, device));
    if (Player_Script) {
        Key_Cap_Text("Grenade_Key/Chip_Count", "x" + std::to_string(Player_Script->Grenade_Item_Count));
        Key_Cap_Text("Health_Key/Chip_Count", "x" + std::to_string(Player_Script->HP_UP_Item_Count));
    }
    // Automatic fire reads green while it is on, as the thumbs' ring does.
    if (vq::Transform* label = Key_Hints_OJ->transform().Find("Auto_Key/Chip_Label"))
        if (vq::UiText* text = label->gameObject().GetComponent<vq::UiText>())
            text->SetColor(USER_SAVE_DATA_Script::i().Option_Auto_Shot ? vq::Color{0.45f, 0.85f, 0.2f, 1} : vq::Color{0.55f, 0.57f, 0.6f, 1});
}

namespace {

// Strict comparisons: rectangles that merely share an edge do not overlap, so an arrow may sit
// flush against a button.
bool Overlap(const vq::ScreenRect& a, const vq::ScreenRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Walks a panel depth first and adds the screen rectangle of each enabled picture. An inactive
// node ends the walk there, so whatever lies below it is skipped as well.
void Gather_Obstacles(const vq::Transform& node, std::vector<vq::ScreenRect>& out) {
    const vq::GameObject& object = node.gameObject();
    // The arrows are left out with everything below them; otherwise an arrow would count its own
    // picture as something to avoid.
    if (!object.activeSelf() || object.name() == "EnemyArrow") return;
    if (const vq::UiImage* picture = object.GetComponent<vq::UiImage>(); picture && picture->enabled()) {
        vq::ScreenRect r = vq::UiLayout::ScreenRectOf(object);
        // Full-screen layers (flashes, dimmers) are no obstacle; the crosshair is never reached.
        bool small = r.width < vq::Screen::width() * 0.5f || r.height < vq::Screen::height() * 0.5f;
        // A picture is dropped only when it spans at least half the screen both ways. On 1920x1080
        // a bar of 1920x100 still counts, while a layer of 1000x600 does not. Empty rectangles are
        // dropped too.
        if (small && r.width > 0 && r.height > 0) out.push_back(r);
    }
    for (const vq::Transform* child : node.children()) Gather_Obstacles(*child, out);
}

}  // namespace

// Several arrows can ask in one frame, so the first call gathers and the later ones reuse the
// list. A button shown or hidden after that first call is noticed in the next frame. The members
// are mutable because this is a const query.
const std::vector<vq::ScreenRect>& PLAYER_CONTROL_Script::Arrow_Obstacles() const {
    if (Obstacles_Frame == vq::Time::frameCount()) return Obstacles;
    Obstacles_Frame = vq::Time::frameCount();
    Obstacles.clear();
    // Starts from the parent, so that panels beside this HUD on the same canvas are gathered along
    // with its own.
    if (const vq::Transform* canvas = transform().parent())
        for (const vq::Transform* panel : canvas->children()) Gather_Obstacles(*panel, Obstacles);
    return Obstacles;
}

vq::Vec2 PLAYER_CONTROL_Script::Arrow_Ring_Point(float Yaw, vq::Vec2 Size) const {
    const vq::Canvas* canvas = transform().parent() ? transform().parent()->gameObject().GetComponent<vq::Canvas>() : nullptr;
    float unit = canvas ? canvas->scaleFactor() : 1.0f;
    // The scale is a divisor below, so zero or less is replaced by 1.
    if (unit <= 0) unit = 1;
    vq::Vec2 half{vq::Screen::width() * 0.5f / unit, vq::Screen::height() * 0.5f / unit};
    // The ring is drawn in by half the arrow and the margin, so the whole arrow stays on screen.
    // For 1920x1080, scale 1 and an arrow of 60x60 it is 906 by 486. The floor of zero covers an
    // arrow too large for the screen.
    vq::Vec2 ring{std::max(0.0f, half.x - Size.x * 0.5f - Arrow_Edge_Margin), std::max(0.0f, half.y - Size.y * 0.5f - Arrow_Edge_Margin)};
    float radians = Yaw * vq::kDeg2Rad;
    // Yaw 0 lies at the top and 90 at the right, on an ellipse rather than along the screen's
    // border.
    vq::Vec2 edge{ring.x * std::sin(radians), ring.y * std::cos(radians)};
    const std::vector<vq::ScreenRect>& obstacles = Arrow_Obstacles();
    constexpr float Innermost = 0.35f, Step = 0.05f;
    // Moves inwards along the same bearing in steps of a twentieth: with an edge of 906 the tries
    // are 906, 860.7, 815.4 and so on. The direction shown stays true; only the distance from the
    // centre changes.
    for (float f = 1.0f; f >= Innermost; f -= Step) {
        vq::Vec2 at = edge * f;
        // The obstacles are in pixels from the screen's corner, so the arrow's offset from the
        // centre is shifted by half a screen and scaled before comparing.
        vq::ScreenRect box{(half.x + at.x - Size.x * 0.5f) * unit, (half.y + at.y - Size.y * 0.5f) * unit, Size.x * unit, Size.y * unit};
        if (std::none_of(obstacles.begin(), obstacles.end(), [&](const vq::ScreenRect& r) { return Overlap(r, box); })) return at;
    }
    // With no clear place found, the arrow is still shown, close in, even if it covers something.
    return edge * Innermost;
}

// Sets the four arms at equal distance from the centre; the centre spot itself does not move.
// Update calls this each frame, so a distance set here directly lasts only until then.
void PLAYER_CONTROL_Script::Aim_Move_Init(float _Move_Distance) {
    float d = _Move_Distance;
    if (Aim_UP) Aim_UP->SetLocalPosition({0, d, 0});
    if (Aim_DOWN) Aim_DOWN->SetLocalPosition({0, -d, 0});
    if (Aim_LEFT) Aim_LEFT->SetLocalPosition({-d, 0, 0});
    if (Aim_RIGHT) Aim_RIGHT->SetLocalPosition({d, 0, 0});
}

void PLAYER_CONTROL_Script::Aim_OJ_Active(bool _Check) {
    for (vq::Transform* node : {Aim_Spot, Aim_UP, Aim_DOWN, Aim_LEFT, Aim_RIGHT})
        if (node) node->gameObject().SetActive(_Check);
}

void PLAYER_CONTROL_Script::Aim_Color_Change(AIM_COLOR_STATE Aim_Color_State) {
    vq::Color color = Aim_Color_State == AIM_COLOR_STATE::RED ? vq::Color{1, 0, 0, 1} : vq::Color{1, 1, 1, 1};
    for (vq::UiImage* image : {Aim_Spot_Color, Aim_UP_Color, Aim_DOWN_Color, Aim_LEFT_Color, Aim_RIGHT_Color})
        if (image) image->SetColor(color);
}

void PLAYER_CONTROL_Script::Auto_Shot_Button_Event() {
    USER_SAVE_DATA_Script& user = USER_SAVE_DATA_Script::i();
    user.Option_Auto_Shot = !user.Option_Auto_Shot;
    // A shot flag raised while automatic fire was on must not outlive it, or the gun would still
    // be told to fire with no button held.
    if (!user.Option_Auto_Shot && Player_Script) Player_Script->Shot_Button_Down_Check = false;
    user.Option_Data_Save();
    Shot_Button_View_Init();
}

void PLAYER_CONTROL_Script::Button_Down_Event(const std::string& Button_OJ_Name) {
    // Handled before the player is tested, because the option belongs to the saved data and can
    // change without a player.
    if (Button_OJ_Name == "Auto_Shot_Button") {
        Auto_Shot_Button_Event();
        return;
    }
    if (!Player_Script) return;
    // Shot, knife and grenade are told of both press and release, the latter in Button_Up_Event.
    // The other buttons act on the press alone, and an unknown name is ignored.
    if (Button_OJ_Name == "Shot_Button") Player_Script->Shot_Button_Event(true);
    else if (Button_OJ_Name == "Reload_Button") Player_Script->Reload_Button_Event();
    else if (Button_OJ_Name == "Knife_Button") Player_Script->Knife_Button_Event(true);
    else if (Button_OJ_Name == "Grenade_Button") Player_Script->Grenade_Button_Event(true);
    else if (Button_OJ_Name == "Weapon_Change_Button") Player_Script->Weapon_Slot_Button_Event();
    else if (Button_OJ_Name == "HP_UP_Button") Player_Script->HP_UP_Button_Event();
    else if (Button_OJ_Name == "Jump_Button") Player_Script->Jump_Start_Check();
    else if (Button_OJ_Name == "Zoom_In_Out_Button") Player_Script->Zoom_Button_Down_Check = true;
}

void PLAYER_CONTROL_Script::Button_Up_Event(const std::string& Button_OJ_Name) {
    if (!Player_Script) return;
    if (Button_OJ_Name == "Shot_Button") Player_Script->Shot_Button_Event(false);
    else if (Button_OJ_Name == "Knife_Button") Player_Script->Knife_Button_Event(false);
    else if (Button_OJ_Name == "Grenade_Button") Player_Script->Grenade_Button_Event(false);
}
