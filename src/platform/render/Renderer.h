#pragma once
// The forward renderer. Once a frame the scene hands it, for each camera in depth order, the mesh
// instances, lights, environment, lines and particles, then the user interface:
//
//   renderer.BeginFrame();
//   renderer.SetEnvironment(env); renderer.SubmitLight(lamp);
//   renderer.SubmitMesh(mesh, material, world, layer); renderer.SubmitLine(...); ...
//   renderer.RenderCamera(mainCamera); renderer.RenderCamera(weaponCamera);
//   renderer.DrawUiRect(...); renderer.DrawUiImage(...); renderer.DrawUiText(...);
//   renderer.EndFrame();
//
// Submissions last until the next BeginFrame, so each camera draws those on its culling layers.
// A headless renderer keeps the same state and answers the same queries but draws nothing.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/Camera.h"
#include "platform/render/DecalSet.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Image.h"
#include "platform/render/Lighting.h"
#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/UiDrawList.h"

namespace vq {

class Window;

/// Counts for the frame in progress (or the last one, after EndFrame).
struct FrameStats {
    int cameras = 0;
    int meshes = 0;          // instances submitted
    int meshesDrawn = 0;     // instances inside some camera's view and layers
    int lines = 0;
    int particles = 0;       // live particles submitted
    int decals = 0;          // drawn by some camera
    int uiElements = 0;
    int drawCalls = 0;       // 0 when headless
    std::size_t textureBytes = 0;  // every texture held, with its mipmaps
    float resolutionScale = 1;     // of the 3D picture against the screen
};

class Renderer {
public:
    /// Draws into the window's context; nothing, with the reason logged and in `error`, when the
    /// context cannot run our shaders.
    static std::unique_ptr<Renderer> Create(Window& window, std::string& error);
    /// Draws nothing; `width` x `height` is the screen the cameras and the UI measure against.
    static std::unique_ptr<Renderer> CreateHeadless(int width = 1280, int height = 720);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool IsHeadless() const;
    /// The screen in pixels: the window's drawable size, or the headless size.
    Vec2 ScreenSize() const;
    void SetHeadlessScreenSize(int width, int height);

    MeshLibrary& Meshes();
    FontLibrary& Fonts();

    /// Takes a picture as a texture (headless: only remembers its size).
    TextureHandle CreateTexture(const Image& image, TextureUse use = TextureUse::Interface);
    /// Takes an atlas's picture as a texture and tells the atlas which one it is.
    void UploadAtlas(SpriteAtlas& atlas);
    Vec2 TextureSize(TextureHandle texture) const;

    /// Geometry that never moves (map walls, floors, props): merged into one buffer per material
    /// and layer and drawn with one call each until ClearStatic.
    void AddStatic(MeshHandle mesh, const Material& material, const Mat4& world, int layer = 0);
    void ClearStatic();

    void BeginFrame();
    void SetEnvironment(const Environment& environment);
    const Environment& GetEnvironment() const;
    /// Any number; the kMaxPointLights nearest a camera light its view.
    void SubmitLight(const PointLight& light);
    void SubmitMesh(MeshHandle mesh, const Material& material, const Mat4& world, int layer = 0);
    /// A skinned mesh posed by its joints' matrices (world from the mesh at rest, at most
    /// kMaxJoints), culled by the box the pose fills.
    void SubmitSkinned(MeshHandle mesh, const Material& material, const Mat4* joints, int jointCount, Vec3 boundsLow,
                       Vec3 boundsHigh, int layer = 0);
    /// A soft dark disc on the ground under a moving thing.
    void SubmitBlobShadow(Vec3 groundPoint, float radius, float darkness = 0.5f, int layer = 0);
    /// A camera-facing strip `width` wide from one point to another (a tracer).
    void SubmitLine(Vec3 from, Vec3 to, float width, Color color, int layer = 0);
    /// The system must live until EndFrame; `world` places a system that moves with its emitter.
    void SubmitParticles(const ParticleSystem& system, int layer = 0, const Mat4& world = Mat4::Identity());
    /// Marks on the scenery; they last across frames and age by DecalSet::Update.
    DecalSet& Decals();
    /// Draws what was submitted on the camera's layers into its viewport, after clearing as it says.
    void RenderCamera(const Camera& camera);

    // User interface, in pixels from the bottom left, drawn over all cameras in call order.
    void DrawUiRect(Rect rect, Color color, float cornerRadius = 0);
    void DrawUiImage(Rect rect, const Sprite& sprite, const UiImageStyle& style = {}, UiTurn turn = {});
    void DrawUiText(std::string_view utf8, Rect box, const TextStyle& style);

    /// The frame so far with the UI drawn over it (rows from the top); nothing when headless.
    std::optional<Image> ReadFrame();
    /// Writes ReadFrame() as a PNG; false, with the reason logged, when headless or on failure.
    bool Screenshot(const std::string& path);
    /// Draws the UI and shows the frame.
    void EndFrame();

    const FrameStats& Stats() const;

    /// The 3D picture's size against the window's, 0.6 to 1, while the interface stays sharp at
    /// full size: fixed at `scale`, or with 0 chosen frame by frame, lower while drawing takes
    /// longer than its share of a 60 Hz frame and higher again when it has time to spare.
    void SetResolutionScale(float scale);
    float ResolutionScale() const;
    static constexpr float kMinResolutionScale = 0.6f;
    /// The chosen scale after frames that took `drawMs` on average to draw at `scale`: too slow
    /// (over 11 ms, two thirds of a 60 Hz frame), at once the scale whose pixels fit, as drawing
    /// goes with their number; with time to spare (under 6 ms), a tenth higher.
    static float SteeredScale(float scale, double drawMs);
    /// How much of a surface picture's detail its texture keeps, for pictures made from now on:
    /// 1 all, below 1 half its width and height (from its second mipmap level: a quarter of the
    /// memory), 0 chosen by the rasteriser: half when the CPU draws the pixels, as its 3D
    /// picture is scaled down and the first level would be minified anyway. Lightmaps, effect
    /// sheets, interface art and pictures of 64 pixels or less stay whole.
    void SetTextureDetail(float detail);
    float TextureDetail() const;
    /// The mipmap levels a picture skips under that rule.
    static int SkippedLevels(TextureUse use, float detail, bool software, int width, int height);
    /// The 3D picture's colours times `brightness` (0.5 to 1.5), the interface's left as drawn.
    void SetBrightness(float brightness);
    float Brightness() const;
    static constexpr float kMinBrightness = 0.5f, kMaxBrightness = 1.5f;

    /// Real-time shadows of moving things from the key light (a shadow map drawn before the first
    /// camera), or none: blob shadows are theirs then.
    void SetShadowMap(bool on);
    /// Whether moving things get the shadow map's shadows this frame: asked for, with a window,
    /// and the context able to make one.
    bool ShadowMapOn() const;
    /// Whether the pixels are drawn by the CPU (Mesa's llvmpipe and its kind): a weak machine's
    /// drawing, where the costly extras stay off unless asked for.
    bool SoftwareRendered() const;

    static constexpr int kMaxPointLights = 4;
    static constexpr int kMaxJoints = 64;

private:
    struct Impl;
    explicit Renderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace vq
