#include "platform/components/CameraComponent.h"

#include "platform/components/RenderSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Layers.h"
#include "platform/scene/LoadContext.h"

namespace vq {

static const bool kRegistered = ComponentRegistry::Register("Camera", [] { return std::make_unique<CameraComponent>(); });

CameraComponent* CameraComponent::main() {
    CameraComponent* first = nullptr;
    for (CameraComponent* c : RenderSystem::Instance().cameras) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject().CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

void CameraComponent::Load(const Json& f, const LoadContext& context) {
    Component::Load(f, context);
    camera_.fieldOfView = f.Get("fieldOfView", camera_.fieldOfView);
    camera_.nearClip = f.Get("near", camera_.nearClip);
    camera_.farClip = f.Get("far", camera_.farClip);
    camera_.depth = f.Get("depth", camera_.depth);
    std::string clear = f.Get("clearFlags", "sky");
    camera_.clearFlags = clear == "color" ? ClearFlags::SolidColor
                       : clear == "depth" ? ClearFlags::DepthOnly
                       : clear == "nothing" ? ClearFlags::Nothing : ClearFlags::Sky;
    camera_.backgroundColor = LoadContext::ReadColor(f["backgroundColor"], camera_.backgroundColor);
    if (const Json* v = f.Find("viewport"); v && v->Size() == 4)
        camera_.viewport = {(*v)[0].AsFloat(), (*v)[1].AsFloat(), (*v)[2].AsFloat(), (*v)[3].AsFloat()};
    if (const Json* mask = f.Find("cullingMask"); mask && mask->IsArray()) {
        camera_.cullingMask = 0;
        for (const Json& name : mask->AsArray())
            if (int layer = layers::NameToLayer(name.AsString()); layer >= 0) camera_.cullingMask |= 1u << layer;
    }
}

void CameraComponent::OnEnable() { RenderSystem::Instance().Add(RenderSystem::Instance().cameras, this); }
void CameraComponent::OnDisable() { RenderSystem::Instance().Remove(RenderSystem::Instance().cameras, this); }

Camera CameraComponent::camera() const {
    Camera c = camera_;
    c.position = transform().position();
    c.rotation = transform().rotation();
    return c;
}

Vec3 CameraComponent::WorldToScreenPoint(Vec3 world) const {
    return camera().WorldToScreenPoint(world, RenderSystem::Instance().renderer().ScreenSize());
}

Ray CameraComponent::ScreenPointToRay(Vec2 screen) const {
    return camera().ScreenPointToRay(screen, RenderSystem::Instance().renderer().ScreenSize());
}

}  // namespace vq
