#pragma once
// Footsteps of whoever walks (the player, a zombie): a step on the open map's ground every
// stride walked, through the object's own sound source; a crawler drags itself instead, a
// brute stomps.
//   {"type": "STEP_SOUND_Script", "Gait": "walk" | "drag" | "stomp", "Stride": 1.4}
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace vq {
class AudioSourceComponent;
}

class STEP_SOUND_Script : public vq::Component {
public:
    enum class GAIT { WALK, DRAG, STOMP };

    void Load(const vq::Json& fields, const vq::LoadContext& context) override;
    void Start() override;
    void Update() override;

    /// The sound number of one step of this gait on the open map's ground.
    int Step_Sound() const;

    GAIT Gait = GAIT::WALK;
    float Stride = 1.4f;

private:
    vq::AudioSourceComponent* Audio_Source = nullptr;
    vq::Vec3 Last_Position;
    float Walked = 0;
};
