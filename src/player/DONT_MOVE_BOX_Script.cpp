/*
 * After the frame's updates, casts a ray down from a fixed height at the target's x and z and
 * lowers the target to the surface found plus the correction given to Dont_Move_Box_Init.
 */
#include "player/DONT_MOVE_BOX_Script.h"

#include "platform/components/Physics.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Layers.h"

VQ_REGISTER_COMPONENT(DONT_MOVE_BOX_Script);

namespace {
constexpr float Probe_Height = 3.0f;
}

// The mask lists the layers to ignore, and the inversion lets the ray hit the others.
void DONT_MOVE_BOX_Script::Awake() { Target_Layer = ~vq::layers::GetMask({"Friend", "PostProcessing", "Zombie"}); }

void DONT_MOVE_BOX_Script::Dont_Move_Box_Init(vq::Transform* _Target_Transform, float _Target_Correct_Ypos) {
    Target_Transform = _Target_Transform ? vq::Ref<vq::GameObject>(&_Target_Transform->gameObject()) : vq::Ref<vq::GameObject>();
    Target_Correct_Ypos = _Target_Correct_Ypos;
}

void DONT_MOVE_BOX_Script::LateUpdate() {
    vq::GameObject* target = Target_Transform.Get();
    if (!target) return;
    vq::Transform& body_node = target->transform();
    vq::Vec3 body = body_node.position();
    transform().SetPosition({body.x, Probe_Height, body.z});
    // When nothing is hit, the previous limit stays in force.
    if (auto hit = vq::Physics::Raycast(transform().position(), {0, -1, 0}, vq::kInfiniteDistance, Target_Layer))
        Target_Limit_Ypos = hit->point.y + Target_Correct_Ypos;
    // Only ever lowers the body; one below the limit is left alone.
    if (body.y >= Target_Limit_Ypos) body_node.SetPosition({body.x, Target_Limit_Ypos, body.z});
}
