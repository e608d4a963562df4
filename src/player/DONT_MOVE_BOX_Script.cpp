#include "player/DONT_MOVE_BOX_Script.h"

#include "platform/components/Physics.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Layers.h"

VQ_REGISTER_COMPONENT(DONT_MOVE_BOX_Script);

namespace {
constexpr float Probe_Height = 3.0f;
}

void DONT_MOVE_BOX_Script::Awake() { Target_Layer = ~vq::layers::GetMask({"Friend", "PostProcessing", "Zombie"}); }

void DONT_MOVE_BOX_Script::Dont_Move_Box_Init(vq::Transform* _Target_Transform, float _Target_Correct_Ypos) {
    Target_Transform = _Target_Transform;
    Target_Correct_Ypos = _Target_Correct_Ypos;
}

void DONT_MOVE_BOX_Script::LateUpdate() {
    if (!Target_Transform) return;
    vq::Vec3 body = Target_Transform->position();
    transform().SetPosition({body.x, Probe_Height, body.z});
    if (auto hit = vq::Physics::Raycast(transform().position(), {0, -1, 0}, vq::kInfiniteDistance, Target_Layer))
        Target_Limit_Ypos = hit->point.y + Target_Correct_Ypos;
    if (body.y >= Target_Limit_Ypos) Target_Transform->SetPosition({body.x, Target_Limit_Ypos, body.z});
}
