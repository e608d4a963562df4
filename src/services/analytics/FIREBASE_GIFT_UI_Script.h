#pragma once
// The gift panel: one row per gift kind, only the gift's row shown with its amount; the OK
// button or the back key closes it. The goods are paid by the main menu before it opens.
#include <string>
#include <vector>

#include "app/Delegates.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace vq {
class UiText;
}  // namespace vq

class FIREBASE_GIFT_UI_Script : public vq::Component {
public:
    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void Awake() override;
    void Update() override;

    void UI_Init(int Gift_Index, int Gift_Value, Delegate_Void Del_Void);
    void Button_Up_Event(const std::string& Button_OJ_Name);
    void Button_Down_Event(const std::string&) {}

    std::vector<vq::GameObject*> Result_List_OJ;
    std::vector<vq::UiText*> Reward_Num_Text;

private:
    Delegate_Void UI_Exit_Del;
};
