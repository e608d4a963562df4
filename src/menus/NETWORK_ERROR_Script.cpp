/*
 * Closes itself on one button name, and moves to the front on Start so that the back-key test in
 * Update finds it as the front panel.
 */
#include "menus/NETWORK_ERROR_Script.h"

#include "menus/MENU_UI.h"
#include "platform/scene/ComponentRegistry.h"

VQ_REGISTER_COMPONENT(NETWORK_ERROR_Script);

void NETWORK_ERROR_Script::Awake() {
    MENU_UI::Listen_Buttons(*this, [this](const std::string& name) { Button_Up_Event(name); });
}

void NETWORK_ERROR_Script::Start() { MENU_UI::To_Front(*this); }

void NETWORK_ERROR_Script::Update() {
    // The back key takes the button's path, so both close the dialog the same way.
    if (MENU_UI::Back_Key_On(*this)) Button_Up_Event("OK_Button");
}

void NETWORK_ERROR_Script::Button_Up_Event(const std::string& Button_OJ_Name) {
    if (Button_OJ_Name == "OK_Button") MENU_UI::Remove(*this);
}
