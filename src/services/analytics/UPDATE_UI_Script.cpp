/*
 * Offers the player an update and names the gold it earns. UI_Init stores the callback, fills in
 * the text and brings the dialog forward, and Start does the same without a callback when nobody
 * has called it. Updating and leaving both end in Close, which runs the callback before the dialog
 * is removed.
 */
#include "services/analytics/UPDATE_UI_Script.h"

#include "app/Link_Script.h"
#include "menus/MENU_UI.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/UiText.h"
#include "services/analytics/VERSION_CHECK_Script.h"

VQ_REGISTER_COMPONENT(UPDATE_UI_Script);

namespace {
constexpr int kBodyTextIndex = 21073;
}

void UPDATE_UI_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    Body_Text = context.Component<vq::UiText>(fields, "Body_Text");
}

void UPDATE_UI_Script::Awake() {
    MENU_UI::Listen_Buttons(*this, [this](const std::string& name) { Button_Up_Event(name); });
}

// A dialog placed without UI_Init still comes to the front, with no callback.
void UPDATE_UI_Script::Start() {
    if (!Initialised) UI_Init(nullptr);
}

void UPDATE_UI_Script::Update() {
    if (MENU_UI::Back_Key_On(*this)) Button_Up_Event("Exit_Button");
}

void UPDATE_UI_Script::UI_Init(Delegate_Void Del_Void) {
    Initialised = true;
    UI_Exit_Del = std::move(Del_Void);
    // The amount comes from the constant that Get_Reword_Save pays, so the promise and the payment
    // stay equal.
    MENU_UI::Set_Text(Body_Text, Link_Script::i().String_Format(Link_Script::i().Text_Data(kBodyTextIndex), VERSION_CHECK_Script::Update_Reword_Gold));
    MENU_UI::To_Front(*this);
}

void UPDATE_UI_Script::Button_Up_Event(const std::string& Button_OJ_Name) {
    if (Button_OJ_Name == "Update_Button") Update_Url_Open();
    else if (Button_OJ_Name != "Exit_Button") return;
    Close();
}

void UPDATE_UI_Script::Update_Url_Open() {
    // Stored before the store page opens, since the player may not come back to this run.
    // Version_Compare looks for this mark in a later check and pays only when it is set.
    VERSION_CHECK_Script::i().Update_Button_Check_Save(true);
    Link_Script::i().Open_URL(Link_Script::i().Google_Review_URL);
}

void UPDATE_UI_Script::Close() {
    if (UI_Exit_Del) UI_Exit_Del();
    MENU_UI::Remove(*this);
}
