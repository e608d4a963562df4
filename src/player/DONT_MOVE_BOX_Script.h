#pragma once
// Keeps the player's body from standing higher than a fixed height above the surface below it;
// zombies and friendly objects do not count as surface.
#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace vq {
class GameObject;
class Transform;
}  // namespace vq

class DONT_MOVE_BOX_Script : public vq::Component {
public:
    void Awake() override;
    void LateUpdate() override;

    void Dont_Move_Box_Init(vq::Transform* _Target_Transform, float _Target_Correct_Ypos);
    float Limit_Height() const { return Target_Limit_Ypos; }

private:
    std::uint32_t Target_Layer = 0xffffffffu;
    vq::Ref<vq::GameObject> Target_Transform;
    float Target_Limit_Ypos = 0;
    float Target_Correct_Ypos = 0;
};
