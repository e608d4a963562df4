#include "player/DESKTOP_INPUT_Script.h"

#include <map>

#include "app/DEFINE_Script.h"
#include "platform/core/Screen.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiEvents.h"
#include "player/PLAYER_CONTROL_Script.h"
#include "player/PLAYER_Script.h"

VQ_REGISTER_COMPONENT(DESKTOP_INPUT_Script);

namespace {

const std::map<std::string, std::string>& Default_Bindings() {
    static const std::map<std::string, std::string> bindings{
        {"fire", "MouseLeft"}, {"zoom", "MouseRight"}, {"reload", "R"},   {"knife", "F"},   {"grenade", "G"},
        {"health", "H"},       {"weapon", "Q"},        {"jump", "Space"}, {"auto", "T"},    {"forward", "W"},
        {"back", "S"},         {"left", "A"},          {"right", "D"},    {"weapon_next", "Wheel"},
    };
    return bindings;
}

/// Frames without mouse motion after which the virtual turn thumb lifts, so that the next
/// motion measures from where the view then looks; late enough for the view to have caught up.
constexpr int Turn_Idle_Frames = 15;

}  // namespace

std::string DESKTOP_INPUT_Script::Binding(const std::string& Action) {
    auto found = Default_Bindings().find(Action);
    return vq::settings::Get("bindings." + Action, found == Default_Bindings().end() ? "" : found->second);
}

bool DESKTOP_INPUT_Script::Held(const std::string& Action) const {
    std::string name = Binding(Action);
    if (name == "MouseLeft") return vq::Input::GetMouseButton(vq::MouseButton::Left);
    if (name == "MouseRight") return vq::Input::GetMouseButton(vq::MouseButton::Right);
    if (name == "Wheel") return vq::Input::mouseWheel() != 0;
    vq::Key key = vq::KeyFromName(name);
    return key != vq::Key::None && vq::Input::GetKey(key);
}

bool DESKTOP_INPUT_Script::Pressed(const std::string& Action) const {
    std::string name = Binding(Action);
    if (name == "MouseLeft") return vq::Input::GetMouseButtonDown(vq::MouseButton::Left);
    if (name == "MouseRight") return vq::Input::GetMouseButtonDown(vq::MouseButton::Right);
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
    if (!Player_Script) Player_Script = gameObject().GetComponent<PLAYER_Script>();
}

void DESKTOP_INPUT_Script::OnDisable() {
    if (Captured_By_Us) vq::DesktopHost::SetMouseCaptured(false);
    Captured_By_Us = false;
    Touches.clear();
    Move_Down = Turn_Down = false;
}

void DESKTOP_INPUT_Script::Update() {
    Touches.clear();
    bool playing = DEFINE_Script::Define_DEVICE == DEFINE_DEVICE::DEVICE && Player_Script && Player_Script->Update_Check;
    if (!playing) {
        if (Captured_By_Us) vq::DesktopHost::SetMouseCaptured(false);
        Captured_By_Us = false;
        Move_Down = Turn_Down = false;
        Was_Playing = false;
        return;
    }
    bool capturing_click = false;
    if (vq::Input::GetKeyDown(vq::Key::Escape)) {
        vq::DesktopHost::SetMouseCaptured(false);
        Captured_By_Us = false;
    } else if (!Was_Playing || (!vq::DesktopHost::mouseCaptured() && vq::Input::GetMouseButtonDown(vq::MouseButton::Left))) {
        capturing_click = Was_Playing;
        vq::DesktopHost::SetMouseCaptured(true);
        Captured_By_Us = true;
    }
    Was_Playing = true;

    vq::Vec2 direction{(Held("right") ? 1.0f : 0.0f) - (Held("left") ? 1.0f : 0.0f),
                       (Held("forward") ? 1.0f : 0.0f) - (Held("back") ? 1.0f : 0.0f)};
    Move_Thumb(direction);
    Turn_Thumb(vq::DesktopHost::mouseCaptured() ? vq::Input::mouseDelta() : vq::Vec2{});
    // The click that takes the mouse back is not a shot.
    if (vq::DesktopHost::mouseCaptured() && !capturing_click) Buttons();
}

void DESKTOP_INPUT_Script::Thumb(int Finger_ID, bool& Down, vq::Vec2 Anchor, vq::Vec2 Position) {
    vq::Touch touch;
    touch.fingerId = Finger_ID;
    touch.phase = Down ? vq::TouchPhase::Moved : vq::TouchPhase::Began;
    touch.position = Down ? Position : Anchor;
    Touches.push_back(touch);
    Down = true;
}

void DESKTOP_INPUT_Script::Move_Thumb(vq::Vec2 Direction) {
    vq::Vec2 screen{static_cast<float>(vq::Screen::width()), static_cast<float>(vq::Screen::height())};
    vq::Vec2 anchor{screen.x * 0.25f, screen.y * 0.5f};
    if (Direction.x == 0 && Direction.y == 0) {
        if (Move_Down) Touches.push_back(vq::Touch{Move_Finger_ID, anchor, {}, vq::TouchPhase::Ended});
        Move_Down = false;
        return;
    }
    // The same fraction of the screen on both axes, so that a diagonal walks at 45 degrees.
    vq::Vec2 reach{Direction.x * screen.x * Move_Thumb_Reach, Direction.y * screen.y * Move_Thumb_Reach};
    Thumb(Move_Finger_ID, Move_Down, anchor, anchor + reach);
}

void DESKTOP_INPUT_Script::Turn_Thumb(vq::Vec2 Mouse_Delta) {
    vq::Vec2 anchor{static_cast<float>(vq::Screen::width()) * 0.75f, static_cast<float>(vq::Screen::height()) * 0.5f};
    float sensitivity = vq::settings::GetFloat("bindings.mouse_sensitivity", 1.0f);
    if (Mouse_Delta.x != 0 || Mouse_Delta.y != 0) {
        Turn_Idle = 0;
        if (!Turn_Down) Turn_Position = anchor;
        Turn_Position = Turn_Position + Mouse_Delta * sensitivity;
    } else if (Turn_Down && ++Turn_Idle >= Turn_Idle_Frames) {
        Touches.push_back(vq::Touch{Turn_Finger_ID, Turn_Position, {}, vq::TouchPhase::Ended});
        Turn_Down = false;
        return;
    }
    if (Turn_Down || Mouse_Delta.x != 0 || Mouse_Delta.y != 0) Thumb(Turn_Finger_ID, Turn_Down, anchor, Turn_Position);
}

void DESKTOP_INPUT_Script::Press_Button(const char* Button_Name) {
    PLAYER_CONTROL_Script* hud = Player_Script->Player_Control_Script;
    if (!hud) return;
    vq::Transform* button = hud->transform().Find(Button_Name);
    if (button && button->gameObject().activeInHierarchy() && vq::UiEvents::PressObject(button->gameObject())) return;
    // A hidden button (the jump button is hidden during play) still takes its key.
    if (!button || std::string_view(Button_Name) != "Zoom_In_Out_Button") hud->Button_Down_Event(Button_Name);
}

void DESKTOP_INPUT_Script::Buttons() {
    PLAYER_CONTROL_Script* hud = Player_Script->Player_Control_Script;
    if (!hud) return;
    struct Hold {
        const char* action;
        const char* button;
    };
    for (const Hold& hold : {Hold{"fire", "Shot_Button"}, Hold{"knife", "Knife_Button"}, Hold{"grenade", "Grenade_Button"}}) {
        if (Pressed(hold.action)) hud->Button_Down_Event(hold.button);
        if (Released(hold.action)) hud->Button_Up_Event(hold.button);
    }
    struct Tap {
        const char* action;
        const char* button;
    };
    for (const Tap& tap : {Tap{"reload", "Reload_Button"}, Tap{"health", "HP_UP_Button"}, Tap{"weapon", "Weapon_Change_Button"},
                           Tap{"weapon_next", "Weapon_Change_Button"}, Tap{"jump", "Jump_Button"}, Tap{"zoom", "Zoom_In_Out_Button"},
                           Tap{"auto", "Auto_Shot_Button"}})
        if (Pressed(tap.action)) Press_Button(tap.button);
}
