#pragma once
// Keyboard and mouse for the phone controls on a desktop: W/A/S/D (or the left stick) become a
// virtual move thumb on the left half of the screen, mouse motion a virtual turn thumb on the
// right half, and keys presses of the HUD's buttons. The mouse is captured while playing and
// freed by Escape or whenever the player is stopped (menus, pause). Keys come from the settings
// "bindings.<action>" (fire, reload, knife, grenade, health, weapon, jump, zoom, auto, forward,
// back, left, right); the defaults are the usual first-person ones.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/Input.h"
#include "platform/scene/Component.h"

class PLAYER_Script;

class DESKTOP_INPUT_Script : public vq::Component {
public:
    /// Finger ids of the virtual thumbs, far from any real finger's.
    static constexpr int Move_Finger_ID = 9001;
    static constexpr int Turn_Finger_ID = 9002;
    /// How far the virtual move thumb stands off its anchor, as a fraction of the screen.
    static constexpr float Move_Thumb_Reach = 0.04f;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    /// This frame's virtual touches, to be read with the real ones.
    const std::vector<vq::Touch>& Virtual_Touches() const { return Touches; }

    /// The binding of an action: a key name, "MouseLeft", "MouseRight" or "Wheel".
    static std::string Binding(const std::string& Action);

    PLAYER_Script* Player_Script = nullptr;

private:
    bool Held(const std::string& Action) const;
    bool Pressed(const std::string& Action) const;
    bool Released(const std::string& Action) const;
    void Move_Thumb(vq::Vec2 Direction);
    void Turn_Thumb(vq::Vec2 Mouse_Delta);
    void Buttons();
    void Press_Button(const char* Button_Name);
    void Thumb(int Finger_ID, bool& Down, vq::Vec2 Anchor, vq::Vec2 Position);

    std::vector<vq::Touch> Touches;
    bool Move_Down = false;
    bool Turn_Down = false;
    vq::Vec2 Turn_Position;
    bool Captured_By_Us = false;
    bool Was_Playing = false;
    int Turn_Idle = 0;
};
