#pragma once
// Scene changes through a colour: a full-screen image on its own canvas, drawn over every other
// one, fades in, the scene loads while the screen is covered, and the image fades out again.
// Touches stop at the image for the whole change.
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace vq {
class UiImage;
}

class SCENE_FADE_Script : public vq::Component {
public:
    static constexpr int Fade_Sort_Order = 10000;

    static SCENE_FADE_Script& i();

    void Awake() override;
    /// Fades to `color` over `seconds`, loads `Scene_Name`, fades back over `seconds`. A request
    /// while a change is under way is ignored.
    void Fade_Load(const std::string& Scene_Name, float seconds, vq::Color color);
    bool Fading() const { return Fading_Check; }
    /// How much the colour covers the screen now, 0 to 1.
    float Cover() const;

private:
    vq::Routine Fade_Routine(std::string Scene_Name, float seconds);
    vq::Routine Fade_To(float from, float to, float seconds);
    void Set_Cover(float amount);

    vq::GameObject* Fade_Img_OJ = nullptr;
    vq::UiImage* Fade_Img = nullptr;
    vq::Color Fade_Color = vq::Color::Black();
    bool Fading_Check = false;
};
