#pragma once
// The options dialog: live sound-effect and music volumes, the turning sensitivity (saved never
// below 0.2), the automatic-fire, vibration and push switches, the version and the user id; from
// a stage's pause it also offers to go on or to leave for the main menu. A desktop build shows
// tabs in the title's place that open its display, controls and game controller pages.
#include <string>

#include "app/Delegates.h"
#include "app/Link_Script.h"
#include "menus/DESKTOP_OPTIONS_UI_Script.h"
#include "platform/scene/Component.h"

namespace vq {
class GameObject;
class UiSlider;
class UiText;
}  // namespace vq

enum class OPTION_EXIT : int { EXIT = 0, MAIN_MENU = 1 };

class OPTION_UI_Script : public vq::Component {
public:
    static constexpr float Control_MIN = 0.2f;

    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void Awake() override;
    void Update() override;

    void UI_Init(OPTION_TYPE Option_Type, Delegate_Object Del_Object);
    void Slider_UI_Init();
    void ON_OFF_UI_Init();
    void Etc_UI_Init();
    void Sound_Volume_Operation();
    void Option_Data_Save();
    void Button_Up_Event(const std::string& Button_OJ_Name);
    void Button_Down_Event(const std::string&) {}

    vq::UiText* Version_Text = nullptr;
    vq::UiText* UserID_Text = nullptr;
    vq::UiSlider* BGM_Slider = nullptr;
    vq::UiSlider* Sound_Slider = nullptr;
    vq::UiSlider* Control_Slider = nullptr;
    vq::GameObject* Auto_Shot_ON_View_Img_OJ = nullptr;
    vq::GameObject* Auto_Shot_OFF_View_Img_OJ = nullptr;
    vq::GameObject* Vibration_ON_View_Img_OJ = nullptr;
    vq::GameObject* Vibration_OFF_View_Img_OJ = nullptr;
    vq::GameObject* Push_Event_ON_View_Img_OJ = nullptr;
    vq::GameObject* Push_Event_OFF_View_Img_OJ = nullptr;
    vq::GameObject* GamePlay_Button_UI_OJ = nullptr;

private:
    void Close(OPTION_EXIT Reason);
    void Desktop_Tabs_Init();
    void Desktop_Page_Open(DESKTOP_PAGE Page);

    Delegate_Object UI_Exit_Del;
    std::string CUSTOMER_URL;  ///< the setting "support.url"
};
