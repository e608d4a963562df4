#include "platform/components/RenderSystem.h"

#include <algorithm>

#include "platform/components/CameraComponent.h"
#include "platform/components/LightComponent.h"
#include "platform/components/LineRenderer.h"
#include "platform/components/MeshRenderer.h"
#include "platform/components/Model.h"
#include "platform/components/ModelLibrary.h"
#include "platform/components/SkinnedMeshRenderer.h"
#include "platform/components/ParticleEmitter.h"
#include "platform/core/Screen.h"
#include "platform/core/Settings.h"
#include "platform/resources/ModelAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadContext.h"
#include "platform/window/Window.h"

namespace vq {

RenderSystem& RenderSystem::Instance() {
    static RenderSystem system;
    return system;
}

bool RenderSystem::Init(Window* window, int width, int height, std::string& error) {
    window_ = window;
    ModelLibrary::Clear();
    ModelAssets::DecodePicturesAhead(window != nullptr);  // a scene's reader decodes what will be drawn
    renderer_ = window ? Renderer::Create(*window, error) : Renderer::CreateHeadless(width, height);
    // "render.scale" fixes the 3D resolution (0.6 to 1); without it the frame time chooses.
    // "display.brightness" scales the 3D picture's colours (0.5 to 1.5).
    // "render.texture_detail": 1 full, 0.5 half-size surface pictures, 0 (unset) half when the
    // CPU draws the pixels.
    // "render.shadow_map": moving things cast real-time shadows from the key light, else blobs.
    // Unset, the map is drawn on a graphics card; drawn by the CPU it costs a fifth of the frame
    // rate on two cores (bench/README.md), so blobs stay there.
    if (renderer_) {
        renderer_->SetResolutionScale(settings::GetFloat("render.scale", 0));
        renderer_->SetBrightness(settings::GetFloat("display.brightness", 1));
        renderer_->SetTextureDetail(settings::GetFloat("render.texture_detail", 0));
        renderer_->SetShadowMap(settings::GetBool("render.shadow_map", !renderer_->SoftwareRendered()));
    }
    return renderer_ != nullptr;
}

Renderer& RenderSystem::renderer() {
    // Tests and tools that never called Init get a headless renderer.
    if (!renderer_) renderer_ = Renderer::CreateHeadless(Screen::width(), Screen::height());
    return *renderer_;
}

void RenderSystem::SetupScene(const Json& settings) {
    const Json& e = settings["environment"];
    Environment env;
    env.skyColor = LoadContext::ReadColor(e["sky"], env.skyColor);
    env.ambientSky = LoadContext::ReadColor(e["ambientSky"], env.ambientSky);
    env.ambientGround = LoadContext::ReadColor(e["ambientGround"], env.ambientGround);
    if (const Json* fog = e.Find("fog")) {
        env.fog.enabled = true;
        env.fog.color = LoadContext::ReadColor((*fog)["color"], env.fog.color);
        env.fog.start = fog->Get("start", env.fog.start);
        env.fog.end = fog->Get("end", env.fog.end);
    }
    renderer().SetEnvironment(env);
    renderer().Decals().Clear();  // marks belong to the scene they were left in
    staticsDirty_ = true;
}

void RenderSystem::BatchStatics() {
    Renderer& r = renderer();
    r.ClearStatic();
    for (MeshRenderer* m : meshes)
        if (m->isStatic()) r.AddStatic(m->mesh(), m->material(), m->transform().localToWorldMatrix(), m->gameObject().layer());
    staticsDirty_ = false;
}

// Effects age before the frame's updates, so what is emitted or stamped in a frame is drawn in
// it however long the frame took (a muzzle flash lives shorter than a slow frame).
void RenderSystem::BeginFrame(float dt) {
    for (ParticleEmitter* e : emitters) e->system_.Update(dt);
    renderer().Decals().Update(dt);
}

void RenderSystem::Render() {
    if (!window_ || !renderer_) return;
    Renderer& r = *renderer_;
    if (staticsDirty_) BatchStatics();
    Environment env = r.GetEnvironment();
    r.BeginFrame();
    for (LightComponent* l : lights) {
        if (l->directional()) {
            env.sun.direction = l->transform().forward();
            env.sun.color = l->color;
            env.sun.intensity = l->intensity;
        } else {
            r.SubmitLight({l->transform().position(), l->color, l->range, l->intensity, l->baked});
        }
    }
    r.SetEnvironment(env);
    for (MeshRenderer* m : meshes)
        if (!m->isStatic()) r.SubmitMesh(m->mesh(), m->material(), m->transform().localToWorldMatrix(), m->gameObject().layer());
    for (SkinnedMeshRenderer* s : skinned) s->Submit(r);
    if (!r.ShadowMapOn())
        for (Model* m : shadowCasters)
            r.SubmitBlobShadow(m->shadowPoint(), m->shadowRadius(), 0.55f, m->gameObject().layer());
    for (LineRenderer* l : lines) r.SubmitLine(l->from, l->to, l->width, l->color, l->gameObject().layer());
    for (ParticleEmitter* e : emitters)
        if (e->IsAlive()) r.SubmitParticles(e->system_, e->gameObject().layer(), e->SpaceToWorld());

    std::vector<CameraComponent*> order = cameras;
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->settings().depth < b->settings().depth; });
    for (CameraComponent* c : order) r.RenderCamera(c->camera());
    if (uiPainter_) uiPainter_(r);
    if (!screenshot_.empty()) {
        r.Screenshot(screenshot_);
        screenshot_.clear();
    }
    r.EndFrame();
}

void RenderSystem::Shutdown() {
    meshes.clear();
    skinned.clear();
    shadowCasters.clear();
    ModelLibrary::Clear();
    renderer_.reset();
    window_ = nullptr;
}

}  // namespace vq
