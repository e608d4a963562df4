/*
 * Reads a light's settings from the scene and keeps the component in the render system's light
 * list while it is enabled.
 */
#include "platform/components/LightComponent.h"

#include "platform/components/RenderSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/LoadContext.h"

namespace vq {

static const bool kRegistered = ComponentRegistry::Register("Light", [] { return std::make_unique<LightComponent>(); });

void LightComponent::Load(const Json& f, const LoadContext& context) {
    Component::Load(f, context);
    // Every kind but the exact word "directional" gives a point light, so a misspelt kind raises
    // no error.
    directional_ = f.Get("kind", "point") == std::string("directional");
    color = LoadContext::ReadColor(f["color"], color);
    intensity = f.Get("intensity", intensity);
    range = f.Get("range", range);
    baked = f.Get("baked", baked);
}

void LightComponent::OnEnable() { RenderSystem::Instance().Add(RenderSystem::Instance().lights, this); }
void LightComponent::OnDisable() { RenderSystem::Instance().Remove(RenderSystem::Instance().lights, this); }

}  // namespace vq
