/*
 * Ties the names of template objects to settings, pages and bindings through constant tables, so
 * most rows need no code of their own. Button names arrive in Button_Up_Event, which steps a
 * setting, changes page, closes the panel or starts waiting for a key; Refresh then rewrites the
 * texts from the current values. A non-empty Listening is the waiting state: Update then runs only
 * Key_Capture, and button events are dropped until Stop_Listening ends it. Key_Capture_Check on
 * the menu navigation has to be set and cleared together with Listening.
 */
#include "menus/DESKTOP_OPTIONS_UI_Script.h"

#include "app/Link_Script.h"
#include "app/MENU_NAVIGATION_Script.h"
#include "menus/MENU_UI.h"
#include "menus/OPTION_UI_Script.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "player/DESKTOP_INPUT_Script.h"

VQ_REGISTER_COMPONENT(DESKTOP_OPTIONS_UI_Script);

namespace {

// Texts of the desktop options (the table's "Desktop options" block).
constexpr int Waiting_Text = 21500, Swapped_Text = 21501, Refused_Text = 21502, Unchanged_Text = 21503;
constexpr int Walk_Text = 20521, Look_Text = 20522, Pause_Text = 20523;
constexpr vq::Color Waiting_Color{0.47f, 0.86f, 0.24f, 1};

// Ties a row of the template to its setting. Stepper_Of finds buttons through Row, and Refresh
// builds the path of the value text from Page and Row, so both must match the template's object
// names exactly.
struct Setting_Row {
    const char* Row;  ///< the row's name in the template: <Row>_Previous_Button, <Row>_Value ...
    const char* Page;
    DESKTOP_SETTING Setting;
};

constexpr Setting_Row Setting_Rows[] = {
    {"Window_Mode", "Display_Page", DESKTOP_SETTING::WINDOW_MODE},
    {"Resolution", "Display_Page", DESKTOP_SETTING::RESOLUTION},
    {"Vsync", "Display_Page", DESKTOP_SETTING::VSYNC},
    {"Frame_Cap", "Display_Page", DESKTOP_SETTING::FRAME_CAP},
    {"Field_Of_View", "Display_Page", DESKTOP_SETTING::FIELD_OF_VIEW},
    {"Brightness", "Display_Page", DESKTOP_SETTING::BRIGHTNESS},
    {"Render_Scale", "Display_Page", DESKTOP_SETTING::RENDER_SCALE},
    {"Texture_Detail", "Display_Page", DESKTOP_SETTING::TEXTURE_DETAIL},
    {"Mouse_Sensitivity", "Controls_Page", DESKTOP_SETTING::MOUSE_SENSITIVITY},
    {"Invert_Look", "Controls_Page", DESKTOP_SETTING::INVERT_LOOK},
};

// Both arrays are indexed by the number of a DESKTOP_PAGE value, so their order must follow that
// enum: index 1 is CONTROLS in each. Show_Page loops over exactly three entries.
constexpr const char* Pages[] = {"Display_Page", "Controls_Page", "Pad_Page"};
constexpr const char* Tabs[] = {"Display_Tab", "Controls_Tab", "Pad_Tab"};

/// The pad page's rows: what a pad button does, in the order of the template's rows.
struct Pad_Row {
    const char* Action;  ///< an action with a "pad.<action>" binding, or "" for a fixed part
    const char* Cap;     ///< the fixed part's cap
    int Text;            ///< what it does
};
// The position in this table is part of the object's name: "reload" stands at index 4 and so fills
// Pad_4_Row. Inserting or moving an entry shifts the rows after it, and the template has to
// follow.
constexpr Pad_Row Pad_Rows[] = {
    {"", "LS", Walk_Text},      {"", "RS", Look_Text},   {"fire", "", 20160},   {"zoom", "", 20166},
    {"reload", "", 20161},      {"knife", "", 20162},    {"grenade", "", 20163}, {"health", "", 20164},
    {"weapon", "", 20141},      {"jump", "", 20165},     {"auto", "", 20167},   {"", "Start", Pause_Text},
};

std::string Text(int Index) { return Link_Script::i().Text_Data(Index); }

std::string Action_Name(const std::string& Action) { return Text(DESKTOP_OPTIONS::Action_Text(Action)); }

// Only the space bar's cap is a word that needs translating; the other caps are shown as the input
// script gives them.
std::string Key_Cap(const std::string& Action) {
    std::string cap = DESKTOP_INPUT_Script::Action_Cap(Action, vq::InputDevice::KeysAndMouse);
    return cap == "Space" ? Text(20301) : cap;
}

/// "Window_Mode_Next_Button" -> the row and the step, or nothing.
const Setting_Row* Stepper_Of(const std::string& Button, int& By) {
    // By is written only when a row matches, so a caller must look at the returned pointer before
    // using it. Whole names are compared: "Vsync_Next_Button" yields the Vsync row with By = 1,
    // while "Vsync_Button" yields nothing.
    for (const Setting_Row& row : Setting_Rows) {
        std::string name = row.Row;
        if (Button == name + "_Previous_Button") By = -1;
        else if (Button == name + "_Next_Button") By = 1;
        else continue;
        return &row;
    }
    return nullptr;
}

}  // namespace

void DESKTOP_OPTIONS_UI_Script::Awake() {
    MENU_UI::Listen_Buttons(*this, [this](const std::string& name) { Button_Up_Event(name); });
    Refresh();
}

// The capture flag is static and outlives this panel. Destroyed in the middle of a capture, the
// panel has to clear it, or the menu navigation would go on resting. It is touched only if this
// panel was waiting.
void DESKTOP_OPTIONS_UI_Script::OnDestroy() {
    if (!Listening.empty()) MENU_NAVIGATION_Script::Key_Capture_Check = false;
}

void DESKTOP_OPTIONS_UI_Script::UI_Init(DESKTOP_PAGE Page, Delegate_Object Exit_Del) {
    UI_Exit_Del = std::move(Exit_Del);
    Show_Page(Page);
    MENU_UI::To_Front(*this);
}

// Switching page ends a pending capture first, so that no key is taken for a button that is no
// longer in view. The message is cleared afterwards, which makes the page start with an empty
// line, whatever Stop_Listening wrote there.
void DESKTOP_OPTIONS_UI_Script::Show_Page(DESKTOP_PAGE Page) {
    if (!Listening.empty()) Stop_Listening(Text(Unchanged_Text));
    Shown_Page = Page;
    vq::Transform* card = transform().Find("Desktop_Card");
    if (!card) return;
    for (int i = 0; i < 3; ++i) {
        bool shown = i == static_cast<int>(Page);
        if (vq::Transform* page = card->Find(Pages[i])) page->gameObject().SetActive(shown);
        // The mark lies inside the tab's button, for example
        // "Display_Tab_Button/Display_Tab_Mark", and is shown only for the current page.
        if (vq::Transform* mark = card->Find(std::string(Tabs[i]) + "_Button/" + Tabs[i] + "_Mark")) mark->gameObject().SetActive(shown);
    }
    Message_Words.clear();
    Refresh();
}

// Path is relative to Desktop_Card. The result is null when the object or its text component is
// absent; Refresh hands it on to Set_Text without a check of its own.
vq::UiText* DESKTOP_OPTIONS_UI_Script::Text_At(const std::string& Path) const {
    vq::Transform* found = transform().Find("Desktop_Card/" + Path);
    return found ? found->gameObject().GetComponent<vq::UiText>() : nullptr;
}

// Rewrites the rows of all three pages, hidden ones included, so a page is up to date as soon as
// it is activated. The vsync value, for instance, is found at
// "Display_Page/Vsync_Row/Vsync_Value".
void DESKTOP_OPTIONS_UI_Script::Refresh() {
    for (const Setting_Row& row : Setting_Rows)
        MENU_UI::Set_Text(Text_At(std::string(row.Page) + "/" + row.Row + "_Row/" + row.Row + "_Value"),
                          DESKTOP_OPTIONS::Value_Text(row.Setting));
    for (const std::string& action : DESKTOP_OPTIONS::Actions()) {
        // For "fire" this gives "Controls_Page/Key_fire_Row/Key_fire", to which the label, button
        // and value endings are added.
        const std::string row = "Controls_Page/Key_" + action + "_Row/Key_" + action;
        MENU_UI::Set_Text(Text_At(row + "_Label"), Action_Name(action));
        // The waiting action shows an ellipsis instead of its old key. Since Listening is empty at
        // other times, this same test restores the cap once the capture is over.
        MENU_UI::Set_Text(Text_At(row + "_Button/Key_" + action + "_Value"), action == Listening ? "\u2026" : Key_Cap(action));
        // The button waiting for its key takes the options' green.
        if (vq::Transform* button = transform().Find("Desktop_Card/" + row + "_Button"))
            if (vq::UiImage* image = button->gameObject().GetComponent<vq::UiImage>())
                image->SetColor(action == Listening ? Waiting_Color : vq::Color::White());
    }
    int i = 0;
    for (const Pad_Row& pad : Pad_Rows) {
        const std::string row = "Pad_Page/Pad_" + std::to_string(i) + "_Row/Pad_" + std::to_string(i);
        // An empty Action marks a fixed part, whose cap comes from the table; the others are
        // looked up, so a changed pad binding shows here.
        std::string cap = *pad.Action ? DESKTOP_INPUT_Script::Action_Cap(pad.Action, vq::InputDevice::Pad) : pad.Cap;
        MENU_UI::Set_Text(Text_At(row + "_Cap_Box/Pad_" + std::to_string(i) + "_Cap"), cap);
        MENU_UI::Set_Text(Text_At(row + "_Label"), Text(pad.Text));
        ++i;
    }
    MENU_UI::Set_Text(Text_At("Controls_Page/Message_Text"), Message_Words);
}

// The waiting state is complete before Refresh runs, because Refresh reads Listening and
// Message_Words to draw the waiting button and the prompt.
void DESKTOP_OPTIONS_UI_Script::Listen(const std::string& Action) {
    Listening = Action;
    Listen_Frame = vq::Time::frameCount();
    MENU_NAVIGATION_Script::Key_Capture_Check = true;
    Message_Words = Link_Script::i().String_Format(Text(Waiting_Text), Action_Name(Action));
    Refresh();
}

// The common way out of a capture, whether a key was bound, refused or the wait was cancelled.
// Listening is cleared before Refresh, so the button gets back its cap and its white colour.
void DESKTOP_OPTIONS_UI_Script::Stop_Listening(std::string Words) {
    Listening.clear();
    MENU_NAVIGATION_Script::Key_Capture_Check = false;
    Message_Words = std::move(Words);
    Refresh();
}

// Only one input is reported per frame: the first key in enum order, then the left button, the
// right button and the wheel. With a key and a click in the same frame, the key wins. The wheel
// counts in either direction.
std::string DESKTOP_OPTIONS_UI_Script::Pressed_Binding() {
    for (int k = static_cast<int>(vq::Key::A); k < static_cast<int>(vq::Key::Count); ++k)
        if (vq::Input::GetKeyDown(static_cast<vq::Key>(k))) return vq::KeyName(static_cast<vq::Key>(k));
    if (vq::Input::GetMouseButtonDown(vq::MouseButton::Left)) return "MouseLeft";
    if (vq::Input::GetMouseButtonDown(vq::MouseButton::Right)) return "MouseRight";
    if (vq::Input::mouseWheel() != 0) return "Wheel";
    return "";
}

void DESKTOP_OPTIONS_UI_Script::Key_Capture() {
    // The press that chose the key button is not the new key.
    if (vq::Time::frameCount() <= Listen_Frame) return;
    // The pad cannot be bound here, but it can start a capture, so its back buttons must be able
    // to end one too.
    bool pad_back = vq::Input::GetPadButtonDown(vq::PadButton::East) || vq::Input::GetPadButtonDown(vq::PadButton::Start) ||
                    vq::Input::GetPadButtonDown(vq::PadButton::Back);
    std::string binding = Pressed_Binding();
    if (pad_back || binding == "Escape") {
        Stop_Listening(Text(Unchanged_Text));
        return;
    }
    if (binding.empty()) return;
    const std::string action = Listening;
    Rebind_Outcome outcome = DESKTOP_OPTIONS::Rebind(action, binding);
    // The binding is taken when the mouse button goes down; its release would still arrive as a
    // click on whatever lies under the pointer. The flag is set for a refused binding as well, as
    // that click follows all the same.
    Swallow_Click = binding == "MouseLeft" || binding == "MouseRight";
    switch (outcome.Result) {
        case REBIND_RESULT::SWAPPED:
            // The cap is looked up after Rebind, so the message names the key the other action has
            // just received, not the one it lost.
            Stop_Listening(
                Link_Script::i().String_Format(Text(Swapped_Text), Action_Name(outcome.Other_Action), Key_Cap(outcome.Other_Action)));
            break;
        case REBIND_RESULT::REFUSED: Stop_Listening(Link_Script::i().String_Format(Text(Refused_Text), Action_Name(action))); break;
        case REBIND_RESULT::SAME:
        case REBIND_RESULT::BOUND: Stop_Listening(""); break;
    }
}

void DESKTOP_OPTIONS_UI_Script::Update() {
    if (!Listening.empty()) {
        // Returning straight after the capture keeps the Escape that cancels it from also being
        // read as the back key below, which would close the panel in the same frame.
        Key_Capture();
        return;
    }
    // A release that hits no button sends no button event, so the flag is dropped here as well.
    // Otherwise the next real press would be lost.
    if (Swallow_Click && (vq::Input::GetMouseButtonUp(vq::MouseButton::Left) || vq::Input::GetMouseButtonUp(vq::MouseButton::Right)))
        Swallow_Click = false;
    // The back key takes the path of the options tab: it closes this panel alone and leaves the
    // exit delegate uncalled.
    if (MENU_UI::Back_Key_On(*this)) Button_Up_Event("Options_Tab_Button");
}

void DESKTOP_OPTIONS_UI_Script::Close() { MENU_UI::Remove(*this); }

void DESKTOP_OPTIONS_UI_Script::Button_Up_Event(const std::string& Button_OJ_Name) {
    // A click made during a capture may be the new binding, so it must not work a button too.
    if (!Listening.empty()) return;
    if (Swallow_Click) {
        Swallow_Click = false;
        return;
    }
    // Steppers are matched first through the table; the fixed names and the key buttons follow.
    int by = 0;
    if (const Setting_Row* row = Stepper_Of(Button_OJ_Name, by)) {
        DESKTOP_OPTIONS::Step(row->Setting, by);
        Refresh();
    } else if (Button_OJ_Name == "Display_Tab_Button") {
        Show_Page(DESKTOP_PAGE::DISPLAY);
    } else if (Button_OJ_Name == "Controls_Tab_Button") {
        Show_Page(DESKTOP_PAGE::CONTROLS);
    } else if (Button_OJ_Name == "Pad_Tab_Button") {
        Show_Page(DESKTOP_PAGE::PAD);
    } else if (Button_OJ_Name == "Options_Tab_Button") {
        Close();
    } else if (Button_OJ_Name == "Exit_Button") {
        // The delegate closes the options underneath before this panel removes itself; the options
        // tab skips that call and uncovers them instead.
        if (UI_Exit_Del) UI_Exit_Del(OPTION_EXIT::EXIT);
        Close();
    } else if (Button_OJ_Name.rfind("Key_", 0) == 0 && Button_OJ_Name.size() > 11) {
        // "Key_" has 4 characters and "_Button" has 7, so the size test above 11 ensures that an
        // action name is left. "Key_fire_Button" has 15 characters, and 15 - 4 - 7 = 4 of them
        // from position 4 give "fire".
        std::string action = Button_OJ_Name.substr(4, Button_OJ_Name.size() - 4 - 7);  // Key_<action>_Button
        Listen(action);
    }
}
