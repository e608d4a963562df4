#pragma once
// One entry of the stage list: the stage number, its progress mark and its pulse.
#include "platform/scene/Component.h"

namespace vq {
class GameObject;
class UiText;
}  // namespace vq
class Tween_Effect_Script;

class STAGE_SELECT_LIST_Script : public vq::Component {
public:
    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void Awake() override;

    vq::GameObject* Star_Img_OJ = nullptr;
    vq::GameObject* Unlock_Img = nullptr;
    vq::GameObject* Lock_Img = nullptr;
    vq::UiText* Stage_Num_Text = nullptr;
    Tween_Effect_Script* New_Stage_Tween = nullptr;
};
