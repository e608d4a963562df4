#pragma once
// The free-gold panel: five rewarded views paying 10 to 30 gold, the next one marked, a notice
// after each payment; waits up to ten seconds for an advertisement to load.
#include <array>
#include <string>
#include <vector>

#include "app/Delegates.h"
#include "services/ads/AD_KIND.h"
#include "platform/scene/Component.h"

namespace vq {
class GameObject;
class UiText;
}  // namespace vq

class AD_FREE_GOLD_UI_Script : public vq::Component {
public:
    static constexpr int View_Count = 5;
    static constexpr float AD_Load_Wait_Seconds = 10;

    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void Awake() override;
    void Update() override;

    void UI_Init(Delegate_Void Del_Void);
    void Get_Gold_UI_Init();
    void AD_Button_Event();
    void AD_Load_Operation();
    void AD_View_Start();
    void MainMenu_AD_Receive(AD_RECEIVE_RESULT Ad_Receive_Result);
    void Button_Up_Event(const std::string& Button_OJ_Name);
    void Button_Down_Event(const std::string&) {}

    bool Waiting_For_AD() const { return AD_Load_Operation_Check; }

    std::vector<vq::GameObject*> Complete_Img_OJ;
    std::vector<vq::GameObject*> Now_Get_Img_OJ;
    std::vector<vq::UiText*> Gold_Num_Text;
    vq::GameObject* AD_View_Button_OJ = nullptr;
    vq::GameObject* AD_Complete_Panel_OJ = nullptr;
    vq::UiText* Gold_Get_Text = nullptr;

private:
    void Panel_Close();

    Delegate_Void UI_Exit_Del;
    bool AD_Load_Operation_Check = false;
    float AD_Load_Check_Time = 0;
    std::array<int, View_Count> AD_Get_Gold_Value = {10, 15, 20, 25, 30};
};
