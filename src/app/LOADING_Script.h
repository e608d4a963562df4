#pragma once
// The loading spinner panel: drawn over everything, its image turns clockwise half a turn a second.
#include "platform/scene/Component.h"

class LOADING_Script : public vq::Component {
public:
    static constexpr float Turn_Degrees_Per_Second = -180.0f;

    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void Start() override;
    void Update() override;
    void Panel_Destroy();

    vq::GameObject* Loading_Img = nullptr;
};
