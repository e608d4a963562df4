#pragma once
// The stage's screens around the combat HUD: health and zombies left, the head-shot and kill
// banners, and the ready, clear, result, game-over and weapon-change panels. Routes button
// releases and the back key to the gameplay controller.
#include <string>
#include <string_view>
#include <vector>

#include "services/ads/AD_KIND.h"
#include "platform/scene/Component.h"

namespace vq {
class GameObject;
class UiImage;
class UiText;
}  // namespace vq

class GAMEPLAY_Script;
class WEAPON_CHANGE_LIST_Script;

class GAMEPLAY_UI_Script : public vq::Component {
public:
    static constexpr float Banner_Seconds = 1.0f;
    static constexpr float Count_Up_Seconds = 1.0f;
    static constexpr float Count_Up_Speed = 1.1f;
    static constexpr float AD_Reward_Multiple = 15.0f;
    /// The game-over screen's title and line: "Game Over" when the zombies won, "Stage Left"
    /// when the player left from the options.
    static constexpr int Game_Over_Title_Text = 20134;
    static constexpr int Game_Over_Subtitle_Text = 21097;
    static constexpr int Stage_Left_Title_Text = 20300;
    static constexpr int Stage_Left_Subtitle_Text = 21308;

    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void Awake() override;
    void Update() override;

    // Asked for by the gameplay controller.
    void MainMenu_UI_Init();
    void Ready_Panel_View(bool View_Check);
    void Clear_Panel_View(bool View_Check);
    void GameOver_Panel_View();
    void Stage_Result_Panel_View();
    void Weapon_Change_Panel_View(bool View_Check);

    // Asked for by the zombies.
    void HeadShot_Effect_View();
    void Zombie_Kill_Effect_View();

    // Buttons and the reward advertisement.
    void Button_Down_Event(const std::string& Button_OJ_Name);
    void Button_Up_Event(const std::string& Button_OJ_Name);
    void AD_Button_View_Operation();
    void AD_Button_Event();
    void Stage_AD_Receive(AD_RECEIVE_RESULT Ad_Receive_Result);

    /// The row count of the weapon list.
    int Weapon_List_Count() const { return static_cast<int>(Weapon_Change_List_Srcipt.size()); }

    vq::UiImage* HP_Bar_Img = nullptr;
    vq::UiText* HP_Text = nullptr;
    vq::GameObject* Zombie_Count_UI_OJ = nullptr;
    vq::UiText* Zombie_Count_Text = nullptr;
    vq::GameObject* HeadShot_UI_OJ = nullptr;
    vq::GameObject* Kill_UI_OJ = nullptr;
    vq::GameObject* Ready_Panel_OJ = nullptr;
    vq::GameObject* Clear_Panel_OJ = nullptr;
    vq::GameObject* Stage_Result_Panel_OJ = nullptr;
    vq::UiText* Stage_Num_Text = nullptr;
    vq::UiText* Result_Coin_Text = nullptr;
    vq::GameObject* AD_UI_OJ = nullptr;
    vq::GameObject* AD_View_Button_OJ = nullptr;
    vq::UiText* AD_Coin_Text = nullptr;
    vq::GameObject* SR_Next_Stage_Button_OJ = nullptr;
    vq::GameObject* GameOver_Panel_OJ = nullptr;
    vq::GameObject* Weapon_Change_Panel_OJ = nullptr;
    GAMEPLAY_Script* GamePlay_Script = nullptr;
    std::vector<WEAPON_CHANGE_LIST_Script*> Weapon_Change_List_Srcipt;
    float Ani_Coin_Count = 0;
    float Ani_Result_Coin_Count = 0;
    float Ani_Result_Time = 0;
    bool AD_One_View_Check = false;

private:
    void Status_Operation();
    void Result_Count_Operation();
    void Back_Key_Operation();
    vq::Routine Banner_Routine(vq::GameObject* Banner_OJ);
    static bool Shown(const vq::GameObject* OJ);
    static void Label_Text_Index(vq::GameObject* Panel_OJ, std::string_view Label_Name, int Text_Index);
};
