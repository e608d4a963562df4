/*
 * Runs a paged panel: Load reads the pages, UI_Init opens the first, and Update counts down the
 * wait of the page on show. Once that wait is over, an AUTO page turns by itself, while a BUTTON
 * page waits for the next button or the back key. Both ways meet in Next_List_Init, which shows
 * the following page or, after the last, calls the exit delegate and removes the panel.
 */
#include "menus/TUTORIAL_UI_Script.h"

#include "menus/MENU_UI.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"

VQ_REGISTER_COMPONENT(TUTORIAL_UI_Script);

void TUTORIAL_UI_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    Tutorial_List_Data.clear();
    const vq::Json& pages = fields["Tutorial_List_Data"];
    if (!pages.IsArray()) return;
    for (const vq::Json& page : pages.AsArray()) {
        TUTORIAL_LIST_DATA data;
        data.List_OJ = context.Object(page, "List_OJ");
        data.Wait_Time = page.Get("Wait_Time", 0.0f);
        const vq::Json* type = page.Find("Next_Type");
        // The type may be written as the text "AUTO" or the number 1; other values, or none, give
        // a BUTTON page.
        const bool automatic = type && (type->IsString() ? type->AsString() == "AUTO" : type->AsInt() == 1);
        data.Next_Type = automatic ? TUTORIAL_NEXT_TYPE::AUTO : TUTORIAL_NEXT_TYPE::BUTTON;
        if (!data.List_OJ) vq::log::Warning("TUTORIAL_UI_Script: a page names no object");
        Tutorial_List_Data.push_back(data);
    }
}

void TUTORIAL_UI_Script::Awake() {
    MENU_UI::Listen_Buttons(*this, [this](const std::string& name) { Button_Up_Event(name); });
}

void TUTORIAL_UI_Script::Update() {
    Tutorial_Operation();
    // The back key goes through the button's own checks, so it cannot skip a wait or turn an AUTO
    // page.
    if (MENU_UI::Back_Key_On(*this)) Button_Up_Event("Next_Button");
}

void TUTORIAL_UI_Script::UI_Init(Delegate_Void Del_Void) {
    Now_Index = 0;
    UI_Exit_Del = std::move(Del_Void);
    // Until this is set the length is 0, and both the countdown and the button return at their
    // range checks.
    List_OJ_Length = static_cast<int>(Tutorial_List_Data.size());
    Tutorial_View(0);
    MENU_UI::To_Front(*this);
}

void TUTORIAL_UI_Script::Tutorial_View(int View_Index) {
    for (const TUTORIAL_LIST_DATA& page : Tutorial_List_Data) MENU_UI::Show(page.List_OJ, false);
    if (View_Index >= 0 && View_Index < static_cast<int>(Tutorial_List_Data.size())) {
        MENU_UI::Show(Tutorial_List_Data[View_Index].List_OJ, true);
        vq::log::Info("TUTORIAL_UI_Script: page " + std::to_string(View_Index + 1) + " of " + std::to_string(Tutorial_List_Data.size()));
    }
}

void TUTORIAL_UI_Script::Tutorial_Operation() {
    if (Now_Index >= List_OJ_Length) return;
    TUTORIAL_LIST_DATA& page = Tutorial_List_Data[Now_Index];
    page.Wait_Time -= vq::Time::deltaTime();
    if (page.Wait_Time > 0) return;
    // Held at zero, which Button_Up_Event reads as "may turn"; a wait of 2 with frames of 0.5 gets
    // here on the fourth.
    page.Wait_Time = 0;
    if (page.Next_Type == TUTORIAL_NEXT_TYPE::AUTO) Next_List_Init();
}

void TUTORIAL_UI_Script::Next_List_Init() {
    // After the last page the index equals the length, so button events that arrive while the
    // panel closes are ignored.
    ++Now_Index;
    if (Now_Index < List_OJ_Length) {
        Tutorial_View(Now_Index);
        return;
    }
    vq::log::Info("TUTORIAL_UI_Script: closed");
    if (UI_Exit_Del) UI_Exit_Del();
    MENU_UI::Remove(*this);
}

void TUTORIAL_UI_Script::Button_Up_Event(const std::string& Button_OJ_Name) {
    if (Button_OJ_Name != "Next_Button" || Now_Index >= List_OJ_Length) return;
    const TUTORIAL_LIST_DATA& page = Tutorial_List_Data[Now_Index];
    if (page.Wait_Time <= 0 && page.Next_Type != TUTORIAL_NEXT_TYPE::AUTO) Next_List_Init();
}
