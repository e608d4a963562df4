#pragma once
// Plays the menus with a game controller or the keyboard alone. The focus sits on one button of
// the front panel (the last active child of the screen canvas) and shows once the player uses
// the pad or the navigation keys; the mouse moving or a touch landing hides it again.
//   d-pad, left stick, arrow keys   move the focus (repeating while held)
//   South (A), Enter, Space          press the focused button
//   East (B), Backspace              the back key (Escape, Start and Back already are)
// While the stage is being played the player's HUD is in charge and this does nothing; it only
// notes whether the pad or the pointer is in use, so that the focus shows on the pause or the
// result for a pad player.
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiNavRepeat.h"
#include "platform/ui/UiNavigator.h"

class MENU_NAVIGATION_Script : public vq::Component {
public:
    /// The controller id the back key is pressed on for B and Backspace, apart from real pads.
    static constexpr int Back_Key_Pad = -2;
    /// A stick leaning further than this along one axis steps the focus.
    static constexpr float Stick_Step_Lean = 0.5f;
    /// A key button of the options waits for its new key: the keys and the pad are its alone.
    static inline bool Key_Capture_Check = false;

    static MENU_NAVIGATION_Script& i();
    /// Makes sure the navigator runs.
    void Menu_Navigation_Start() {}

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    /// The last active child of the screen canvas, or null.
    static vq::GameObject* Front_Panel();
    /// The active buttons inside `panel` (promotion buttons are buttons too).
    static std::vector<vq::GameObject*> Buttons_Of(vq::GameObject& panel);
    /// The stage is being played: the player is not stopped and a tap can reach its HUD.
    static bool Play_Check();
    /// Where the focus starts on a panel: a button whose name says OK, Yes, Next, Retry, Continue,
    /// Play or Start (in that order of preference), else the top-left-most.
    static std::size_t Default_Button(const std::vector<vq::UiNavigator::Target>& targets);

    bool Focus_View_Check() const { return Pad_Mode && Navigator->focused() && Navigator->shown(); }
    vq::UiNavigator& Focus_Navigator() { return *Navigator; }

private:
    std::optional<vq::NavDirection> Held_Direction() const;
    static bool Pointer_Used();
    static bool Pad_Used();
    void Aim_Focus(const std::vector<vq::UiNode>& nodes);
    void Back_Key_Release();

    std::unique_ptr<vq::UiNavigator> Navigator;
    vq::UiNavRepeat Repeat;
    bool Pad_Mode = false;
    bool Back_Key_Held = false;
    vq::Ref<vq::GameObject> Panel;
    /// The focus is where the panel's default put it, not where the player moved it.
    bool Focus_By_Default = true;
    /// The button each recent panel had the focus on, so that closing a dialog gives it back.
    std::vector<std::pair<vq::Ref<vq::GameObject>, vq::Ref<vq::GameObject>>> Remembered;
};
