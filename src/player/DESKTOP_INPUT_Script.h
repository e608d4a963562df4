#pragma once
// Keyboard, mouse and game controllers for the phone controls on a desktop: W/A/S/D or the left
// stick become a virtual move thumb on the left half of the screen (its offset follows the
// stick), and keys or pad buttons presses of the HUD's buttons. The mouse and the right stick
// turn the view directly, as desktop and console shooters do: no easing, and the pitch limit
// holds the view itself, so motion back from the limit turns at once. The mouse is free whenever
// the player cannot act (the player stopped, a dialog or the tutorial over the stage, the back
// key pressed) and is captured again by the first click in play, a click that does not fire; the
// pad plays with or without it.
// Keys come from the settings "bindings.<action>" (fire, reload, knife, grenade, health, weapon,
// jump, zoom, auto, forward, back, left, right); the defaults are the usual first-person ones.
//
// The pad, laid out as console shooters lay it out ("pad.<action>" names a PadButton):
//   left stick      walk               right stick     look; held to a side it keeps turning
//   right trigger   fire (held)        left trigger    zoom in / out
//   West (X)        reload             East (B)        knife (held)
//   North (Y)       change weapon      South (A)       jump
//   right shoulder  grenade (held)     left shoulder   health kit
//   d-pad up        automatic fire     Start / Back    back key: pause, leave panels
// At full lean the right stick turns "pad.turn_speed" degrees a second to the side and
// "pad.pitch_speed" up and down; the rate follows the lean raised to "pad.turn_curve", so that a
// small lean aims finely. The options' touch sensitivity leaves the pad alone; the mouse turns as
// far per pixel as a thumb does (a screen width is Char_Angle_Speed x Option_Control degrees),
// times "bindings.mouse_sensitivity", on both axes; "bindings.invert_look" turns the mouse and
// the stick up and down the other way.
#include <set>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/Input.h"
#include "platform/scene/Component.h"

class PLAYER_Script;

class DESKTOP_INPUT_Script : public vq::Component {
public:
    /// Finger id of the virtual move thumb, far from any real finger's.
    static constexpr int Move_Finger_ID = 9001;
    /// How far the virtual move thumb stands off its anchor, as a fraction of the screen.
    static constexpr float Move_Thumb_Reach = 0.04f;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    /// This frame's virtual touches, to be read with the real ones.
    const std::vector<vq::Touch>& Virtual_Touches() const { return Touches; }
    /// This frame's turn of the view by the mouse and the right stick, in degrees: x to the
    /// right, y up.
    vq::Vec2 Look_Degrees() const;
    /// Whether the player can act here: playing, and no dialog or tutorial over the stage.
    bool Playing() const;

    /// The binding of an action: a key name, "MouseLeft", "MouseRight" or "Wheel".
    static std::string Binding(const std::string& Action);
    /// The pad button of an action (a PadButton name), or "" for none.
    static std::string Pad_Binding(const std::string& Action);
    /// How a sentence names what does an action with that device, in the current language: a
    /// key ("R", "Space"), a phrase ("the left mouse button", "the right stick"); "move" names
    /// the four movement keys ("W A S D") and "look" the mouse or the right stick.
    static std::string Action_Words(const std::string& Action, vq::InputDevice Device);
    /// The same, as short as a key cap: "R", "LMB", "RB", "D-pad up" spelled "D↑".
    static std::string Action_Cap(const std::string& Action, vq::InputDevice Device);
    /// Keyboard, mouse or pad in use: the on-screen thumbs hide and texts name the keys.
    static bool Keys_In_Use() { return vq::Input::deviceInUse() != vq::InputDevice::Touch; }

    PLAYER_Script* Player_Script = nullptr;

private:
    bool Held(const std::string& Action) const;
    bool Pressed(const std::string& Action) const;
    bool Released(const std::string& Action) const;
    static bool Pad_Held(const std::string& Action);
    static bool Pad_Pressed(const std::string& Action);
    static bool Pad_Released(const std::string& Action);
    /// Takes or frees the mouse, saying so in the log.
    void Capture(bool Captured);
    void Move_Thumb(vq::Vec2 Direction);
    /// How far the right stick turns the view this frame, in degrees.
    vq::Vec2 Stick_Look_Degrees() const;
    /// A dialog or the tutorial lies over the stage: a panel on the HUD's canvas whose own
    /// picture takes every touch.
    bool Panel_Over_Stage() const;
    /// Keys and the mouse count only while the mouse is captured; the pad always does.
    void Buttons(bool Keys);
    void Press_Button(const char* Button_Name);

    std::vector<vq::Touch> Touches;
    /// The HUD buttons held down through us (fire, knife, grenade), by name; one held across a
    /// pause is let go on the first frame of play that finds nothing holding it.
    std::set<std::string> Held_Buttons;
    bool Move_Down = false;
    bool Captured_By_Us = false;
};
