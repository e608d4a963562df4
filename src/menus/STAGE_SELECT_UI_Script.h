#pragma once
// The stage select: one area of twenty stages at a time, with its title, picture and marks,
// paging between areas and the start of a stage; raises the review prompt once.
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace vq {
class GameObject;
class UiImage;
class UiText;
}  // namespace vq
class MAINMENU_Script;
class STAGE_SELECT_LIST_Script;

class STAGE_SELECT_UI_Script : public vq::Component {
public:
    static constexpr int Area_Stage_Count = 20;
    static constexpr int Review_Stage = 5;

    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void Awake() override;
    void Update() override;

    void UI_Init(MAINMENU_Script* _MainMenu_Script);
    void Goods_UI_Operation();
    void Stage_List_Init();
    void Review_UI_Check();
    void Button_Up_Event(const std::string& Button_OJ_Name);
    void Button_Down_Event(const std::string&) {}

    /// The area of the lowest playable stage that is not cleared, else the last area.
    static int First_Area_Index();
    /// The stage the Play button starts: the highest one that is open (playable or cleared).
    static int Play_Stage_Index();
    int Now_Area() const { return Now_Area_Index; }

    vq::UiText* Coin_Text = nullptr;
    vq::UiText* Gold_Text = nullptr;
    vq::UiImage* Area_Img = nullptr;
    vq::UiText* Area_Num_Text = nullptr;
    vq::GameObject* Up_Button_OJ = nullptr;
    vq::GameObject* Down_Button_OJ = nullptr;
    std::vector<STAGE_SELECT_LIST_Script*> List_Script;

private:
    MAINMENU_Script* MainMenu_Script = nullptr;
    int Now_Area_Index = 0;
    int Area_Index_MIN = 1;
    int Area_Index_MAX = 10;
};
