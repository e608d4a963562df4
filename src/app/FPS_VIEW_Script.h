#pragma once
// A frame-rate read-out: once a second, "Fps : " and the frames of that second (in a window,
// then the memory the textures hold).
#include "platform/scene/Component.h"

namespace vq {
class UiText;
}

class FPS_VIEW_Script : public vq::Component {
public:
    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void Update() override;

    vq::UiText* Fps_Text = nullptr;
    float Fps_Time = 0;
    int Fps_Count = 0;
};
