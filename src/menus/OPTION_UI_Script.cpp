/*
 * Edits the player's options in the shared USER_SAVE_DATA_Script through sliders and buttons.
 * UI_Init fills the controls from that data, Update then copies the two volume sliders back each
 * frame so changes are heard at once, and Option_Data_Save collects the sliders and saves. Leaving
 * goes through Close, which saves, reports the reason to the opener and removes the panel. UI_Init
 * has to run before the first Update, or the sliders' authored positions would overwrite the
 * stored volumes.
 */
#include "menus/OPTION_UI_Script.h"

#include "app/DEFINE_Script.h"
#include "app/SoundManager.h"
#include "data/USER_SAVE_DATA_Script.h"
#include "menus/MENU_SERVICE_Link.h"
#include "menus/MENU_UI.h"
#include "platform/core/Settings.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"

VQ_REGISTER_COMPONENT(OPTION_UI_Script);

namespace {

// Callers pass the stored value as the fallback, so a panel without the slider keeps the option as
// it was.
float Slider_Value(const vq::UiSlider* slider, float fallback) { return slider ? slider->value() : fallback; }

// Filling a slider from code must not look like the player moving it, so its change listeners are
// not told.
void Slider_Set(vq::UiSlider* slider, float value) {
    if (slider) slider->SetValueWithoutNotify(value);
}

void Switch_View(vq::GameObject* On, vq::GameObject* Off, bool Value) {
    MENU_UI::Show(On, Value);
    MENU_UI::Show(Off, !Value);
}

}  // namespace

void OPTION_UI_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    Version_Text = context.Component<vq::UiText>(fields, "Version_Text");
    UserID_Text = context.Component<vq::UiText>(fields, "UserID_Text");
    BGM_Slider = context.Component<vq::UiSlider>(fields, "BGM_Slider");
    Sound_Slider = context.Component<vq::UiSlider>(fields, "Sound_Slider");
    Control_Slider = context.Component<vq::UiSlider>(fields, "Control_Slider");
    Auto_Shot_ON_View_Img_OJ = context.Object(fields, "Auto_Shot_ON_View_Img_OJ");
    Auto_Shot_OFF_View_Img_OJ = context.Object(fields, "Auto_Shot_OFF_View_Img_OJ");
    Vibration_ON_View_Img_OJ = context.Object(fields, "Vibration_ON_View_Img_OJ");
    Vibration_OFF_View_Img_OJ = context.Object(fields, "Vibration_OFF_View_Img_OJ");
    Push_Event_ON_View_Img_OJ = context.Object(fields, "Push_Event_ON_View_Img_OJ");
    Push_Event_OFF_View_Img_OJ = context.Object(fields, "Push_Event_OFF_View_Img_OJ");
    GamePlay_Button_UI_OJ = context.Object(fields, "GamePlay_Button_UI_OJ");
    // Read once here; the support button does nothing when the setting is empty.
    CUSTOMER_URL = vq::settings::Get("support.url");
}

void OPTION_UI_Script::Awake() {
    MENU_UI::Listen_Buttons(*this, [this](const std::string& name) { Button_Up_Event(name); });
}

void OPTION_UI_Script::Update() {
    Sound_Volume_Operation();
    if (MENU_UI::Back_Key_On(*this)) Button_Up_Event("Exit_Button");
}

// Del_Object is kept until Close calls it with an OPTION_EXIT value, so the opener has to expect
// that type. The button group for a paused stage shows for GAME_PLAY alone.
void OPTION_UI_Script::UI_Init(OPTION_TYPE Option_Type, Delegate_Object Del_Object) {
    UI_Exit_Del = std::move(Del_Object);
    Slider_UI_Init();
    ON_OFF_UI_Init();
    Etc_UI_Init();
    MENU_UI::Show(GamePlay_Button_UI_OJ, Option_Type == OPTION_TYPE::GAME_PLAY);
    Desktop_Tabs_Init();
    MENU_UI::To_Front(*this);
}

void OPTION_UI_Script::Desktop_Tabs_Init() {
    // In a desktop window (or a build set up as a desktop one) the display and controls pages sit
    // beside these, behind tabs in the title's place; the installed game runs as the phone build.
    bool desktop = DEFINE_Script::Define_OS == DEFINE_OS::OTHER || vq::DesktopHost::window() != nullptr;
    // Paths are taken below Option_Card; a layout without the object gives null, which Show
    // ignores.
    auto object = [this](const char* path) -> vq::GameObject* {
        vq::Transform* found = transform().Find(std::string("Option_Card/") + path);
        return found ? &found->gameObject() : nullptr;
    };
    MENU_UI::Show(object("Desktop_Tabs"), desktop);
    // This panel is itself the options page, so its own tab is the marked one.
    MENU_UI::Show(object("Desktop_Tabs/Options_Tab_Button/Options_Tab_Mark"), true);
    MENU_UI::Show(object("Option_Title"), !desktop);
    MENU_UI::Show(object("Option_Accent"), !desktop);
}

void OPTION_UI_Script::Desktop_Page_Open(DESKTOP_PAGE Page) {
    vq::GameObject* panel = Link_Script::i().Template_Load(Link_Script::MainMenu_Prefab, "DESKTOP_OPTIONS_UI_Panel");
    DESKTOP_OPTIONS_UI_Script* pages = panel ? panel->GetComponent<DESKTOP_OPTIONS_UI_Script>() : nullptr;
    // This dialog stays open while the page is up; when the page calls back, it saves and closes
    // too, as a plain EXIT whatever value the page passes. The callback holds this, so the dialog
    // must still exist then.
    if (pages) pages->UI_Init(Page, [this](const std::any&) { Close(OPTION_EXIT::EXIT); });
}

void OPTION_UI_Script::Slider_UI_Init() {
    const USER_SAVE_DATA_Script& user = USER_SAVE_DATA_Script::i();
    Slider_Set(Sound_Slider, user.Option_EFF_Sound);
    Slider_Set(BGM_Slider, user.Option_BGM_Sound);
    Slider_Set(Control_Slider, user.Option_Control);
}

void OPTION_UI_Script::ON_OFF_UI_Init() {
    const USER_SAVE_DATA_Script& user = USER_SAVE_DATA_Script::i();
    Switch_View(Auto_Shot_ON_View_Img_OJ, Auto_Shot_OFF_View_Img_OJ, user.Option_Auto_Shot);
    Switch_View(Vibration_ON_View_Img_OJ, Vibration_OFF_View_Img_OJ, user.Option_Vibration);
    Switch_View(Push_Event_ON_View_Img_OJ, Push_Event_OFF_View_Img_OJ, user.Option_Push_Event);
}

void OPTION_UI_Script::Etc_UI_Init() {
    MENU_UI::Set_Text(Version_Text, Link_Script::i().Application_Version());
    MENU_UI::Set_Text(UserID_Text, "[ USER ID ] : " + USER_SAVE_DATA_Script::i().User_ID);
}

// Changes the values in memory and the playing volumes without saving them. The control slider is
// left out, so its new value reaches the user data in Option_Data_Save.
void OPTION_UI_Script::Sound_Volume_Operation() {
    USER_SAVE_DATA_Script& user = USER_SAVE_DATA_Script::i();
    user.Option_EFF_Sound = Slider_Value(Sound_Slider, user.Option_EFF_Sound);
    user.Option_BGM_Sound = Slider_Value(BGM_Slider, user.Option_BGM_Sound);
    SoundManager::i().Sound_EFF_Volume_Init(user.Option_EFF_Sound);
    SoundManager::i().Sound_BGM_Volume_Init(user.Option_BGM_Sound);
}

void OPTION_UI_Script::Option_Data_Save() {
    USER_SAVE_DATA_Script& user = USER_SAVE_DATA_Script::i();
    user.Option_EFF_Sound = Slider_Value(Sound_Slider, user.Option_EFF_Sound);
    user.Option_BGM_Sound = Slider_Value(BGM_Slider, user.Option_BGM_Sound);
    user.Option_Control = Slider_Value(Control_Slider, user.Option_Control);
    // The floor applies to the saved value and does not move the slider: 0.05 is saved as 0.2,
    // while 0.5 stays 0.5.
    if (user.Option_Control <= Control_MIN) user.Option_Control = Control_MIN;
    user.Option_Data_Save();
}

// Saving comes first so that the opener's callback already finds the new options; the panel goes
// last because the callback is its member.
void OPTION_UI_Script::Close(OPTION_EXIT Reason) {
    Option_Data_Save();
    if (UI_Exit_Del) UI_Exit_Del(Reason);
    MENU_UI::Remove(*this);
}

// The switch buttons flip the value, redraw both images from it and save at once, without waiting
// for the dialog to close. That save also takes in the sliders' present positions.
void OPTION_UI_Script::Button_Up_Event(const std::string& Button_OJ_Name) {
    USER_SAVE_DATA_Script& user = USER_SAVE_DATA_Script::i();
    if (Button_OJ_Name == "Exit_Button" || Button_OJ_Name == "Continue_Button") {
        Close(OPTION_EXIT::EXIT);
    } else if (Button_OJ_Name == "MainMenu_Move_Button") {
        Close(OPTION_EXIT::MAIN_MENU);
    } else if (Button_OJ_Name == "Auto_Shot_On_Off_Button") {
        user.Option_Auto_Shot = !user.Option_Auto_Shot;
        ON_OFF_UI_Init();
        Option_Data_Save();
    } else if (Button_OJ_Name == "Vibration_On_Off_Button") {
        user.Option_Vibration = !user.Option_Vibration;
        ON_OFF_UI_Init();
        Option_Data_Save();
    } else if (Button_OJ_Name == "Push_Event_On_Off_Button") {
        user.Option_Push_Event = !user.Option_Push_Event;
        ON_OFF_UI_Init();
        Option_Data_Save();
        // Sent after the flip and the save, so the new push choice is already in the user data.
        MENU_SERVICE_Link::i().Firebase_Push_Send();
    } else if (Button_OJ_Name == "Display_Tab_Button") {
        Desktop_Page_Open(DESKTOP_PAGE::DISPLAY);
    } else if (Button_OJ_Name == "Controls_Tab_Button") {
        Desktop_Page_Open(DESKTOP_PAGE::CONTROLS);
    } else if (Button_OJ_Name == "Pad_Tab_Button") {
        Desktop_Page_Open(DESKTOP_PAGE::PAD);
    } else if (Button_OJ_Name == "CustomerSupport_Button") {
        if (!CUSTOMER_URL.empty()) Link_Script::i().Open_URL(CUSTOMER_URL);
    }
}
