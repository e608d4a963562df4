#pragma once
// One slot of the lucky-draw roulette: its highlight.
//   {"type": "LUCKY_DRAW_LIST_Script", "Select_Img": "Slot_3/Select"}
#include "platform/scene/Component.h"

namespace vq {
class GameObject;
}

class LUCKY_DRAW_LIST_Script : public vq::Component {
public:
    void Load(const vq::Json& fields, const vq::LoadContext& context) override;

    vq::GameObject* Select_Img = nullptr;
};
