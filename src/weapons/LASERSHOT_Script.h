#pragma once
// The tracer of one shot: drawn whole from muzzle to hit point, then each frame its tail closes a
// fixed fraction of the remaining gap until it is within 0.1 of the head, and it removes itself.
#include <array>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace vq {
class LineRenderer;
}

class LASERSHOT_Script : public vq::Component {
public:
    static constexpr float End_Distance = 0.1f;

    void Awake() override;
    void LateUpdate() override;

    void Laser_Shot_Init(vq::Vec3 Start_Pos, vq::Vec3 Target_Pos, float Speed);

    vq::LineRenderer* LineRenderer_Component = nullptr;
    bool LineRenderer_Move_Check = false;
    std::array<vq::Vec3, 2> LineRenderer_Pos{};
    float LineRenderer_Move_Speed = 0;
};
