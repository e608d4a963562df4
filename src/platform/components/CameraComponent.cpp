/*
 * Puts a camera on a scene object and answers which camera is the main one and whether any camera
 * sees a sphere. Enabled components are listed with the RenderSystem, and main and AnySees search
 * that list. The authored settings live in camera_, while the position and rotation are taken from
 * the transform each time camera() is called, so a copy kept across frames goes stale.
 */
#include "platform/components/CameraComponent.h"

#include <cmath>

#include "platform/animation/AnimationSystem.h"
#include "platform/components/RenderSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Layers.h"
#include "platform/scene/LoadContext.h"

namespace vq {

static const bool kRegistered = ComponentRegistry::Register("Camera", [] { return std::make_unique<CameraComponent>(); });
// Animators that pose only what is seen ask the cameras.
static const bool kVisibilityTold = (AnimationSystem::Instance().SetVisibilityTest(&CameraComponent::AnySees), true);

namespace {
// Inside or touching the view volume: the sphere is behind none of the six planes of the
// view-projection (each one row plus or minus the last).
bool SphereInView(const Mat4& m, Vec3 c, float radius) {
    for (int row = 0; row < 3; ++row)
        for (float sign : {1.0f, -1.0f}) {
            // Row 3 plus or minus a row gives one plane of the view volume: (a, b, e) is its
            // normal, pointing inwards, and d its offset.
            const float a = m(3, 0) + sign * m(row, 0), b = m(3, 1) + sign * m(row, 1), d = m(3, 3) + sign * m(row, 3);
            const float e = m(3, 2) + sign * m(row, 2);
            const float length = std::sqrt(a * a + b * b + e * e);
            // Dividing by the length turns the value into a distance in world units. With radius
            // 2, a centre 1 behind the plane still touches and one 3 behind is out. A sphere near
            // a corner can pass though it lies just outside, which errs towards seen.
            if (length > 0 && (a * c.x + b * c.y + e * c.z + d) / length < -radius) return false;
        }
    return true;
}
}  // namespace

bool CameraComponent::AnySees(Vec3 center, float radius, int layer) {
    bool anyCamera = false;
    const Vec2 screen = RenderSystem::Instance().renderer().ScreenSize();
    for (CameraComponent* c : RenderSystem::Instance().cameras) {
        if (!c->isActiveAndEnabled()) continue;
        anyCamera = true;
        const Camera camera = c->camera();
        if (camera.SeesLayer(layer) && SphereInView(camera.ViewProjection(screen), center, radius)) return true;
    }
    // With no active camera everything counts as seen, so animators that ask here are not held
    // still for want of one.
    return !anyCamera;
}

// The first active camera tagged MainCamera, else the first active one in the list; null when none
// is active, so callers must check.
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
    // Any other word, a misspelt one included, falls through to the sky.
    std::string clear = f.Get("clearFlags", "sky");
    camera_.clearFlags = clear == "color" ? ClearFlags::SolidColor
                       : clear == "depth" ? ClearFlags::DepthOnly
                       : clear == "nothing" ? ClearFlags::Nothing : ClearFlags::Sky;
    camera_.backgroundColor = LoadContext::ReadColor(f["backgroundColor"], camera_.backgroundColor);
    if (const Json* v = f.Find("viewport"); v && v->Size() == 4)
        camera_.viewport = {(*v)[0].AsFloat(), (*v)[1].AsFloat(), (*v)[2].AsFloat(), (*v)[3].AsFloat()};
    if (const Json* mask = f.Find("cullingMask"); mask && mask->IsArray()) {
        // A list given replaces the default mask: layers 0 and 3 make 1 | 8 = 9. Unknown names are
        // skipped, and an empty list leaves a camera that sees no layer.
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
