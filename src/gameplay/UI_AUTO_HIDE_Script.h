#pragma once
// Hides its object a fixed time after each showing: panels that end their own display, such as
// the ready count.
//   {"type": "UI_AUTO_HIDE_Script", "Hide_Seconds": 1.2}
#include "platform/scene/Component.h"

class UI_AUTO_HIDE_Script : public vq::Component {
public:
    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void OnEnable() override;

    float Hide_Seconds = 1.0f;

private:
    vq::Routine Hide_Routine();
};
