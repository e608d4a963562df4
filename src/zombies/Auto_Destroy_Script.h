#pragma once
// Removes a short-lived object (an effect) a fixed time after its first frame.
//   {"type": "Auto_Destroy_Script", "Auto_Destroy_Time": 2}
#include "platform/scene/Component.h"

class Auto_Destroy_Script : public vq::Component {
public:
    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void Start() override;

    float Auto_Destroy_Time = 5;
};
