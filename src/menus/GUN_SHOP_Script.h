#pragma once
// The weapon shop: pages through the catalogue, shows the turning model, name, description,
// figures and whether the weapon is owned or equipped, and unlocks a weapon for its coin or gold
// price once the player has confirmed; the two lucky-draw weapons send the player to the lucky
// draw instead.
#include <string>

#include "platform/scene/Component.h"

namespace vq {
class GameObject;
class UiText;
}  // namespace vq
class MAINMENU_Script;
class WEAPON_Script;
class WEAPON_STATS_UI_Script;

class GUN_SHOP_Script : public vq::Component {
public:
    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void Awake() override;
    void Update() override;

    void UI_Init(MAINMENU_Script* _MainMenu_Script);
    void Goods_UI_Operation();
    void Weapon_Info_UI_Init();
    void Weapon_Coin_Buy();
    void Weapon_Gold_Buy();
    void Lucky_Draw_Delegate() { Weapon_Info_UI_Init(); }
    void Button_Up_Event(const std::string& Button_OJ_Name);
    void Button_Down_Event(const std::string&) {}

    int Now_List() const { return Now_List_Index; }

    vq::UiText* Coin_Text = nullptr;
    vq::UiText* Gold_Text = nullptr;
    vq::UiText* Weapon_Name_Text = nullptr;
    vq::UiText* Weapon_Info_Text = nullptr;
    vq::GameObject* Left_Button_OJ = nullptr;
    vq::GameObject* Right_Button_OJ = nullptr;
    vq::GameObject* Lucky_Draw_Button_OJ = nullptr;
    vq::GameObject* Weapon_Coin_Button_OJ = nullptr;
    vq::GameObject* Weapon_Gold_Button_OJ = nullptr;
    vq::UiText* Coin_Price_Text = nullptr;
    vq::UiText* Gold_Price_Text = nullptr;
    vq::GameObject* Empty_Coin_Panel_OJ = nullptr;
    vq::GameObject* Empty_Gold_Panel_OJ = nullptr;
    vq::GameObject* Owned_Label_OJ = nullptr;
    vq::GameObject* Equipped_Label_OJ = nullptr;
    WEAPON_STATS_UI_Script* Weapon_Stats_Script = nullptr;
    vq::GameObject* Buy_Confirm_Panel_OJ = nullptr;
    vq::UiText* Buy_Confirm_Text = nullptr;

private:
    enum class Currency { COIN, GOLD };
    WEAPON_Script* Weapon_On_Show() const;
    /// Asks before spending; a price above the balance shows the notice at once.
    void Buy_Confirm_Open(Currency currency);
    void Weapon_Buy(Currency currency);

    MAINMENU_Script* MainMenu_Script = nullptr;
    int Now_List_Index = 0;
    Currency Buy_Confirm_Currency = Currency::COIN;
};
