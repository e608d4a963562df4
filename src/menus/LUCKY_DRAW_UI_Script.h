#pragma once
// The lucky-draw roulette: ten prize slots, a spin for 5 gold or a free one by rewarded
// advertisement once an hour; the highlight runs fast, slows and stops on the slot drawn at the
// start of the spin, then the result panel shows the prize, already added to the user's goods.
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
class LUCKY_DRAW_LIST_Script;
class MAINMENU_Script;

enum class LUCKY_DRAW_STATE : int { IDLE = 0, ROTATE = 1, SLOW = 2, END = 3 };

class LUCKY_DRAW_UI_Script : public vq::Component {
public:
    static constexpr int Slot_Count = 10;
    static constexpr float Rotate_Step_Seconds = 0.03f;
    static constexpr int Rotate_Turns = 5;
    static constexpr float Slow_Step_Start = 0.02f;
    static constexpr float Slow_Step_Growth = 0.02f;
    static constexpr float Slow_Stop_Interval = 0.3f;
    static constexpr float Result_Delay_Seconds = 1.5f;

    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void Awake() override;
    void Update() override;

    void UI_Init(MAINMENU_Script* _MainMenu_Script, Delegate_Void Del_void);
    void Weapon_Button_UI_Init();
    void Draw_Start();
    void Draw_Operation();
    void AD_View_Start();
    void MainMenu_AD_Receive(AD_RECEIVE_RESULT Ad_Receive_Result);
    void Button_Up_Event(const std::string& Button_OJ_Name);
    void Button_Down_Event(const std::string&) {}

    /// The prize index a draw r of 0..99 selects: the first whose running sum of chances exceeds r.
    int Result_Index_Of(int r) const;
    LUCKY_DRAW_STATE State() const { return Lucky_Draw_State; }
    int Result_Index() const { return Draw_Result_Index; }
    bool Drawing() const { return Draw_Check; }
    /// The slot whose highlight is on, -1 when none.
    int Lit_Slot() const;

    std::vector<LUCKY_DRAW_LIST_Script*> Lucky_Draw_List_Script;
    vq::GameObject* AD_Draw_Button_OJ = nullptr;
    vq::GameObject* Gold_Draw_Button_OJ = nullptr;
    vq::GameObject* List_Weapon_1_UI_OJ = nullptr;
    vq::GameObject* List_Coin_1_UI_OJ = nullptr;
    vq::GameObject* List_Weapon_2_UI_OJ = nullptr;
    vq::GameObject* List_Coin_2_UI_OJ = nullptr;
    vq::GameObject* Result_Panel_OJ = nullptr;
    vq::GameObject* Icon_Weapon_1_Img_OJ = nullptr;
    vq::GameObject* Icon_Coin_Img_OJ = nullptr;
    vq::GameObject* Icon_Grenade_Img_OJ = nullptr;
    vq::GameObject* Icon_HP_Img_OJ = nullptr;
    vq::GameObject* Icon_Weapon_2_Img_OJ = nullptr;
    vq::UiText* Get_Num_Text = nullptr;
    vq::GameObject* Empty_Gold_Panel_OJ = nullptr;

private:
    void Slot_Highlight(int Slot_Index);
    void Result_Pay();
    void Weapon_Prize_Pay(int Weapon_Index, int Owned_Coin_Value, vq::GameObject* Weapon_Icon, const std::string& Weapon_Name);
    bool Weapon_Owned(int Weapon_Index) const;
    /// Shows the result's coins as the heap the wheel's tile of that amount shows.
    void Coin_Icon_Show(int Coin_Value);
    void Panel_Close();

    MAINMENU_Script* MainMenu_Script = nullptr;
    Delegate_Void UI_Exit_Del;
    LUCKY_DRAW_STATE Lucky_Draw_State = LUCKY_DRAW_STATE::IDLE;
    bool Draw_Check = false;
    float Draw_Ani_Time = 0;
    float Draw_Ani_Time_MAX = 0;
    int Draw_Ani_View_Index = 0;
    int Draw_Result_Index = 0;
    std::array<int, Slot_Count> Get_Result_Value = {1, 500, 5, 15000, 5, 1, 25000, 10, 50000, 10};
    std::string Result_Weapon_1_Name = "AK 74";
    std::string Result_Weapon_2_Name = "Super 90";
    int Result_Weapon_Coin_Value_1 = 70000;
    int Result_Weapon_Coin_Value_2 = 200000;
    int Gold_Price = 5;
    std::array<int, Slot_Count> Result_Probability = {3, 5, 18, 11, 18, 1, 8, 16, 4, 16};
    bool AD_Draw_Start_Check = false;
};
