/*
 * Runs the roulette as a state machine advanced once per frame by Draw_Operation: IDLE offers a
 * free or a gold draw, ROTATE and SLOW move the highlight, and END pays the prize. Draw_Start
 * settles the result before the wheel moves, so the animation only travels to a slot already
 * chosen. A gold draw starts straight from its button; a free one first passes through
 * AD_View_Start and MainMenu_AD_Receive. Draw_Check blocks the buttons from the start of a draw
 * until its payment.
 */
#include "menus/LUCKY_DRAW_UI_Script.h"

#include "app/CHEAT_Script.h"
#include "app/DEFINE_Script.h"
#include "app/Link_Script.h"
#include "data/ALLDATA.h"
#include "data/SAVE_Script.h"
#include "data/USER_SAVE_DATA_Script.h"
#include "menus/LUCKY_DRAW_LIST_Script.h"
#include "menus/LUCKY_DRAW_TIME_Script.h"
#include "menus/MAINMENU_Script.h"
#include "menus/MENU_SERVICE_Link.h"
#include "menus/MENU_UI.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "player/PLAYER_Script.h"
#include "weapons/WEAPON_Script.h"

VQ_REGISTER_COMPONENT(LUCKY_DRAW_UI_Script);

namespace {

// Null covers a missing menu, a missing player and a weapon the player does not carry. The callers
// treat it as not owned or log it.
WEAPON_Script* Weapon_Of(MAINMENU_Script* menu, int Weapon_Index) {
    if (!menu || !menu->Player_Script) return nullptr;
    auto found = menu->Player_Script->Weapon_Script.find(Weapon_Index);
    return found == menu->Player_Script->Weapon_Script.end() ? nullptr : found->second;
}

}  // namespace

void LUCKY_DRAW_UI_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    Lucky_Draw_List_Script = MENU_UI::Components_Of<LUCKY_DRAW_LIST_Script>(context, fields, "Lucky_Draw_List_Script");
    // A wrong number of slots is only logged and the panel still loads. The highlight functions
    // check index and pointer themselves, so a missing slot simply stays dark while the draw runs
    // on.
    if (Lucky_Draw_List_Script.size() != Slot_Count)
        vq::log::Error("LUCKY_DRAW_UI_Script: the roulette needs " + std::to_string(Slot_Count) + " slots, the panel has " +
                       std::to_string(Lucky_Draw_List_Script.size()));
    AD_Draw_Button_OJ = context.Object(fields, "AD_Draw_Button_OJ");
    Gold_Draw_Button_OJ = context.Object(fields, "Gold_Draw_Button_OJ");
    List_Weapon_1_UI_OJ = context.Object(fields, "List_Weapon_1_UI_OJ");
    List_Coin_1_UI_OJ = context.Object(fields, "List_Coin_1_UI_OJ");
    List_Weapon_2_UI_OJ = context.Object(fields, "List_Weapon_2_UI_OJ");
    List_Coin_2_UI_OJ = context.Object(fields, "List_Coin_2_UI_OJ");
    Result_Panel_OJ = context.Object(fields, "Result_Panel_OJ");
    Icon_Weapon_1_Img_OJ = context.Object(fields, "Icon_Weapon_1_Img_OJ");
    Icon_Coin_Img_OJ = context.Object(fields, "Icon_Coin_Img_OJ");
    Icon_Grenade_Img_OJ = context.Object(fields, "Icon_Grenade_Img_OJ");
    Icon_HP_Img_OJ = context.Object(fields, "Icon_HP_Img_OJ");
    Icon_Weapon_2_Img_OJ = context.Object(fields, "Icon_Weapon_2_Img_OJ");
    Get_Num_Text = context.Component<vq::UiText>(fields, "Get_Num_Text");
    Empty_Gold_Panel_OJ = context.Object(fields, "Empty_Gold_Panel_OJ");
}

void LUCKY_DRAW_UI_Script::Awake() {
    MENU_UI::Listen_Buttons(*this, [this](const std::string& name) { Button_Up_Event(name); });
}

void LUCKY_DRAW_UI_Script::Update() {
    Draw_Operation();
    if (!MENU_UI::Back_Key_On(*this)) return;
    // The back key presses the button of whatever is on top. During a draw that press is ignored,
    // as Button_Up_Event returns while Draw_Check is set.
    if (MENU_UI::Shown(Result_Panel_OJ)) Button_Up_Event("Result_OK_Button");
    else if (MENU_UI::Shown(Empty_Gold_Panel_OJ)) Button_Up_Event("Empty_Gold_OK_Button");
    else Button_Up_Event("Exit_Button");
}

// Puts the panel back to its resting state, whatever an earlier use left behind, with the first
// slot lit. The menu is stored first because Weapon_Button_UI_Init reads the player's weapons
// through it.
void LUCKY_DRAW_UI_Script::UI_Init(MAINMENU_Script* _MainMenu_Script, Delegate_Void Del_void) {
    MainMenu_Script = _MainMenu_Script;
    UI_Exit_Del = std::move(Del_void);
    Lucky_Draw_State = LUCKY_DRAW_STATE::IDLE;
    Draw_Check = false;
    Draw_Ani_Time = 0;
    Draw_Ani_Time_MAX = 0;
    Draw_Ani_View_Index = 0;
    Draw_Result_Index = 0;
    Slot_Highlight(0);
    Weapon_Button_UI_Init();
    MENU_UI::Show(Result_Panel_OJ, false);
    MENU_UI::Show(Empty_Gold_Panel_OJ, false);
    MENU_UI::To_Front(*this);
}

bool LUCKY_DRAW_UI_Script::Weapon_Owned(int Weapon_Index) const {
    const WEAPON_Script* weapon = Weapon_Of(MainMenu_Script, Weapon_Index);
    // A weapon that cannot be found counts as not owned.
    return weapon && weapon->Weapon_Unlock_State == static_cast<int>(WEAPON_LOCK_STATE::BUY_SUCCESS);
}

// A weapon slot shows coins once its weapon is owned, in line with Weapon_Prize_Pay, which then
// pays coins for that slot.
void LUCKY_DRAW_UI_Script::Weapon_Button_UI_Init() {
    const bool owned_1 = Weapon_Owned(ALLDATA::LUCKY_1_WEAPON_INDEX);
    MENU_UI::Show(List_Weapon_1_UI_OJ, !owned_1);
    MENU_UI::Show(List_Coin_1_UI_OJ, owned_1);
    const bool owned_2 = Weapon_Owned(ALLDATA::LUCKY_2_WEAPON_INDEX);
    MENU_UI::Show(List_Weapon_2_UI_OJ, !owned_2);
    MENU_UI::Show(List_Coin_2_UI_OJ, owned_2);
}

// Adds up the slot weights until the sum passes r, so a slot's chance is proportional to its
// weight. If the first two weights were 5 and 20, r = 4 would give slot 0 (5 > 4), and r = 5 slot
// 1 (5 is not above 5, but 25 is). A weight of 0 is not chosen by the loop.
int LUCKY_DRAW_UI_Script::Result_Index_Of(int r) const {
    int sum = 0;
    for (int index = 0; index < Slot_Count; ++index) {
        sum += Result_Probability[index];
        if (sum > r) return index;
    }
    // Reached only when the weights add up to r or less; the last slot then keeps the result a
    // valid index.
    return Slot_Count - 1;
}

void LUCKY_DRAW_UI_Script::Draw_Start() {
    MENU_UI::Show(AD_Draw_Button_OJ, false);
    MENU_UI::Show(Gold_Draw_Button_OJ, false);
    Draw_Check = true;
    Draw_Ani_Time = 0;
    Draw_Ani_Time_MAX = Slow_Step_Start;
    Draw_Ani_View_Index = 0;
    // The prize is fixed here. The result must lie between 0 and Slot_Count - 1, because the slow
    // phase ends only when the highlight stands on it.
    Draw_Result_Index = Result_Index_Of(vq::Random::Shared().Range(0, 100));
    // The cheat value counts slots from 1, with 0 meaning none: 1 forces slot 0, and Slot_Count +
    // 1 wraps round to slot 0 again.
    if (CHEAT_Script::Cheat_Data_Use_Check() && CHEAT_Script::Cheat_Lucky_Draw_Result > 0)
        Draw_Result_Index = (CHEAT_Script::Cheat_Lucky_Draw_Result - 1) % Slot_Count;
    Lucky_Draw_State = LUCKY_DRAW_STATE::ROTATE;
}

// Turns all highlights off before lighting one, so at most one slot is lit. An index outside the
// list leaves them all dark.
void LUCKY_DRAW_UI_Script::Slot_Highlight(int Slot_Index) {
    for (LUCKY_DRAW_LIST_Script* slot : Lucky_Draw_List_Script)
        if (slot) MENU_UI::Show(slot->Select_Img, false);
    if (Slot_Index >= 0 && Slot_Index < static_cast<int>(Lucky_Draw_List_Script.size()) && Lucky_Draw_List_Script[Slot_Index])
        MENU_UI::Show(Lucky_Draw_List_Script[Slot_Index]->Select_Img, true);
}

// Reads the answer from the highlights themselves and not from Draw_Ani_View_Index, which during
// the fast turns counts steps beyond the number of slots. Returns -1 when none is lit.
int LUCKY_DRAW_UI_Script::Lit_Slot() const {
    for (int k = 0; k < static_cast<int>(Lucky_Draw_List_Script.size()); ++k)
        if (Lucky_Draw_List_Script[k] && MENU_UI::Shown(Lucky_Draw_List_Script[k]->Select_Img)) return k;
    return -1;
}

void LUCKY_DRAW_UI_Script::Draw_Operation() {
    const float dt = vq::Time::deltaTime();
    switch (Lucky_Draw_State) {
        case LUCKY_DRAW_STATE::IDLE: {
            // The free draw needs both an elapsed wait and a loaded reward ad; otherwise the gold
            // button takes its place. As this is tested every idle frame, the buttons change over
            // by themselves.
            const bool free_spin = LUCKY_DRAW_TIME_Script::i().AD_Lucky_Draw_Time_Complete &&
                                   MENU_SERVICE_Link::i().AD_IsLoad_Check(AD_KIND::REWARD);
            MENU_UI::Show(AD_Draw_Button_OJ, free_spin);
            MENU_UI::Show(Gold_Draw_Button_OJ, !free_spin);
            break;
        }
        case LUCKY_DRAW_STATE::ROTATE:
            Draw_Ani_Time += dt;
            if (Draw_Ani_Time < Rotate_Step_Seconds) break;
            // The time starts again from 0 and the excess is dropped, so a long frame moves the
            // highlight by one step and does not skip slots.
            Draw_Ani_Time = 0;
            // In this state the index counts all steps taken, and the remainder gives the slot.
            Slot_Highlight(Draw_Ani_View_Index % Slot_Count);
            ++Draw_Ani_View_Index;
            // After the last fast step the slot Slot_Count - 1 is lit and the index is
            // Rotate_Turns * Slot_Count. The first slow step raises it past the end and wraps it
            // to 0, so the highlight goes on to the next slot without a jump. From then on the
            // index is the slot itself.
            if (Draw_Ani_View_Index >= Rotate_Turns * Slot_Count) Lucky_Draw_State = LUCKY_DRAW_STATE::SLOW;
            break;
        case LUCKY_DRAW_STATE::SLOW:
            Draw_Ani_Time += dt;
            if (Draw_Ani_Time < Draw_Ani_Time_MAX) break;
            Draw_Ani_Time = 0;
            // Each wait is longer than the one before by Slow_Step_Growth, which is what makes the
            // wheel appear to run down.
            Draw_Ani_Time_MAX += Slow_Step_Growth;
            ++Draw_Ani_View_Index;
            if (Draw_Ani_View_Index >= Slot_Count) Draw_Ani_View_Index = 0;
            Slot_Highlight(Draw_Ani_View_Index);
            // Both conditions are needed: the wheel must be slow enough and stand on the result.
            // If it becomes slow enough just past the result, it travels on, still slowing, for up
            // to Slot_Count - 1 further steps.
            if (Draw_Ani_Time_MAX >= Slow_Stop_Interval && Draw_Ani_View_Index == Draw_Result_Index) {
                Lucky_Draw_State = LUCKY_DRAW_STATE::END;
                Draw_Ani_Time = 0;
            }
            break;
        case LUCKY_DRAW_STATE::END:
            Draw_Ani_Time += dt;
            // The highlight rests on the winning slot for a moment before the result panel covers
            // it.
            if (Draw_Ani_Time < Result_Delay_Seconds) break;
            // The buttons are released here; without this the result's OK button would be ignored.
            Draw_Check = false;
            Draw_Ani_Time = 0;
            Result_Pay();
            Lucky_Draw_State = LUCKY_DRAW_STATE::IDLE;
            break;
    }
}

// Pays one of the two weapon slots: coins if the weapon is already owned, otherwise the weapon
// itself, which is unlocked and equipped. It saves and fills the result text on both paths, so
// Result_Pay has nothing left to do afterwards.
void LUCKY_DRAW_UI_Script::Weapon_Prize_Pay(int Weapon_Index, int Owned_Coin_Value, vq::GameObject* Weapon_Icon,
                                            const std::string& Weapon_Name) {
    USER_SAVE_DATA_Script& user = USER_SAVE_DATA_Script::i();
    // Ownership has to be tested before the unlock state is changed below, or a newly won weapon
    // would count as a duplicate.
    if (Weapon_Owned(Weapon_Index)) {
        USER_SAVE_DATA_Script::Goods_Add(user.User_Coin, Owned_Coin_Value);
        user.Player_Data_Save();
        Coin_Icon_Show(Owned_Coin_Value);
        MENU_UI::Set_Text(Get_Num_Text, "x" + MENU_UI::Comma(Owned_Coin_Value));
        return;
    }
    user.Now_Weapon_Index = Weapon_Index;
    user.Player_Data_Write();
    if (WEAPON_Script* weapon = Weapon_Of(MainMenu_Script, Weapon_Index)) {
        weapon->Weapon_Unlock_State = static_cast<int>(WEAPON_LOCK_STATE::BUY_SUCCESS);
        weapon->Weapon_Data_Write();
    } else {
        vq::log::Error("LUCKY_DRAW_UI_Script: the menu's player carries no weapon " + std::to_string(Weapon_Index));
    }
    // One flush: the weapon won and its choice as the weapon in hand reach the file together.
    SAVE_Script::SaveData_Record();
    MENU_UI::Show(Weapon_Icon, true);
    MENU_UI::Set_Text(Get_Num_Text, Weapon_Name);
    // The slot turns to coins at once, so the next draw already shows what it would pay.
    Weapon_Button_UI_Init();
}

void LUCKY_DRAW_UI_Script::Result_Pay() {
    MENU_UI::Show(Result_Panel_OJ, true);
    // The panel is reused, so the icon of an earlier prize has to go before the new one is shown.
    for (vq::GameObject* icon : {Icon_Weapon_1_Img_OJ, Icon_Coin_Img_OJ, Icon_Grenade_Img_OJ, Icon_HP_Img_OJ, Icon_Weapon_2_Img_OJ})
        MENU_UI::Show(icon, false);
    MENU_UI::Set_Text(Get_Num_Text, "x");

    USER_SAVE_DATA_Script& user = USER_SAVE_DATA_Script::i();
    const int index = Draw_Result_Index;
    const int amount = Get_Result_Value[index];
    // Slots 0 and 5 hold the weapons, 2 and 7 grenades, 4 and 9 health items, and the remaining
    // ones coins. These numbers must agree with the slot order on the panel and in
    // Get_Result_Value.
    switch (index) {
        case 0:
            // The weapon slots return here, skipping the common save and the "x" amount text
            // below.
            Weapon_Prize_Pay(ALLDATA::LUCKY_1_WEAPON_INDEX, Result_Weapon_Coin_Value_1, Icon_Weapon_1_Img_OJ, Result_Weapon_1_Name);
            return;
        case 5:
            Weapon_Prize_Pay(ALLDATA::LUCKY_2_WEAPON_INDEX, Result_Weapon_Coin_Value_2, Icon_Weapon_2_Img_OJ, Result_Weapon_2_Name);
            return;
        case 2:
        case 7:
            USER_SAVE_DATA_Script::Goods_Add(user.User_Grenade, amount);
            MENU_UI::Show(Icon_Grenade_Img_OJ, true);
            break;
        case 4:
        case 9:
            USER_SAVE_DATA_Script::Goods_Add(user.User_HP_Plus, amount);
            MENU_UI::Show(Icon_HP_Img_OJ, true);
            break;
        default:
            USER_SAVE_DATA_Script::Goods_Add(user.User_Coin, amount);
            Coin_Icon_Show(amount);
            break;
    }
    user.Player_Data_Save();
    MENU_UI::Set_Text(Get_Num_Text, "x" + MENU_UI::Comma(amount));
}

// Picks the picture by the amount: 9,999 coins still show the small one, 10,000 to 49,999 the
// middle one, and 50,000 or more the large one.
void LUCKY_DRAW_UI_Script::Coin_Icon_Show(int Coin_Value) {
    if (!Icon_Coin_Img_OJ) return;
    if (vq::UiImage* picture = Icon_Coin_Img_OJ->GetComponent<vq::UiImage>())
        picture->SetSprite(picture->atlas(), Coin_Value < 10000 ? "prize_coins_small" : Coin_Value < 50000 ? "prize_coins" : "prize_coins_large");
    MENU_UI::Show(Icon_Coin_Img_OJ, true);
}

void LUCKY_DRAW_UI_Script::AD_View_Start() {
    // Cleared before each ad, so a reward noted for an earlier one cannot start a draw now.
    AD_Draw_Start_Check = false;
    if (DEFINE_Script::Define_DEVICE == DEFINE_DEVICE::DEVICE) {
        // The ad may outlast this panel, so the callback goes through a Ref and does nothing once
        // the panel is gone.
        MENU_SERVICE_Link::i().AD_Show(AD_KIND::REWARD, [ref = vq::Ref<LUCKY_DRAW_UI_Script>(this)](AD_RECEIVE_RESULT result) {
            if (LUCKY_DRAW_UI_Script* panel = ref.Get()) panel->MainMenu_AD_Receive(result);
        });
        // The loading sign stays up until MainMenu_AD_Receive takes it down.
        Link_Script::i().Loading_Rotate(true);
        return;
    }
    // Off a device no ad is shown: the two results of a watched ad are reported in their usual
    // order, so the draw starts at once by the same path.
    MainMenu_AD_Receive(AD_RECEIVE_RESULT::REWORD);
    MainMenu_AD_Receive(AD_RECEIVE_RESULT::END);
}

void LUCKY_DRAW_UI_Script::MainMenu_AD_Receive(AD_RECEIVE_RESULT Ad_Receive_Result) {
    Link_Script& link = Link_Script::i();
    switch (Ad_Receive_Result) {
        case AD_RECEIVE_RESULT::ERROR:
            link.Network_Error_Panel();
            break;
        case AD_RECEIVE_RESULT::REWORD:
            // The reward is only noted here. The draw waits for END, so the wheel does not turn
            // behind the ad.
            AD_Draw_Start_Check = true;
            MENU_SERVICE_Link::i().Firebase_LogEvent("AD_Lucky_Draw");
            break;
        case AD_RECEIVE_RESULT::END:
            // An ad that ends without a reward leaves the flag false: no draw starts and the free
            // draw's wait is not restarted.
            if (AD_Draw_Start_Check) {
                AD_Draw_Start_Check = false;
                LUCKY_DRAW_TIME_Script::i().AD_Lucky_Draw_Time_Reset();
                Draw_Start();
            }
            break;
    }
    // Reached for each result, an error included, so the loading sign cannot stay up after a
    // failed ad.
    link.Loading_Rotate(false);
}

void LUCKY_DRAW_UI_Script::Panel_Close() {
    // The owner is told first, while this panel still exists; the shop, for one, uses that call to
    // redraw its weapon.
    if (UI_Exit_Del) UI_Exit_Del();
    MENU_UI::Remove(*this);
}

void LUCKY_DRAW_UI_Script::Button_Up_Event(const std::string& Button_OJ_Name) {
    if (Draw_Check) return;
    // Confirming the notice about missing gold closes the whole panel, not just the notice.
    if (Button_OJ_Name == "Exit_Button" || Button_OJ_Name == "Empty_Gold_OK_Button") {
        Panel_Close();
    } else if (Button_OJ_Name == "AD_Draw_Button") {
        AD_View_Start();
    } else if (Button_OJ_Name == "Gold_Draw_Button") {
        USER_SAVE_DATA_Script& user = USER_SAVE_DATA_Script::i();
        // Gold equal to the price is enough and leaves 0.
        if (user.User_Gold < Gold_Price) {
            MENU_UI::Show(Empty_Gold_Panel_OJ, true);
            return;
        }
        // The price is taken and saved before the wheel starts; the prize is saved separately when
        // the draw ends.
        user.User_Gold -= Gold_Price;
        user.Player_Data_Save();
        Draw_Start();
    } else if (Button_OJ_Name == "Result_OK_Button") {
        // Only the result closes; the panel stays open for another draw.
        MENU_UI::Show(Result_Panel_OJ, false);
    }
}
