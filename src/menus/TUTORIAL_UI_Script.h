#pragma once
// The tutorial panel: authored pages shown one at a time, each held for its time and then left
// by the next button or by itself.
//   {"type": "TUTORIAL_UI_Script", "Tutorial_List_Data": [{"List_OJ": "Page_1", "Wait_Time": 2, "Next_Type": "BUTTON"}, ...]}
#include <string>
#include <vector>

#include "app/Delegates.h"
#include "platform/scene/Component.h"

namespace vq {
class GameObject;
}

enum class TUTORIAL_NEXT_TYPE : int { BUTTON = 0, AUTO = 1 };

class TUTORIAL_UI_Script : public vq::Component {
public:
    class TUTORIAL_LIST_DATA {
    public:
        vq::GameObject* List_OJ = nullptr;
        float Wait_Time = 0;
        TUTORIAL_NEXT_TYPE Next_Type = TUTORIAL_NEXT_TYPE::BUTTON;
    };

    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void Awake() override;
    void Update() override;

    void UI_Init(Delegate_Void Del_Void);
    void Tutorial_View(int View_Index);
    void Tutorial_Operation();
    void Next_List_Init();
    void Button_Up_Event(const std::string& Button_OJ_Name);
    void Button_Down_Event(const std::string&) {}

    std::vector<TUTORIAL_LIST_DATA> Tutorial_List_Data;
    int Now_Index = 0;
    int List_OJ_Length = 0;

private:
    Delegate_Void UI_Exit_Del;
};
