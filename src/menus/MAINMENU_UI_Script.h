#pragma once
// The home panel: the user's coins and gold, the free-gold button with its caption or countdown,
// the free lucky-draw badge and the update button; its buttons call the controller.
#include <string>

#include "platform/scene/Component.h"

namespace vq {
class GameObject;
class UiText;
}  // namespace vq
class MAINMENU_Script;
class Tween_Effect_Script;

class MAINMENU_UI_Script : public vq::Component {
public:
    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void Awake() override;
    void Update() override;

    void UI_Init(MAINMENU_Script* _MainMenu_Script);
    void Goods_UI_Operation();
    void Update_Button_Operation();
    void Button_Up_Event(const std::string& Button_OJ_Name);
    void Button_Down_Event(const std::string&) {}

    /// The countdown as the free-gold button shows it: "HH:MM:SS".
    static std::string Remain_Text_Of(int Hours, int Minutes, int Seconds);

    vq::UiText* Coin_Text = nullptr;
    vq::UiText* Gold_Text = nullptr;
    vq::GameObject* FreeGold_Text_OJ = nullptr;
    vq::UiText* Remain_Text = nullptr;
    vq::GameObject* New_Icon_Img_OJ = nullptr;
    vq::GameObject* Update_Button_OJ = nullptr;
    Tween_Effect_Script* Free_Gold_Button_Tween = nullptr;

private:
    MAINMENU_Script* MainMenu_Script = nullptr;
};
