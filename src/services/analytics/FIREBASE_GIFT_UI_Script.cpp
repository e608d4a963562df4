/*
 * Shows one gift on a panel and hands control back when the player dismisses it. Load fills two
 * lists that share one index, and UI_Init picks its row out of them, so it has to run after Load.
 * The OK button and the back key both end in Button_Up_Event, which runs the stored callback and
 * then removes the panel.
 */
#include "services/analytics/FIREBASE_GIFT_UI_Script.h"

#include "menus/MENU_UI.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/UiText.h"

VQ_REGISTER_COMPONENT(FIREBASE_GIFT_UI_Script);

void FIREBASE_GIFT_UI_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    Result_List_OJ = context.Objects(fields, "Result_List_OJ");
    Reward_Num_Text = MENU_UI::Components_Of<vq::UiText>(context, fields, "Reward_Num_Text");
}

void FIREBASE_GIFT_UI_Script::Awake() {
    MENU_UI::Listen_Buttons(*this, [this](const std::string& name) { Button_Up_Event(name); });
}

void FIREBASE_GIFT_UI_Script::Update() {
    if (MENU_UI::Back_Key_On(*this)) Button_Up_Event("All_Receive_Result_OK_Button");
}

void FIREBASE_GIFT_UI_Script::UI_Init(int Gift_Index, int Gift_Value, Delegate_Void Del_Void) {
    UI_Exit_Del = std::move(Del_Void);
    for (vq::GameObject* row : Result_List_OJ) MENU_UI::Show(row, false);
    // Gift kinds count from 1 and rows from 0: kind 3 with value 50 shows row 2 and writes "x50".
    // Kind 0 gives row -1, so the error is logged and the panel opens with no row shown.
    const int row = Gift_Index - 1;
    if (row >= 0 && row < static_cast<int>(Result_List_OJ.size())) MENU_UI::Show(Result_List_OJ[row], true);
    else vq::log::Error("FIREBASE_GIFT_UI_Script: no row for gift kind " + std::to_string(Gift_Index));
    if (row >= 0 && row < static_cast<int>(Reward_Num_Text.size())) MENU_UI::Set_Text(Reward_Num_Text[row], "x" + std::to_string(Gift_Value));
    MENU_UI::To_Front(*this);
}

void FIREBASE_GIFT_UI_Script::Button_Up_Event(const std::string& Button_OJ_Name) {
    if (Button_OJ_Name != "All_Receive_Result_OK_Button") return;
    if (UI_Exit_Del) UI_Exit_Del();
    MENU_UI::Remove(*this);
}
