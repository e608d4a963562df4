/*
 * Reads a line's width, colour and two end points, and keeps the component in the render system's
 * line list while it is enabled.
 */
#include "platform/components/LineRenderer.h"

#include "platform/components/RenderSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/LoadContext.h"

namespace vq {

VQ_REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Load(const Json& f, const LoadContext& context) {
    Component::Load(f, context);
    width = f.Get("width", width);
    color = LoadContext::ReadColor(f["color"], color);
    // The points are stored as written, without applying the object's transform.
    from = LoadContext::ReadVec3(f["points"][0], from);
    to = LoadContext::ReadVec3(f["points"][1], to);
}

void LineRenderer::OnEnable() { RenderSystem::Instance().Add(RenderSystem::Instance().lines, this); }
void LineRenderer::OnDisable() { RenderSystem::Instance().Remove(RenderSystem::Instance().lines, this); }

}  // namespace vq
