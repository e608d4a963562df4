/*
 * Translates keys, mouse and pad into virtual touches, view turns and HUD button events. Update
 * rebuilds Touches each frame and, while Playing holds, settles the mouse capture first, then the
 * move thumb, then the buttons, because keys press buttons only with the mouse captured. Actions
 * are strings looked up in the settings, with the tables below as fallback. Look_Degrees stores
 * nothing and works from the current input when it is called. Move_Down and Held_Buttons last from
 * frame to frame, so that a touch or a held button that began can also be ended.
 */
#include "player/DESKTOP_INPUT_Script.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/DEFINE_Script.h"
#include "app/Link_Script.h"
#include "data/USER_SAVE_DATA_Script.h"
#include "platform/core/Screen.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiEvents.h"
#include "player/PLAYER_CONTROL_Script.h"
#include "player/PLAYER_Script.h"

VQ_REGISTER_COMPONENT(DESKTOP_INPUT_Script);

namespace {

// Built on the first call and shared afterwards. The keys are the action names used throughout
// this class, so a renamed action must change here and at its callers.
const std::map<std::string, std::string>& Default_Bindings() {
    static const std::map<std::string, std::string> bindings{
        {"fire", "MouseLeft"}, {"zoom", "MouseRight"}, {"reload", "R"},   {"knife", "F"},   {"grenade", "G"},
        {"health", "H"},       {"weapon", "Q"},        {"jump", "Space"}, {"auto", "T"},    {"forward", "W"},
        {"back", "S"},         {"left", "A"},          {"right", "D"},    {"weapon_next", "Wheel"},
    };
    return bindings;
}

// The four directions and weapon_next have no entry: the left stick does the walking, and the
// weapon action alone changes weapons on the pad.
const std::map<std::string, std::string>& Default_Pad_Bindings() {
    static const std::map<std::string, std::string> bindings{
        {"fire", "RightTrigger"}, {"zoom", "LeftTrigger"}, {"reload", "West"},  {"knife", "East"},  {"grenade", "RightShoulder"},
        {"health", "LeftShoulder"}, {"weapon", "North"},   {"jump", "South"},   {"auto", "DPadUp"},
    };
    return bindings;
}

/// Full lean of the right stick, in degrees a second: about half a turn a second to the side,
/// slower up and down, as console shooters ship.
constexpr float Pad_Turn_Speed = 180.0f;
constexpr float Pad_Pitch_Speed = 120.0f;
/// The stick's lean is raised to this power: fine aim near the centre, full speed at the rim.
constexpr float Pad_Turn_Curve = 2.0f;

}  // namespace

// The table only supplies the fallback handed to the settings. An action in neither place gets an
// empty name.
std::string DESKTOP_INPUT_Script::Binding(const std::string& Action) {
    auto found = Default_Bindings().find(Action);
    return vq::settings::Get("bindings." + Action, found == Default_Bindings().end() ? "" : found->second);
}

std::string DESKTOP_INPUT_Script::Pad_Binding(const std::string& Action) {
    auto found = Default_Pad_Bindings().find(Action);
    return vq::settings::Get("pad." + Action, found == Default_Pad_Bindings().end() ? "" : found->second);
}

namespace {

// Texts of the key phrases (the table's "Desktop controls" block).
constexpr int Space_Text = 20301;
constexpr int Mouse_Left_Text = 21310, Mouse_Right_Text = 21311, Wheel_Text = 21312, Mouse_Text = 21313;
// Pad_Up_Text starts a run of phrases, one for each d-pad button in the order of the PadButton
// values; Action_Words adds the button's distance from DPadUp to it.
constexpr int Left_Stick_Text = 21314, Right_Stick_Text = 21315, Pad_Up_Text = 21316;

/// A pad button as pads print it (Xbox letters, which most pads on a desktop carry).
std::string Pad_Cap(const std::string& Name) {
    // A name without an entry, the empty one included, is returned as it stands.
    static const std::map<std::string, std::string> caps{
        {"South", "A"},        {"East", "B"},         {"West", "X"},           {"North", "Y"},          {"LeftShoulder", "LB"},
        {"RightShoulder", "RB"}, {"LeftTrigger", "LT"}, {"RightTrigger", "RT"}, {"LeftStick", "L3"},     {"RightStick", "R3"},
        {"Start", "Start"},    {"Back", "Back"},      {"DPadUp", "D\u2191"},  {"DPadDown", "D\u2193"}, {"DPadLeft", "D\u2190"},
        {"DPadRight", "D\u2192"}};
    auto found = caps.find(Name);
    return found == caps.end() ? Name : found->second;
}

std::string Text(int Index) { return Link_Script::i().Text_Data(Index); }

}  // namespace

std::string DESKTOP_INPUT_Script::Action_Words(const std::string& Action, vq::InputDevice Device) {
    if (Device == vq::InputDevice::Pad) {
        if (Action == "move") return Text(Left_Stick_Text);
        if (Action == "look") return Text(Right_Stick_Text);
        std::optional<vq::PadButton> button = vq::PadButtonFromName(Pad_Binding(Action));
        // The range test and the index below both rely on the d-pad values lying next to each
        // other, from DPadUp to DPadRight.
        if (button && *button >= vq::PadButton::DPadUp && *button <= vq::PadButton::DPadRight)
            return Text(Pad_Up_Text + static_cast<int>(*button) - static_cast<int>(vq::PadButton::DPadUp));
        return Pad_Cap(Pad_Binding(Action));
    }
    // Calls itself once for each direction, so rebound keys show up too; the defaults give "W A S
    // D".
    if (Action == "move") return Action_Words("forward", Device) + " " + Action_Words("left", Device) + " " + Action_Words("back", Device) + " " +
                                  Action_Words("right", Device);
    if (Action == "look") return Text(Mouse_Text);
    std::string name = Binding(Action);
    if (name == "MouseLeft") return Text(Mouse_Left_Text);
    if (name == "MouseRight") return Text(Mouse_Right_Text);
    if (name == "Wheel") return Text(Wheel_Text);
    if (name == "Space") return Text(Space_Text);
    return name;
}

// Unlike Action_Words, this has no case for "move" or "look": they have no default binding, so
// they yield an empty cap unless the settings define one.
std::string DESKTOP_INPUT_Script::Action_Cap(const std::string& Action, vq::InputDevice Device) {
    if (Device == vq::InputDevice::Pad) return Pad_Cap(Pad_Binding(Action));
    std::string name = Binding(Action);
    if (name == "MouseLeft") return "LMB";
    if (name == "MouseRight") return "RMB";
    return name;
}

// A binding that names no pad button leaves the optional empty, and the action then counts as not
// held. The two methods below work the same way.
bool DESKTOP_INPUT_Script::Pad_Held(const std::string& Action) {
    std::optional<vq::PadButton> button = vq::PadButtonFromName(Pad_Binding(Action));
    return button && vq::Input::GetPadButton(*button);
}

bool DESKTOP_INPUT_Script::Pad_Pressed(const std::string& Action) {
    std::optional<vq::PadButton> button = vq::PadButtonFromName(Pad_Binding(Action));
    return button && vq::Input::GetPadButtonDown(*button);
}

bool DESKTOP_INPUT_Script::Pad_Released(const std::string& Action) {
    std::optional<vq::PadButton> button = vq::PadButtonFromName(Pad_Binding(Action));
    return button && vq::Input::GetPadButtonUp(*button);
}

bool DESKTOP_INPUT_Script::Held(const std::string& Action) const {
    std::string name = Binding(Action);
    if (name == "MouseLeft") return vq::Input::GetMouseButton(vq::MouseButton::Left);
    if (name == "MouseRight") return vq::Input::GetMouseButton(vq::MouseButton::Right);
    // A wheel has no held state, so it counts as held just in a frame in which it turned.
    if (name == "Wheel") return vq::Input::mouseWheel() != 0;
    vq::Key key = vq::KeyFromName(name);
    return key != vq::Key::None && vq::Input::GetKey(key);
}

bool DESKTOP_INPUT_Script::Pressed(const std::string& Action) const {
    std::string name = Binding(Action);
    if (name == "MouseLeft") return vq::Input::GetMouseButtonDown(vq::MouseButton::Left);
    if (name == "MouseRight") return vq::Input::GetMouseButtonDown(vq::MouseButton::Right);
    // Either direction of the wheel is a press, so weapon_next does the same whichever way it
    // turns.
    if (name == "Wheel") return vq::Input::mouseWheel() != 0;
    vq::Key key = vq::KeyFromName(name);
    return key != vq::Key::None && vq::Input::GetKeyDown(key);
}

bool DESKTOP_INPUT_Script::Released(const std::string& Action) const {
    std::string name = Binding(Action);
    if (name == "MouseLeft") return vq::Input::GetMouseButtonUp(vq::MouseButton::Left);
    if (name == "MouseRight") return vq::Input::GetMouseButtonUp(vq::MouseButton::Right);
    vq::Key key = vq::KeyFromName(name);
    return key != vq::Key::None && vq::Input::GetKeyUp(key);
}

void DESKTOP_INPUT_Script::Awake() {
    // A player assigned beforehand is kept; otherwise it is sought on this object.
    if (!Player_Script) Player_Script = gameObject().GetComponent<PLAYER_Script>();
}

void DESKTOP_INPUT_Script::Capture(bool Captured) {
    // Both the host's state and our own flag must match before the call is skipped. If they
    // differ, the host is set again and the flag brought into line with it.
    if (Captured == vq::DesktopHost::mouseCaptured() && Captured == Captured_By_Us) return;
    vq::DesktopHost::SetMouseCaptured(Captured);
    Captured_By_Us = Captured;
    vq::log::Info(Captured ? "DESKTOP_INPUT_Script: the mouse is captured" : "DESKTOP_INPUT_Script: the mouse is free");
}

void DESKTOP_INPUT_Script::OnDisable() {
    // Frees the mouse only if this component took it, so a capture made elsewhere is left alone.
    if (Captured_By_Us) Capture(false);
    Touches.clear();
    Held_Buttons.clear();
    Move_Down = false;
}

// Looks through the children of the HUD's parent, and the HUD is one of them: an enabled picture
// on the HUD's own object that takes touches would count as a panel and stop play. Without a HUD
// or a parent nothing can cover the stage. Player_Script must be set, which Playing tests before
// it calls this.
bool DESKTOP_INPUT_Script::Panel_Over_Stage() const {
    PLAYER_CONTROL_Script* hud = Player_Script->Player_Control_Script;
    vq::Transform* canvas = hud ? hud->transform().parent() : nullptr;
    if (!canvas) return false;
    for (vq::Transform* panel : canvas->children()) {
        if (!panel->gameObject().activeSelf()) continue;
        const vq::UiImage* picture = panel->gameObject().GetComponent<vq::UiImage>();
        if (picture && picture->enabled() && picture->raycastTarget()) return true;
    }
    return false;
}

bool DESKTOP_INPUT_Script::Playing() const {
    // An overlay that took the pointer (an advertisement) takes the thumbs that keys make too.
    return DEFINE_Script::Define_DEVICE == DEFINE_DEVICE::DEVICE && Player_Script && Player_Script->Update_Check &&
           !vq::Input::claimant(vq::InputClaim::Pointer) && !Panel_Over_Stage();
}

void DESKTOP_INPUT_Script::Update() {
    // Cleared before the test of Playing, so a touch lasts one frame and none is left over when
    // play stops.
    Touches.clear();
    if (!Playing()) {
        if (Captured_By_Us) Capture(false);
        // The next movement after the stop then opens with a new Began touch.
        Move_Down = false;
        return;
    }
    bool capturing_click = false;
    // The back key is tested before the click, so a frame with both frees the mouse.
    if (vq::Input::backKeyDown()) {
        Capture(false);
    } else if (!vq::DesktopHost::mouseCaptured() && vq::Input::GetMouseButtonDown(vq::MouseButton::Left)) {
        capturing_click = true;
        Capture(true);
    }

    // Opposite keys cancel out: left and right together give 0. Two neighbouring directions give
    // the full 1 on both axes. These keys work whether or not the mouse is captured.
    vq::Vec2 keys{(Held("right") ? 1.0f : 0.0f) - (Held("left") ? 1.0f : 0.0f),
                  (Held("forward") ? 1.0f : 0.0f) - (Held("back") ? 1.0f : 0.0f)};
    // The stick is read only when the keys give no direction; the two are not added.
    Move_Thumb(keys.x != 0 || keys.y != 0 ? keys : vq::Input::leftStick());
    // The click that takes the mouse back is not a shot.
    Buttons(vq::DesktopHost::mouseCaptured() && !capturing_click);
}

// Plays one finger's life over several frames: Began at the anchor, Moved at the anchor plus the
// offset, Ended when the direction returns to zero. The anchor lies a quarter of the way across
// and halfway up, at (480, 540) on a 1920 x 1080 screen. Right and forward together then move the
// thumb by (76.8, 43.2) pixels.
void DESKTOP_INPUT_Script::Move_Thumb(vq::Vec2 Direction) {
    vq::Vec2 screen{static_cast<float>(vq::Screen::width()), static_cast<float>(vq::Screen::height())};
    vq::Vec2 anchor{screen.x * 0.25f, screen.y * 0.5f};
    if (Direction.x == 0 && Direction.y == 0) {
        // Sent once, since Move_Down is cleared right after it; further idle frames add no touch.
        if (Move_Down) Touches.push_back(vq::Touch{Move_Finger_ID, anchor, {}, vq::TouchPhase::Ended});
        Move_Down = false;
        return;
    }
    // The same fraction of the screen on both axes, so that a diagonal walks at 45 degrees.
    vq::Vec2 reach{Direction.x * screen.x * Move_Thumb_Reach, Direction.y * screen.y * Move_Thumb_Reach};
    vq::Touch touch;
    touch.fingerId = Move_Finger_ID;
    touch.phase = Move_Down ? vq::TouchPhase::Moved : vq::TouchPhase::Began;
    // The first touch stands on the bare anchor, so the offset appears from the second frame on,
    // as with a finger that lands and then drags.
    touch.position = Move_Down ? anchor + reach : anchor;
    Touches.push_back(touch);
    Move_Down = true;
}

vq::Vec2 DESKTOP_INPUT_Script::Look_Degrees() const {
    if (!Playing()) return {};
    vq::Vec2 degrees = Stick_Look_Degrees();
    if (vq::DesktopHost::mouseCaptured()) {
        // At least 1, because the width is a divisor below.
        float width = static_cast<float>(std::max(1, vq::Screen::width()));
        // Degrees for one pixel. If Char_Angle_Speed x Option_Control comes to 180 and the screen
        // is 1920 wide, a pixel turns 0.094 degrees and 100 pixels about 9.4.
        float per_pixel = Player_Script->Char_Angle_Speed * USER_SAVE_DATA_Script::i().Option_Control / width *
                          vq::settings::GetFloat("bindings.mouse_sensitivity", 1.0f);
        // No frame time here: the mouse delta is already a distance, while the stick's lean is a
        // speed and has to be multiplied by it.
        degrees = degrees + vq::Input::mouseDelta() * per_pixel;
    }
    if (vq::settings::GetBool("bindings.invert_look", false)) degrees.y = -degrees.y;
    return degrees;
}

vq::Vec2 DESKTOP_INPUT_Script::Stick_Look_Degrees() const {
    vq::Vec2 stick = vq::Input::rightStick();
    float lean = stick.Length();
    // A centred stick has to leave here, as the next line divides by the lean.
    if (lean <= 0) return {};
    // Dividing by the lean turns the stick into a pure direction, which the curved lean then
    // scales. With the default power of 2, a lean of 0.5 to the side gives 0.25 of full speed, 45
    // degrees a second. A lean beyond 1 is capped, so a corner of the stick turns no faster than
    // the rim.
    float curved = std::pow(std::min(lean, 1.0f), vq::settings::GetFloat("pad.turn_curve", Pad_Turn_Curve)) / lean;
    float dt = vq::Time::deltaTime();
    return {stick.x * curved * vq::settings::GetFloat("pad.turn_speed", Pad_Turn_Speed) * dt,
            stick.y * curved * vq::settings::GetFloat("pad.pitch_speed", Pad_Pitch_Speed) * dt};
}

void DESKTOP_INPUT_Script::Press_Button(const char* Button_Name) {
    PLAYER_CONTROL_Script* hud = Player_Script->Player_Control_Script;
    if (!hud) return;
    vq::Transform* button = hud->transform().Find(std::string("Thumbs/") + Button_Name);
    // A visible button is pressed through the interface first. If PressObject returns false, the
    // press goes on to the direct call at the end.
    if (button && button->gameObject().activeInHierarchy() && vq::UiEvents::PressObject(button->gameObject())) return;
    // A hidden button still takes its key (the jump button is hidden during play, every button
    // while the thumbs are hidden), except the zoom button when the weapon has no scope.
    if (button && std::string_view(Button_Name) == "Zoom_In_Out_Button" && !button->gameObject().activeSelf()) return;
    hud->Button_Down_Event(Button_Name);
}

// Handles two sorts of action. Fire, knife and grenade send a down event and later an up event,
// paired through Held_Buttons; the others go to Press_Button once, in the frame of the press.
void DESKTOP_INPUT_Script::Buttons(bool Keys) {
    PLAYER_CONTROL_Script* hud = Player_Script->Player_Control_Script;
    if (!hud) return;
    struct Hold {
        const char* action;
        const char* button;
    };
    for (const Hold& hold : {Hold{"fire", "Shot_Button"}, Hold{"knife", "Knife_Button"}, Hold{"grenade", "Grenade_Button"}}) {
        // Remembered by button rather than by device, so fire held by both mouse and trigger goes
        // on until both are let go. Once Keys is false a held key no longer counts, and the button
        // is released unless the pad holds it.
        bool holding = Held_Buttons.count(hold.button) > 0;
        // Only a fresh press starts a hold: a key already down when the mouse is captured does
        // nothing until it is pressed again.
        if (!holding && ((Keys && Pressed(hold.action)) || Pad_Pressed(hold.action))) {
            hud->Button_Down_Event(hold.button);
            Held_Buttons.insert(hold.button);
        } else if (holding && !(Keys && Held(hold.action)) && !Pad_Held(hold.action)) {
            hud->Button_Up_Event(hold.button);
            Held_Buttons.erase(hold.button);
        }
    }
    struct Tap {
        const char* action;
        const char* button;
    };
    // The weapon and weapon_next actions share one button, so with the default bindings Q and the
    // wheel do the same.
    for (const Tap& tap : {Tap{"reload", "Reload_Button"}, Tap{"health", "HP_UP_Button"}, Tap{"weapon", "Weapon_Change_Button"},
                           Tap{"weapon_next", "Weapon_Change_Button"}, Tap{"jump", "Jump_Button"}, Tap{"zoom", "Zoom_In_Out_Button"},
                           Tap{"auto", "Auto_Shot_Button"}})
        if ((Keys && Pressed(tap.action)) || Pad_Pressed(tap.action)) Press_Button(tap.button);
}
