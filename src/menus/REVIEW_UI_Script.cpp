/*
 * Sends the player to the store page from either button, then tells the opener and removes itself;
 * UI_Init supplies that callback and brings the prompt to the front.
 */
#include "menus/REVIEW_UI_Script.h"

#include "app/Link_Script.h"
#include "menus/MENU_UI.h"
#include "platform/scene/ComponentRegistry.h"

VQ_REGISTER_COMPONENT(REVIEW_UI_Script);

void REVIEW_UI_Script::Awake() {
    MENU_UI::Listen_Buttons(*this, [this](const std::string& name) { Button_Up_Event(name); });
}

void REVIEW_UI_Script::UI_Init(Delegate_Void Del_void) {
    UI_Exit_Del = std::move(Del_void);
    MENU_UI::To_Front(*this);
}

void REVIEW_UI_Script::Button_Up_Event(const std::string& Button_OJ_Name) {
    // Both names lead to the same steps; other names leave the prompt open.
    if (Button_OJ_Name != "Left_Button" && Button_OJ_Name != "Right_Button") return;
    Link_Script::i().Open_URL(Link_Script::i().Google_Review_URL);
    if (UI_Exit_Del) UI_Exit_Del();
    MENU_UI::Remove(*this);
}
