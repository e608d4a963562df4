/*
 * Runs a dialog that two buttons and the back key can close. UI_Init stores the callback and
 * brings the dialog forward; each way of closing ends in Button_Up_Event, which runs that callback
 * before it removes the dialog.
 */
#include "services/analytics/UPDATE_REWORD_UI_Script.h"

#include "menus/MENU_UI.h"
#include "platform/scene/ComponentRegistry.h"

VQ_REGISTER_COMPONENT(UPDATE_REWORD_UI_Script);

void UPDATE_REWORD_UI_Script::Awake() {
    MENU_UI::Listen_Buttons(*this, [this](const std::string& name) { Button_Up_Event(name); });
}

// A dialog placed without UI_Init still comes to the front, with no callback.
void UPDATE_REWORD_UI_Script::Start() {
    // Without the flag this call would overwrite a callback that UI_Init had stored before Start.
    if (!Initialised) UI_Init(nullptr);
}

void UPDATE_REWORD_UI_Script::Update() {
    if (MENU_UI::Back_Key_On(*this)) Button_Up_Event("Exit_Button");
}

void UPDATE_REWORD_UI_Script::UI_Init(Delegate_Void Del_Void) {
    Initialised = true;
    UI_Exit_Del = std::move(Del_Void);
    MENU_UI::To_Front(*this);
}

void UPDATE_REWORD_UI_Script::Button_Up_Event(const std::string& Button_OJ_Name) {
    if (Button_OJ_Name != "Exit_Button" && Button_OJ_Name != "OK_Button") return;
    if (UI_Exit_Del) UI_Exit_Del();
    MENU_UI::Remove(*this);
}
