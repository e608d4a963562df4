#pragma once
// The OpenGL 3.3 side of the renderer; only Renderer uses it. Needs a current context.
#include <memory>
#include <optional>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/Image.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/UiDrawList.h"

namespace vq {

struct FrameStats;

class GlBackend {
public:
    /// Compiles the shaders and makes the buffers; nothing, with the reason in `error`, on failure.
    static std::unique_ptr<GlBackend> Create(std::string& error);
    ~GlBackend();

    /// Makes the picture a texture whose first level is the picture halved `skipLevels` times
    /// (mipmapped uses); returns the bytes it holds.
    std::size_t SetTexture(TextureHandle handle, const Image& image, TextureUse use, int skipLevels = 0);
    /// Sends the meshes added since the last call; once sent their vertices are not read again.
    void UploadMeshes(const MeshLibrary& meshes);
    /// A sent mesh read back from its buffers (flags and bounds from `held`, the library's
    /// entry), for static geometry; flat meshes come back as their triangles' vertices in order.
    /// Nothing when it was not sent or cannot be read.
    std::optional<MeshData> ReadMesh(MeshHandle handle, const MeshData& held);
    /// The glyph atlas is a coverage texture; only changed rows are sent.
    void UpdateGlyphTexture(TextureHandle handle, GlyphAtlas& atlas);
    void RenderCamera(const Camera& camera, Vec2 screen, const RenderFrame& frame, const MeshLibrary& meshes,
                      FrameStats& stats);
    /// Draws the key light's shadow map of the frame's moving things on the camera's layers,
    /// around its view; lit surfaces take it until BeginFrame. Nothing when the context cannot.
    void RenderShadows(const Camera& camera, const RenderFrame& frame, const MeshLibrary& meshes, FrameStats& stats);
    /// False once the shadow map has failed to be made (logged): blob shadows stay.
    bool CanShadow() const;
    /// Whether a software rasteriser (llvmpipe, SwiftShader) draws the pixels.
    bool Software() const;
    void BeginFrame();
    /// Cameras draw into a picture of `scene` pixels (smaller than the screen) until EndScene
    /// stretches it over the screen; at the screen's own size they draw on it directly.
    void BeginScene(Vec2 scene, Vec2 screen);
    void EndScene();
    /// Multiplies every pixel drawn so far by `factor` (0.5 darkens by half, 1.5 brightens).
    void ScaleColors(float factor, Vec2 screen);
    void DrawUi(const UiDrawList& ui, Vec2 screen, FrameStats& stats);
    std::optional<Image> ReadPixels(int width, int height);

private:
    struct Impl;
    explicit GlBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace vq
