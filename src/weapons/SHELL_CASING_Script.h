#pragma once
// A spent case thrown from the weapon's ejection port on a shot: it flies out to the right and
// up in the weapon's own space (drawn by the weapon camera), turns over as it falls, and removes
// itself after a moment.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class SHELL_CASING_Script : public vq::Component {
public:
    static constexpr float Life_Seconds = 0.6f;
    static constexpr float Gravity = 9.0f;

    void Start() override;
    void Update() override;

    /// Metres a second, in the parent's space: out of the port to the right, up and a little back.
    vq::Vec3 Velocity{0.9f, 1.2f, -0.2f};
    /// Degrees a second it turns over.
    vq::Vec3 Spin{0, 480, 900};
};
