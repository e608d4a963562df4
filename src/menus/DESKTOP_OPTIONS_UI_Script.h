#pragma once
// The desktop options pages, laid over the options card with the same tabs: display (window or
// full screen, window size, vsync, frame cap, field of view, brightness, 3D resolution, texture
// detail), controls (mouse speed, inverted look and a key per action, rebound by pressing the
// new key) and the game controller's layout. Each setting's row steps through its choices with its
// previous and next buttons, by mouse, keys or pad, and takes effect at once. The options tab
// and the back key go back to the phone options; the exit button closes both.
// While a key button waits for its key, every key, mouse button and the wheel are its (the menu
// navigation rests); Escape, or a pad's back buttons, cancel.
#include <string>
#include <utility>
#include <vector>

#include "app/Delegates.h"
#include "menus/DESKTOP_OPTIONS.h"
#include "platform/scene/Component.h"

namespace vq {
class GameObject;
class UiText;
}  // namespace vq

enum class DESKTOP_PAGE : int { DISPLAY = 0, CONTROLS = 1, PAD = 2 };

class DESKTOP_OPTIONS_UI_Script : public vq::Component {
public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// Shows `Page`; `Exit_Del` closes the options under it when the exit button is pressed.
    void UI_Init(DESKTOP_PAGE Page, Delegate_Object Exit_Del);
    void Show_Page(DESKTOP_PAGE Page);
    void Button_Up_Event(const std::string& Button_OJ_Name);
    void Button_Down_Event(const std::string&) {}

    DESKTOP_PAGE Page() const { return Shown_Page; }
    /// The action waiting for its new key, or "".
    const std::string& Listening_Action() const { return Listening; }
    /// What the controls page says below the keys (waiting, swapped, refused).
    const std::string& Message() const { return Message_Words; }

private:
    void Refresh();
    void Listen(const std::string& Action);
    /// The key, mouse button or wheel pressed this frame, as a binding name, or "".
    static std::string Pressed_Binding();
    void Key_Capture();
    void Stop_Listening(std::string Words);
    vq::UiText* Text_At(const std::string& Path) const;
    void Close();

    DESKTOP_PAGE Shown_Page = DESKTOP_PAGE::DISPLAY;
    Delegate_Object UI_Exit_Del;
    std::string Listening;
    std::string Message_Words;
    long Listen_Frame = 0;
    /// A mouse button took a key: the click it ends on is no press of a button.
    bool Swallow_Click = false;
};
