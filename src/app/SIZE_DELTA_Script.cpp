#include "app/SIZE_DELTA_Script.h"

#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/ui/UiRect.h"

VQ_REGISTER_COMPONENT(SIZE_DELTA_Script);

// Done before the first frame rather than while the tree is being built, which the move would disturb.
void SIZE_DELTA_Script::Start() {
    vq::UiRect* rect = gameObject().GetComponent<vq::UiRect>();
    vq::Vec2 size = rect ? rect->sizeDelta() : vq::Vec2{};
    vq::GameObject* canvas = vq::World::Main().Find("Canvas");
    if (!canvas) {
        vq::log::Warning("SIZE_DELTA_Script: no \"Canvas\" for " + gameObject().name());
        return;
    }
    transform().SetParent(&canvas->transform(), false);
    transform().SetLocalPosition(vq::Vec3{0, 0, 0});
    transform().SetLocalScale(vq::Vec3{1, 1, 1});
    if (rect) rect->SetSizeDelta(size);
}
