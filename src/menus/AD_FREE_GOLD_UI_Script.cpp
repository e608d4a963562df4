/*
 * Runs a panel that pays gold for watched advertisements, while the count of paid views lives in
 * AD_FREE_TIME_Script. Pressing the view button shows an advertisement that is already loaded, or
 * starts a wait that Update polls through AD_Load_Operation. Either way AD_View_Start leads to
 * MainMenu_AD_Receive, which pays, saves, raises the count and redraws the rows. UI_Init prepares
 * each opening by storing the close callback and clearing any old wait.
 */
#include "menus/AD_FREE_GOLD_UI_Script.h"

#include "app/DEFINE_Script.h"
#include "app/Link_Script.h"
#include "data/USER_SAVE_DATA_Script.h"
#include "menus/AD_FREE_TIME_Script.h"
#include "menus/MENU_SERVICE_Link.h"
#include "menus/MENU_UI.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/UiText.h"

VQ_REGISTER_COMPONENT(AD_FREE_GOLD_UI_Script);

void AD_FREE_GOLD_UI_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    Complete_Img_OJ = context.Objects(fields, "Complete_Img_OJ");
    Now_Get_Img_OJ = context.Objects(fields, "Now_Get_Img_OJ");
    Gold_Num_Text = MENU_UI::Components_Of<vq::UiText>(context, fields, "Gold_Num_Text");
    AD_View_Button_OJ = context.Object(fields, "AD_View_Button_OJ");
    AD_Complete_Panel_OJ = context.Object(fields, "AD_Complete_Panel_OJ");
    Gold_Get_Text = context.Component<vq::UiText>(fields, "Gold_Get_Text");
}

void AD_FREE_GOLD_UI_Script::Awake() {
    MENU_UI::Listen_Buttons(*this, [this](const std::string& name) { Button_Up_Event(name); });
}

void AD_FREE_GOLD_UI_Script::Update() {
    AD_Load_Operation();
    // Back does nothing while an advertisement is awaited. Otherwise it closes the payment notice
    // if that is shown, and the panel if not.
    if (!MENU_UI::Back_Key_On(*this) || AD_Load_Operation_Check) return;
    Button_Up_Event(MENU_UI::Shown(AD_Complete_Panel_OJ) ? "Compleat_OK_Button" : "Exit_Button");
}

void AD_FREE_GOLD_UI_Script::UI_Init(Delegate_Void Del_Void) {
    UI_Exit_Del = std::move(Del_Void);
    AD_FREE_TIME_Script& timer = AD_FREE_TIME_Script::i();
    // A count of 5 means the last cycle was paid in full, so opening the panel starts the next one
    // at 0 and saves that.
    if (timer.AD_Get_Gold_Count > View_Count - 1) {
        timer.AD_Get_Gold_Count = 0;
        timer.AD_Free_Data_Save();
    }
    MENU_UI::Show(AD_Complete_Panel_OJ, false);
    Get_Gold_UI_Init();
    AD_Load_Check_Time = 0;
    AD_Load_Operation_Check = false;
    MENU_UI::To_Front(*this);
}

void AD_FREE_GOLD_UI_Script::Get_Gold_UI_Init() {
    // With a count of 2, rows 0 and 1 show as complete, row 2 is marked as next and the rest are
    // plain. At 5 all are complete, none is marked and the view button is hidden. The size checks
    // allow lists shorter than View_Count.
    const int count = AD_FREE_TIME_Script::i().AD_Get_Gold_Count;
    for (int k = 0; k < View_Count; ++k) {
        if (k < static_cast<int>(Complete_Img_OJ.size())) MENU_UI::Show(Complete_Img_OJ[k], k < count);
        if (k < static_cast<int>(Now_Get_Img_OJ.size())) MENU_UI::Show(Now_Get_Img_OJ[k], k == count);
        if (k < static_cast<int>(Gold_Num_Text.size())) MENU_UI::Set_Text(Gold_Num_Text[k], "x" + std::to_string(AD_Get_Gold_Value[k]));
    }
    MENU_UI::Show(AD_View_Button_OJ, count < View_Count);
}

void AD_FREE_GOLD_UI_Script::AD_Button_Event() {
    // A second press during the wait must not restart its clock.
    if (AD_Load_Operation_Check) return;
    if (MENU_SERVICE_Link::i().AD_IsLoad_Check(AD_KIND::REWARD)) {
        AD_View_Start();
        return;
    }
    AD_Load_Check_Time = 0;
    AD_Load_Operation_Check = true;
    Link_Script::i().Loading_Rotate(true);
}

void AD_FREE_GOLD_UI_Script::AD_Load_Operation() {
    if (!AD_Load_Operation_Check) return;
    // Loading is tested before the time limit, so an advertisement that arrives on the last frame
    // of the wait is still shown.
    if (MENU_SERVICE_Link::i().AD_IsLoad_Check(AD_KIND::REWARD)) {
        AD_Load_Check_Time = 0;
        AD_Load_Operation_Check = false;
        Link_Script::i().Loading_Rotate(false);
        AD_View_Start();
        return;
    }
    AD_Load_Check_Time += vq::Time::deltaTime();
    if (AD_Load_Check_Time < AD_Load_Wait_Seconds) return;
    AD_Load_Check_Time = 0;
    AD_Load_Operation_Check = false;
    Link_Script::i().Loading_Rotate(false);
    Link_Script::i().Network_Error_Panel();
}

void AD_FREE_GOLD_UI_Script::AD_View_Start() {
    if (DEFINE_Script::Define_DEVICE == DEFINE_DEVICE::DEVICE) {
        // The result may come after the panel has been removed, so the callback holds a Ref and
        // checks it instead of capturing this.
        MENU_SERVICE_Link::i().AD_Show(AD_KIND::REWARD, [ref = vq::Ref<AD_FREE_GOLD_UI_Script>(this)](AD_RECEIVE_RESULT result) {
            if (AD_FREE_GOLD_UI_Script* panel = ref.Get()) panel->MainMenu_AD_Receive(result);
        });
        Link_Script::i().Loading_Rotate(true);
        return;
    }
    // Off a device no advertisement is shown; the same two results are delivered at once, so
    // payment follows the normal path.
    MainMenu_AD_Receive(AD_RECEIVE_RESULT::REWORD);
    MainMenu_AD_Receive(AD_RECEIVE_RESULT::END);
}

void AD_FREE_GOLD_UI_Script::MainMenu_AD_Receive(AD_RECEIVE_RESULT Ad_Receive_Result) {
    Link_Script& link = Link_Script::i();
    if (Ad_Receive_Result == AD_RECEIVE_RESULT::ERROR) {
        link.Network_Error_Panel();
    } else if (Ad_Receive_Result == AD_RECEIVE_RESULT::REWORD) {
        AD_FREE_TIME_Script& timer = AD_FREE_TIME_Script::i();
        const int count = timer.AD_Get_Gold_Count;
        // Guards the array index: a count of 5 pays nothing until UI_Init resets it.
        if (count >= 0 && count < View_Count) {
            // Uses the count before it is raised: a count of 2 pays 20 gold and becomes 3.
            const int gold = AD_Get_Gold_Value[count];
            USER_SAVE_DATA_Script::Goods_Add(USER_SAVE_DATA_Script::i().User_Gold, gold);
            USER_SAVE_DATA_Script::i().Player_Data_Save();
            MENU_UI::Show(AD_Complete_Panel_OJ, true);
            MENU_UI::Set_Text(Gold_Get_Text, "x" + std::to_string(gold));
            timer.AD_Get_Gold_Count = count + 1;
            timer.AD_Free_Data_Save();
            Get_Gold_UI_Init();
            // The fifth payment, 30 gold, takes the count to 5 and starts the rest period.
            if (timer.AD_Get_Gold_Count > View_Count - 1) timer.AD_Free_Gold_Time_Reset();
            MENU_SERVICE_Link::i().Firebase_LogEvent("AD_Gold_Continue_" + std::to_string(timer.AD_Get_Gold_Count));
        }
    }
    // Reached for every result, since AD_View_Start turned the loading sign on.
    link.Loading_Rotate(false);
}

void AD_FREE_GOLD_UI_Script::Panel_Close() {
    if (UI_Exit_Del) UI_Exit_Del();
    MENU_UI::Remove(*this);
}

void AD_FREE_GOLD_UI_Script::Button_Up_Event(const std::string& Button_OJ_Name) {
    // These strings must match the button objects' names; Update also sends two of them for the
    // back key.
    if (Button_OJ_Name == "Exit_Button") Panel_Close();
    else if (Button_OJ_Name == "AD_View_Button") AD_Button_Event();
    else if (Button_OJ_Name == "Compleat_OK_Button") MENU_UI::Show(AD_Complete_Panel_OJ, false);
}
