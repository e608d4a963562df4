#pragma once
// One floating damage figure on the interface: it starts just above the hit markers round the hit
// point, rises towards a point 200 interface units higher, fades out in about 0.67 s and is
// removed 1.5 s after it appears. Red when critical.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace vq {
class UiText;
}

class DAMAGE_NUM_Script : public vq::Component {
public:
    static constexpr float Life_Seconds = 1.5f;
    static constexpr float Fade_Per_Second = 1.5f;

    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void Update() override;

    /// Starts the figure at a screen point in pixels (y from the bottom).
    void Damage_Num_Init(vq::Vec3 Start_Pos, int _Damage_Num, bool _Critical_Check);
    /// The figure's screen position in pixels.
    vq::Vec3 Screen_Position() const;
    vq::Vec3 Target_Position() const { return Target_Pos; }
    float Alpha() const { return Color_Alpha; }

    vq::UiText* Damage_Num = nullptr;

private:
    void Set_Screen_Position(vq::Vec3 Position);
    bool Operation_Check = false;
    vq::Vec3 Target_Pos;
    float Color_Alpha = 1;
    bool Critical_Check = false;
};
