#pragma once
// Draws the scene once per frame: every camera in depth order with the meshes, lights, lines,
// particles and decals of the active objects, then the user interface. A new scene clears the
// decals. Headless it keeps the renderer's
// state (meshes, cameras for projection) but submits nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"

namespace vq {

class CameraComponent;
class LightComponent;
class LineRenderer;
class MeshRenderer;
class Model;
class SkinnedMeshRenderer;
class ParticleEmitter;
class Json;
class Window;

class RenderSystem : public EngineSystem {
public:
    static RenderSystem& Instance();

    /// Draws into `window`, or nothing when it is null (headless). The setting "render.scale"
    /// fixes the 3D resolution against the window's; without it the frame time steers it.
    /// "render.shadow_map" turns the key light's shadow map on or off (unset: on unless the
    /// pixels are drawn by the CPU).
    bool Init(Window* window, int width, int height, std::string& error);
    Renderer& renderer();
    bool headless() const { return !window_; }

    /// Scene settings "environment": {"sky", "ambientSky", "ambientGround", "fog": {...}}.
    void SetupScene(const Json& settings);
    /// Drawn after the cameras, in pixels: the user interface paints itself here.
    void SetUiPainter(std::function<void(Renderer&)> painter) { uiPainter_ = std::move(painter); }
    /// Writes the next drawn frame to a PNG.
    void ScreenshotNextFrame(std::string path) { screenshot_ = std::move(path); }

    void BeginFrame(float dt) override;
    void Render() override;
    void Shutdown() override;

    template <typename T>
    void Add(std::vector<T*>& list, T* item) { list.push_back(item); }
    template <typename T>
    void Remove(std::vector<T*>& list, T* item) { std::erase(list, item); }
    std::vector<MeshRenderer*> meshes;
    std::vector<SkinnedMeshRenderer*> skinned;
    std::vector<Model*> shadowCasters;
    std::vector<CameraComponent*> cameras;
    std::vector<LightComponent*> lights;
    std::vector<LineRenderer*> lines;
    std::vector<ParticleEmitter*> emitters;

private:
    RenderSystem() = default;
    void BatchStatics();
    Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::function<void(Renderer&)> uiPainter_;
    std::string screenshot_;
    bool staticsDirty_ = true;
};

}  // namespace vq
