/*
 * Keeps the home panel in step with the user's data by polling: Update rereads the goods, the
 * waiting times and the update check each frame, so nothing has to notify the panel of a change.
 * Button presses arrive by object name in Button_Up_Event, which passes them to the controller
 * given in UI_Init. The back key takes the same route under the quit button's name.
 */
#include "menus/MAINMENU_UI_Script.h"

#include "app/Link_Script.h"
#include "app/Tween_Effect_Script.h"
#include "data/USER_SAVE_DATA_Script.h"
#include "menus/AD_FREE_TIME_Script.h"
#include "menus/LUCKY_DRAW_TIME_Script.h"
#include "menus/MAINMENU_Script.h"
#include "menus/MENU_SERVICE_Link.h"
#include "menus/MENU_UI.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/UiText.h"

VQ_REGISTER_COMPONENT(MAINMENU_UI_Script);

void MAINMENU_UI_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    Coin_Text = context.Component<vq::UiText>(fields, "Coin_Text");
    Gold_Text = context.Component<vq::UiText>(fields, "Gold_Text");
    FreeGold_Text_OJ = context.Object(fields, "FreeGold_Text_OJ");
    Remain_Text = context.Component<vq::UiText>(fields, "Remain_Text");
    New_Icon_Img_OJ = context.Object(fields, "New_Icon_Img_OJ");
    Update_Button_OJ = context.Object(fields, "Update_Button_OJ");
    Free_Gold_Button_Tween = context.Component<Tween_Effect_Script>(fields, "Free_Gold_Button_Tween");
}

void MAINMENU_UI_Script::Awake() {
    // The listener captures this and hands over the pressed object's name, so renaming a button in
    // the template breaks its branch in Button_Up_Event.
    MENU_UI::Listen_Buttons(*this, [this](const std::string& name) { Button_Up_Event(name); });
}

void MAINMENU_UI_Script::Update() {
    Goods_UI_Operation();
    Update_Button_Operation();
    if (MENU_UI::Back_Key_On(*this)) Button_Up_Event("APP_QUIT_Button");
}

// Stores the controller, without which every button but quit is ignored, and fills the texts at
// once so the panel does not show its template values before the first Update.
void MAINMENU_UI_Script::UI_Init(MAINMENU_Script* _MainMenu_Script) {
    MainMenu_Script = _MainMenu_Script;
    Goods_UI_Operation();
    Update_Button_Operation();
    MENU_UI::To_Front(*this);
}

// Each part is formatted separately and joined with colons, so 0, 5 and 9 read 00:05:09.
std::string MAINMENU_UI_Script::Remain_Text_Of(int Hours, int Minutes, int Seconds) {
    const Link_Script& link = Link_Script::i();
    return link.String_Format(STRING_FORMAT::INTEGER_ZERO_1, Hours) + ":" + link.String_Format(STRING_FORMAT::INTEGER_ZERO_1, Minutes) +
           ":" + link.String_Format(STRING_FORMAT::INTEGER_ZERO_1, Seconds);
}

void MAINMENU_UI_Script::Goods_UI_Operation() {
    const USER_SAVE_DATA_Script& user = USER_SAVE_DATA_Script::i();
    MENU_UI::Set_Text(Coin_Text, MENU_UI::Comma(user.User_Coin));
    MENU_UI::Set_Text(Gold_Text, MENU_UI::Comma(user.User_Gold));

    const AD_FREE_TIME_Script& free_gold = AD_FREE_TIME_Script::i();
    if (free_gold.AD_Free_Gold_Time_Complete) {
        MENU_UI::Show(FreeGold_Text_OJ, true);
        // Remain_Text is tested before its gameObject is taken, as a template may lack the field.
        // The caption and the countdown share the button, so one is hidden whenever the other is
        // shown.
        MENU_UI::Show(Remain_Text ? &Remain_Text->gameObject() : nullptr, false);
        // This runs every frame; without the is_Tween test the effect would be set back to its
        // start each time and would not be seen to move.
        if (Free_Gold_Button_Tween && !Free_Gold_Button_Tween->is_Tween()) {
            Free_Gold_Button_Tween->Start_Init();
            Free_Gold_Button_Tween->Tween_Play();
        }
    } else {
        MENU_UI::Show(FreeGold_Text_OJ, false);
        MENU_UI::Show(Remain_Text ? &Remain_Text->gameObject() : nullptr, true);
        const TimeSpan left{free_gold.AD_Free_Gold_Remain_Date_View.Ticks};
        MENU_UI::Set_Text(Remain_Text, Remain_Text_Of(left.Hours(), left.Minutes(), left.Seconds()));
        if (Free_Gold_Button_Tween && Free_Gold_Button_Tween->is_Tween()) Free_Gold_Button_Tween->Start_Init();
    }
    // Both conditions are needed because the free draw is paid for by a rewarded advertisement:
    // with the hour over but no advertisement loaded, the badge stays hidden.
    MENU_UI::Show(New_Icon_Img_OJ,
                  LUCKY_DRAW_TIME_Script::i().AD_Lucky_Draw_Time_Complete && MENU_SERVICE_Link::i().AD_IsLoad_Check(AD_KIND::REWARD));
}

void MAINMENU_UI_Script::Update_Button_Operation() { MENU_UI::Show(Update_Button_OJ, MENU_SERVICE_Link::i().Update_Check()); }

void MAINMENU_UI_Script::Button_Up_Event(const std::string& Button_OJ_Name) {
    // Handled before the controller test because quitting goes through Link_Script and works even
    // if UI_Init has not run.
    if (Button_OJ_Name == "APP_QUIT_Button") {
        Link_Script::i().APP_QUIT_Panel();
        return;
    }
    if (!MainMenu_Script) return;
    if (Button_OJ_Name == "Weapon_Button") {
        MainMenu_Script->Weapon_Shop_UI_Panel();
        // The shop and the stage list replace the home panel, so it is removed once the new one
        // has been requested. The other buttons leave it in place under what they open.
        MENU_UI::Remove(*this);
    } else if (Button_OJ_Name == "Play_Button") {
        MainMenu_Script->Stage_Select_UI_Panel();
        MENU_UI::Remove(*this);
    } else if (Button_OJ_Name == "Option_Button") {
        MainMenu_Script->Option_Button_Event();
    } else if (Button_OJ_Name == "Lucky_Draw_Button") {
        // No exit callback is needed: the home panel stays alive and rereads the goods every
        // frame, so a prize shows up by itself.
        MainMenu_Script->Lucky_Draw_UI_Panel(nullptr);
    } else if (Button_OJ_Name == "Free_Gold_Button") {
        MainMenu_Script->Free_Gold_Button_Event();
    } else if (Button_OJ_Name == "Update_Button") {
        MainMenu_Script->Update_Button_Event();
    }
}
