/*
 * Shows one weapon at a time, chosen by Now_List_Index, and sells it. Weapon_Info_UI_Init redraws
 * the whole card for that index and runs after each page turn, purchase and lucky draw. Buying
 * goes from a price button through Buy_Confirm_Open and the yes button to Weapon_Buy, which takes
 * the price, unlocks and equips the weapon, saves, and redraws. UI_Init must come first, because
 * the weapon display and the player are reached through the menu it hands over.
 */
#include "menus/GUN_SHOP_Script.h"

#include "app/Link_Script.h"
#include "data/ALLDATA.h"
#include "data/SAVE_Script.h"
#include "data/USER_SAVE_DATA_Script.h"
#include "menus/MAINMENU_Script.h"
#include "menus/MENU_SERVICE_Link.h"
#include "menus/MENU_UI.h"
#include "menus/WEAPON_STATS_UI_Script.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/UiText.h"
#include "player/PLAYER_Script.h"
#include "weapons/WEAPON_OJ_Script.h"
#include "weapons/WEAPON_Script.h"

VQ_REGISTER_COMPONENT(GUN_SHOP_Script);

namespace {

constexpr int Buy_Coin_Question_Text = 21400;  // "Buy {0} for {1} coins?"
constexpr int Buy_Gold_Question_Text = 21401;  // "Buy {0} for {1} gold?"

}  // namespace

// Binds the widgets by the field names of the scene data. The menu pointer is not among them; it
// stays null until UI_Init.
void GUN_SHOP_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    Coin_Text = context.Component<vq::UiText>(fields, "Coin_Text");
    Gold_Text = context.Component<vq::UiText>(fields, "Gold_Text");
    Weapon_Name_Text = context.Component<vq::UiText>(fields, "Weapon_Name_Text");
    Weapon_Info_Text = context.Component<vq::UiText>(fields, "Weapon_Info_Text");
    Left_Button_OJ = context.Object(fields, "Left_Button_OJ");
    Right_Button_OJ = context.Object(fields, "Right_Button_OJ");
    Lucky_Draw_Button_OJ = context.Object(fields, "Lucky_Draw_Button_OJ");
    Weapon_Coin_Button_OJ = context.Object(fields, "Weapon_Coin_Button_OJ");
    Weapon_Gold_Button_OJ = context.Object(fields, "Weapon_Gold_Button_OJ");
    Coin_Price_Text = context.Component<vq::UiText>(fields, "Coin_Price_Text");
    Gold_Price_Text = context.Component<vq::UiText>(fields, "Gold_Price_Text");
    Empty_Coin_Panel_OJ = context.Object(fields, "Empty_Coin_Panel_OJ");
    Empty_Gold_Panel_OJ = context.Object(fields, "Empty_Gold_Panel_OJ");
    Owned_Label_OJ = context.Object(fields, "Owned_Label_OJ");
    Equipped_Label_OJ = context.Object(fields, "Equipped_Label_OJ");
    Weapon_Stats_Script = context.Component<WEAPON_STATS_UI_Script>(fields, "Weapon_Stats_Script");
    Buy_Confirm_Panel_OJ = context.Object(fields, "Buy_Confirm_Panel_OJ");
    Buy_Confirm_Text = context.Component<vq::UiText>(fields, "Buy_Confirm_Text");
}

void GUN_SHOP_Script::Awake() {
    MENU_UI::Listen_Buttons(*this, [this](const std::string& name) { Button_Up_Event(name); });
}

void GUN_SHOP_Script::Update() {
    // The balances are written again each frame, so coins or gold changed by another panel show up
    // without a notification.
    Goods_UI_Operation();
    // The back key does nothing while the loading sign turns.
    if (!MENU_UI::Back_Key_On(*this) || Link_Script::i().Loading_Rotate_Check()) return;
    // The back key answers the panel that is open, the question before the notices, by pressing
    // its harmless button: a purchase is declined, a notice dismissed. Only with none of them open
    // does it ask to quit the app.
    if (MENU_UI::Shown(Buy_Confirm_Panel_OJ)) Button_Up_Event("Buy_Confirm_No_Button");
    else if (MENU_UI::Shown(Empty_Coin_Panel_OJ)) Button_Up_Event("Empty_Coin_OK_Button");
    else if (MENU_UI::Shown(Empty_Gold_Panel_OJ)) Button_Up_Event("Empty_Gold_OK_Button");
    else Button_Up_Event("APP_QUIT_Button");
}

// Starts at the first weapon of the list, not at the equipped one. The menu pointer is stored
// before the card is drawn, since drawing reads the weapon display and the player through it.
void GUN_SHOP_Script::UI_Init(MAINMENU_Script* _MainMenu_Script) {
    MainMenu_Script = _MainMenu_Script;
    Now_List_Index = 0;
    Weapon_Info_UI_Init();
    Goods_UI_Operation();
    MENU_UI::To_Front(*this);
}

void GUN_SHOP_Script::Goods_UI_Operation() {
    MENU_UI::Set_Text(Coin_Text, MENU_UI::Comma(USER_SAVE_DATA_Script::i().User_Coin));
    MENU_UI::Set_Text(Gold_Text, MENU_UI::Comma(USER_SAVE_DATA_Script::i().User_Gold));
}

// Hides the buttons and labels that depend on the weapon's state and then shows just those that
// apply. Each early return below therefore leaves a card without price buttons or labels instead
// of those of the weapon shown before.
void GUN_SHOP_Script::Weapon_Info_UI_Init() {
    MENU_UI::Show(Left_Button_OJ, true);
    MENU_UI::Show(Right_Button_OJ, true);
    // The first entry has no left neighbour and the last, at WEAPON_MAX - 1, no right one.
    if (Now_List_Index == 0) MENU_UI::Show(Left_Button_OJ, false);
    else if (Now_List_Index + 1 == ALLDATA::WEAPON_MAX) MENU_UI::Show(Right_Button_OJ, false);
    MENU_UI::Show(Lucky_Draw_Button_OJ, false);
    MENU_UI::Show(Weapon_Coin_Button_OJ, false);
    MENU_UI::Show(Weapon_Gold_Button_OJ, false);
    MENU_UI::Show(Owned_Label_OJ, false);
    MENU_UI::Show(Equipped_Label_OJ, false);

    if (!MainMenu_Script || !MainMenu_Script->Weapon_OJ_Script || !MainMenu_Script->Player_Script) {
        vq::log::Error("GUN_SHOP_Script: the menu has no weapon display or no player");
        return;
    }
    // Two numberings meet here: Now_List_Index is the place in the shop's list, key the weapon's
    // own index. The model, the description text, the player's weapon map and the save data go by
    // key, while WEAPON_OJ_Script takes the place in the list.
    const int key = MainMenu_Script->Weapon_OJ_Script->Weapon_OJ_Index(Now_List_Index);
    MainMenu_Script->Weapon_OJ_Script->Weapon_OJ_View(key);
    if (const WEAPON_Script* listed = MainMenu_Script->Player_Script->WEAPON_OJ_Script(Now_List_Index))
        MENU_UI::Set_Text(Weapon_Name_Text, listed->Weapon_Name);
    // The weapon's key doubles as the index of its description text.
    MENU_UI::Set_Text(Weapon_Info_Text, Link_Script::i().Text_Data(key));

    const WEAPON_Script* shown = Weapon_On_Show();
    if (!shown) {
        vq::log::Error("GUN_SHOP_Script: the menu's player carries no weapon " + std::to_string(key));
        return;
    }
    const WEAPON_Script& weapon = *shown;
    // Stats_View also receives the player's whole weapon map, not only the weapon on show.
    if (Weapon_Stats_Script) Weapon_Stats_Script->Stats_View(weapon, MainMenu_Script->Player_Script->Weapon_Script);
    // An owned weapon gets exactly one of the two labels and no way to pay for it again, which is
    // why the function ends here.
    if (weapon.Weapon_Unlock_State == static_cast<int>(WEAPON_LOCK_STATE::BUY_SUCCESS)) {
        const bool equipped = USER_SAVE_DATA_Script::i().Now_Weapon_Index == key;
        MENU_UI::Show(Equipped_Label_OJ, equipped);
        MENU_UI::Show(Owned_Label_OJ, !equipped);
        return;
    }
    // These two are won and not sold, so the draw button takes the place of both prices.
    if (key == ALLDATA::LUCKY_1_WEAPON_INDEX || key == ALLDATA::LUCKY_2_WEAPON_INDEX) {
        MENU_UI::Show(Lucky_Draw_Button_OJ, true);
        return;
    }
    MENU_UI::Set_Text(Coin_Price_Text, MENU_UI::Comma(weapon.Coin_Buy_Price));
    MENU_UI::Set_Text(Gold_Price_Text, MENU_UI::Comma(weapon.Gold_Buy_Price));
    MENU_UI::Show(Weapon_Coin_Button_OJ, true);
    MENU_UI::Show(Weapon_Gold_Button_OJ, true);
}

// Pays at once without the question; the price buttons go through Buy_Confirm_Open instead.
void GUN_SHOP_Script::Weapon_Coin_Buy() { Weapon_Buy(Currency::COIN); }

void GUN_SHOP_Script::Weapon_Gold_Buy() { Weapon_Buy(Currency::GOLD); }

// Looks up the weapon at the current place in the player's map. Null means that the menu, its
// weapon display or its player is missing, or that the player carries no such weapon. Using find
// leaves the map unchanged for an unknown key.
WEAPON_Script* GUN_SHOP_Script::Weapon_On_Show() const {
    if (!MainMenu_Script || !MainMenu_Script->Weapon_OJ_Script || !MainMenu_Script->Player_Script) return nullptr;
    const int key = MainMenu_Script->Weapon_OJ_Script->Weapon_OJ_Index(Now_List_Index);
    auto found = MainMenu_Script->Player_Script->Weapon_Script.find(key);
    return found == MainMenu_Script->Player_Script->Weapon_Script.end() ? nullptr : found->second;
}

void GUN_SHOP_Script::Buy_Confirm_Open(Currency currency) {
    const WEAPON_Script* weapon = Weapon_On_Show();
    if (!weapon) return;
    const USER_SAVE_DATA_Script& user = USER_SAVE_DATA_Script::i();
    const bool coins = currency == Currency::COIN;
    const int price = coins ? weapon->Coin_Buy_Price : weapon->Gold_Buy_Price;
    // There is no point in asking about a price that cannot be paid. Weapon_Buy makes the same
    // comparison and ends at its notice without charging: with 500 coins and a price of 800 it
    // opens the empty-coin panel.
    if ((coins ? user.User_Coin : user.User_Gold) < price) {
        Weapon_Buy(currency);
        return;
    }
    // The yes button carries no currency, so the choice is kept until it is pressed.
    Buy_Confirm_Currency = currency;
    Link_Script& link = Link_Script::i();
    MENU_UI::Set_Text(Buy_Confirm_Text, link.String_Format(link.Text_Data(coins ? Buy_Coin_Question_Text : Buy_Gold_Question_Text),
                                                           weapon->Weapon_Name, MENU_UI::Comma(price)));
    MENU_UI::Show(Buy_Confirm_Panel_OJ, true);
}

// Checks the balance, changes the data in memory, saves it and then redraws. The balance is
// compared again here because this function is also reached without the question, and time passes
// between question and answer.
void GUN_SHOP_Script::Weapon_Buy(Currency currency) {
    WEAPON_Script* found = Weapon_On_Show();
    if (!found) return;
    WEAPON_Script& weapon = *found;
    const int key = weapon.Weapon_Index;

    USER_SAVE_DATA_Script& user = USER_SAVE_DATA_Script::i();
    const bool coins = currency == Currency::COIN;
    // A reference, so the subtraction below changes the user's own coins or gold.
    int& balance = coins ? user.User_Coin : user.User_Gold;
    const int price = coins ? weapon.Coin_Buy_Price : weapon.Gold_Buy_Price;
    // A balance equal to the price is enough: 800 coins buy a weapon for 800 and leave 0.
    if (balance < price) {
        MENU_UI::Show(coins ? Empty_Coin_Panel_OJ : Empty_Gold_Panel_OJ, true);
        return;
    }
    balance -= price;
    // A bought weapon is also equipped at once.
    user.Now_Weapon_Index = key;
    weapon.Weapon_Unlock_State = static_cast<int>(WEAPON_LOCK_STATE::BUY_SUCCESS);
    // One flush: the price paid and the weapon bought reach the file together or not at all.
    user.Player_Data_Write();
    weapon.Weapon_Data_Write();
    SAVE_Script::SaveData_Record();
    // Redrawn after the state has changed, so the price buttons give way to the equipped label.
    Weapon_Info_UI_Init();
    std::string name;
    // The menu and player were already checked by Weapon_On_Show. If the list has no weapon here,
    // the event is logged with an empty name.
    if (const WEAPON_Script* listed = MainMenu_Script->Player_Script->WEAPON_OJ_Script(Now_List_Index)) name = listed->Weapon_Name;
    MENU_SERVICE_Link::i().Firebase_LogEvent((coins ? "Weapon_Buy_Coin_" : "Weapon_Buy_Gold_") + name);
}

void GUN_SHOP_Script::Button_Up_Event(const std::string& Button_OJ_Name) {
    if (Button_OJ_Name == "APP_QUIT_Button") {
        Link_Script::i().APP_QUIT_Panel();
    } else if (Button_OJ_Name == "Home_Button") {
        // The menu opens its next view before the shop removes itself. The option button below
        // does not remove it, so the shop is still there afterwards.
        if (MainMenu_Script) MainMenu_Script->Home_Button_Event();
        MENU_UI::Remove(*this);
    } else if (Button_OJ_Name == "Play_Button") {
        if (MainMenu_Script) MainMenu_Script->Stage_Select_Button_Event();
        MENU_UI::Remove(*this);
    } else if (Button_OJ_Name == "Option_Button") {
        if (MainMenu_Script) MainMenu_Script->Option_Button_Event();
    } else if (Button_OJ_Name == "Left_Button") {
        // Clamped to the list's ends, so an event that arrives while the arrow is hidden cannot
        // move the index out of range.
        Now_List_Index = std::max(Now_List_Index - 1, 0);
        Weapon_Info_UI_Init();
    } else if (Button_OJ_Name == "Right_Button") {
        Now_List_Index = std::min(Now_List_Index + 1, ALLDATA::WEAPON_MAX - 1);
        Weapon_Info_UI_Init();
    } else if (Button_OJ_Name == "Weapon_Coin_Button") {
        Buy_Confirm_Open(Currency::COIN);
    } else if (Button_OJ_Name == "Weapon_Gold_Button") {
        Buy_Confirm_Open(Currency::GOLD);
    } else if (Button_OJ_Name == "Buy_Confirm_Yes_Button") {
        // The question is closed before buying, so that a notice from Weapon_Buy does not appear
        // together with it.
        MENU_UI::Show(Buy_Confirm_Panel_OJ, false);
        Weapon_Buy(Buy_Confirm_Currency);
    } else if (Button_OJ_Name == "Buy_Confirm_No_Button") {
        MENU_UI::Show(Buy_Confirm_Panel_OJ, false);
    } else if (Button_OJ_Name == "Lucky_Draw_Button") {
        // The draw reports back later, when this shop may already be gone. The callback therefore
        // holds a Ref and not a plain pointer, and redraws only if the shop still exists; a weapon
        // won meanwhile then shows as owned.
        if (MainMenu_Script)
            MainMenu_Script->Lucky_Draw_Button_Event([ref = vq::Ref<GUN_SHOP_Script>(this)] {
                if (GUN_SHOP_Script* shop = ref.Get()) shop->Lucky_Draw_Delegate();
            });
    } else if (Button_OJ_Name == "Empty_Coin_OK_Button") {
        MENU_UI::Show(Empty_Coin_Panel_OJ, false);
    } else if (Button_OJ_Name == "Empty_Gold_OK_Button") {
        MENU_UI::Show(Empty_Gold_Panel_OJ, false);
    }
}
