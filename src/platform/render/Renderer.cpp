/*
 * Collects what the scene submits into one frame record, keeps counts, and hands the record to the
 * GL backend for each camera. BeginFrame empties the per-frame lists, while static batches, decals
 * and the environment carry over. The first RenderCamera uploads meshes, draws the shadow map if
 * it is on and opens the scaled scene, which later cameras share. Reading or ending the frame
 * closes that scene and draws the interface over it once. Without a backend the record and most
 * counts are still kept, and the screen size comes from a stored value.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/GlBackend.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/RenderFrame.h"
#include "platform/window/Window.h"

namespace vq {

struct Renderer::Impl {
    Window* window = nullptr;
    std::unique_ptr<GlBackend> gl;
    Vec2 headlessSize;
    MeshLibrary meshes;
    FontLibrary& fonts = FontLibrary::Shared();
    // Members are built in declaration order: this needs fonts above it, and ui, textureSizes and
    // textureBytes below need it.
    GlyphAtlas glyphs{fonts};
    TextureHandle glyphTexture{1};
    UiDrawList ui{fonts, glyphs, glyphTexture};
    // Slot 0 stands for no texture and slot 1 is the glyph atlas, so the first texture added gets
    // id 2.
    std::vector<Vec2> textureSizes{Vec2{}, Vec2{float(glyphs.Size()), float(glyphs.Size())}};  // by handle id
    std::size_t textureBytes = static_cast<std::size_t>(glyphs.Size()) * glyphs.Size();

    TextureHandle AddTexture(const Image& image, TextureUse use) {
        // The id is the slot the next line fills, so it must be taken before the push. The size
        // kept there is the full picture's, even when levels are skipped.
        TextureHandle handle{static_cast<std::uint32_t>(textureSizes.size())};
        textureSizes.push_back({float(image.width), float(image.height)});
        const int skip = SkippedLevels(use, textureDetail, gl && gl->Software(), image.width, image.height);
        if (gl) {
            textureBytes += gl->SetTexture(handle, image, use, skip);
        } else {
            // Mipmaps add a third.
            const std::size_t bytes = (static_cast<std::size_t>(image.width) * image.height * 4) >> (2 * skip);
            // A 1024 x 1024 surface with one level skipped counts 4,194,304 >> 2 = 1,048,576
            // bytes, plus 349,525 for its mipmaps.
            textureBytes += use != TextureUse::Interface ? bytes + bytes / 3 : bytes;
        }
        return handle;
    }
    float textureDetail = 0;  // 0: chosen by the rasteriser
    RenderFrame frame;
    FrameStats stats;
    bool uiDrawn = false;
    bool sceneBegun = false;

    // The 3D resolution: fixed, or steered by how long the frames take to draw.
    bool shadowMap = false;
    float fixedScale = 0;  // 0: chosen by the frame time
    float scale = 1;
    std::chrono::steady_clock::time_point frameStart;
    double drawMs = 0;  // a running average
    int framesSinceChange = 0;

    // A 1280 x 720 screen at scale 0.6 gives 768 x 432; neither side falls below one pixel.
    Vec2 SceneSize() const {
        Vec2 screen = ScreenSize();
        return {std::max(1.0f, std::round(screen.x * scale)), std::max(1.0f, std::round(screen.y * scale))};
    }
    float brightness = 1;

    // Runs before the interface is drawn, so the brightness touches the 3D picture only. When no
    // camera opened a scene there is nothing to close or scale.
    void EndScene() {
        if (sceneBegun && gl) {
            gl->EndScene();
            if (brightness != 1) gl->ScaleColors(brightness, ScreenSize());
        }
        sceneBegun = false;
    }
    /// Steered by the drawing time averaged over half a second at least since the last change.
    void SteerScale() {
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameStart).count();
        // Zero means no sample yet, so the first one is taken whole. After that each frame weighs
        // a tenth: an average of 10 ms and a frame of 20 ms give 11.
        drawMs = drawMs == 0 ? ms : drawMs * 0.9 + ms * 0.1;
        // A fixed scale returns before the count goes up. Once 30 frames have passed without a
        // change, every further frame is checked until the scale moves.
        if (fixedScale > 0 || ++framesSinceChange < 30) return;
        float next = SteeredScale(scale, drawMs);
        if (next != scale) {
            scale = next;
            // Count and average start afresh, or times measured at the old resolution would drive
            // the next step.
            framesSinceChange = 0;
            drawMs = 0;
        }
    }

    // Both ReadFrame and EndFrame come here, and the flag lets only the first of them draw.
    // Interface elements queued after a ReadFrame therefore miss that frame.
    void DrawUiOnce() {
        if (uiDrawn || !gl) return;
        EndScene();
        uiDrawn = true;
        gl->UpdateGlyphTexture(glyphTexture, glyphs);
        gl->DrawUi(ui, ScreenSize(), stats);
    }
    Vec2 ScreenSize() const {
        return window ? Vec2{float(window->Width()), float(window->Height())} : headlessSize;
    }
};

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::Create(Window& window, std::string& error) {
    auto impl = std::make_unique<Impl>();
    // Held by address and not owned: the window must outlive the renderer, which asks it for its
    // size and swaps its buffers.
    impl->window = &window;
    impl->gl = GlBackend::Create(error);
    if (!impl->gl) {
        error = "the renderer cannot start: " + error + "; run with --headless to play without a window";
        log::Error(error);
        return nullptr;
    }
    impl->gl->UpdateGlyphTexture(impl->glyphTexture, impl->glyphs);
    return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

std::unique_ptr<Renderer> Renderer::CreateHeadless(int width, int height) {
    auto impl = std::make_unique<Impl>();
    impl->headlessSize = {float(std::max(1, width)), float(std::max(1, height))};
    return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

bool Renderer::IsHeadless() const { return !impl_->gl; }
Vec2 Renderer::ScreenSize() const { return impl_->ScreenSize(); }

void Renderer::SetHeadlessScreenSize(int width, int height) {
    if (IsHeadless()) impl_->headlessSize = {float(std::max(1, width)), float(std::max(1, height))};
}

MeshLibrary& Renderer::Meshes() { return impl_->meshes; }
FontLibrary& Renderer::Fonts() { return impl_->fonts; }

TextureHandle Renderer::CreateTexture(const Image& image, TextureUse use) { return impl_->AddTexture(image, use); }

void Renderer::UploadAtlas(SpriteAtlas& atlas) {
    // The picture must be handed over before its pixels are released below.
    atlas.SetTexture(impl_->AddTexture(atlas.Picture(), TextureUse::Interface));
    // The texture has them: the interface's atlases are kept for their sprites only.
    atlas.ReleasePixels();
}

Vec2 Renderer::TextureSize(TextureHandle texture) const {
    // An unknown id gives a zero size, as handle 0 does.
    return texture.id < impl_->textureSizes.size() ? impl_->textureSizes[texture.id] : Vec2{};
}

// Copies the mesh into the batch that matches it, as world-space vertices, three per triangle with
// the indices resolved. Later changes to the placement have no effect on what was added.
void Renderer::AddStatic(MeshHandle mesh, const Material& material, const Mat4& world, int layer) {
    const MeshData* data = impl_->meshes.Find(mesh);
    if (!data) {
        log::Warning("static geometry with an unknown mesh is skipped");
        return;
    }
    // A mesh the renderer holds is read back from its buffers: the library let its copy go.
    std::optional<MeshData> readBack;
    // Headless, the vertices are never released by RenderCamera, so the library's own copy serves.
    if (!impl_->meshes.HasVertices(mesh) && impl_->gl) {
        readBack = impl_->gl->ReadMesh(mesh, *data);
        if (!readBack) {
            log::Warning("static geometry is skipped: its mesh cannot be read back from the renderer");
            return;
        }
        // This points into readBack, which is declared outside the block so that it lasts through
        // the loop below.
        data = &*readBack;
    }
    auto& batches = impl_->frame.staticBatches;
    auto it = std::find_if(batches.begin(), batches.end(), [&](const StaticBatch& b) {
        // Smoothness is part of the match because a batch has a single flag for all its vertices.
        return b.material == material && b.layer == layer && b.smooth == data->smooth;
    });
    if (it == batches.end()) it = batches.insert(batches.end(), StaticBatch{material, layer, data->smooth, {}});
    // Normals turn by the cofactors of the placement, right under any scale.
    Vec3 c0{world(0, 0), world(1, 0), world(2, 0)}, c1{world(0, 1), world(1, 1), world(2, 1)},
        c2{world(0, 2), world(1, 2), world(2, 2)};
    // For a scale of (2, 1, 1) these are (1,0,0), (0,2,0) and (0,0,2), so the normal (1,1,0)
    // becomes (1,2,0) before it is normalised, leaning away from the stretched axis.
    Vec3 n0 = Cross(c1, c2), n1 = Cross(c2, c0), n2 = Cross(c0, c1);
    for (std::uint32_t index : data->indices) {
        MeshVertex v = data->vertices[index];
        v.position = world.MultiplyPoint(v.position);
        v.normal = (n0 * v.normal.x + n1 * v.normal.y + n2 * v.normal.z).Normalized();
        it->vertices.push_back(v);
    }
    ++impl_->frame.staticVersion;
}

void Renderer::ClearStatic() {
    impl_->frame.staticBatches.clear();
    // The version grows here too instead of restarting, so a cleared and refilled set cannot be
    // taken for an earlier one.
    ++impl_->frame.staticVersion;
}

void Renderer::BeginFrame() {
    RenderFrame& f = impl_->frame;
    f.lights.clear();
    f.meshes.clear();
    f.lines.clear();
    f.particles.clear();
    // Joints go together with the meshes, whose firstJoint indexes this list.
    f.joints.clear();
    f.shadows.clear();
    impl_->ui.Clear();
    impl_->uiDrawn = false;
    impl_->stats = {};
    // Memory and scale are not per-frame counts, so they are put back after the reset.
    impl_->stats.textureBytes = impl_->textureBytes;
    impl_->stats.resolutionScale = impl_->scale;
    impl_->sceneBegun = false;
    impl_->frameStart = std::chrono::steady_clock::now();
    // Done while the interface list is empty, before any text of the new frame is queued.
    impl_->glyphs.ResetIfFull();
    if (impl_->gl) impl_->gl->BeginFrame();
}

void Renderer::SetEnvironment(const Environment& environment) { impl_->frame.environment = environment; }
const Environment& Renderer::GetEnvironment() const { return impl_->frame.environment; }
void Renderer::SubmitLight(const PointLight& light) { impl_->frame.lights.push_back(light); }

void Renderer::SubmitMesh(MeshHandle mesh, const Material& material, const Mat4& world, int layer) {
    impl_->frame.meshes.push_back({mesh, material, world, layer});
    ++impl_->stats.meshes;
}

void Renderer::SubmitSkinned(MeshHandle mesh, const Material& material, const Mat4* joints, int jointCount,
                             Vec3 boundsLow, Vec3 boundsHigh, int layer) {
    RenderFrame& f = impl_->frame;
    jointCount = std::clamp(jointCount, 0, kMaxJoints);
    // The offset is the list's size before this mesh's joints are appended: meshes with 20 and 30
    // joints start at 0 and 20. The world matrix is the identity because the joint matrices
    // already lead to world space.
    MeshInstance instance{mesh, material, Mat4::Identity(), layer, static_cast<int>(f.joints.size()), jointCount,
                          boundsLow, boundsHigh};
    f.joints.insert(f.joints.end(), joints, joints + jointCount);
    f.meshes.push_back(instance);
    ++impl_->stats.meshes;
}

void Renderer::SubmitBlobShadow(Vec3 groundPoint, float radius, float darkness, int layer) {
    impl_->frame.shadows.push_back({groundPoint, radius, darkness, layer});
}

void Renderer::SubmitLine(Vec3 from, Vec3 to, float width, Color color, int layer) {
    impl_->frame.lines.push_back({from, to, width, color, layer});
    ++impl_->stats.lines;
}

void Renderer::SubmitParticles(const ParticleSystem& system, int layer, const Mat4& world) {
    impl_->frame.particles.push_back({&system, layer, world});
    // The count is taken now, while the particles themselves are read through the pointer when a
    // camera draws.
    impl_->stats.particles += static_cast<int>(system.AliveCount());
}

DecalSet& Renderer::Decals() { return impl_->frame.decals; }

void Renderer::RenderCamera(const Camera& camera) {
    ++impl_->stats.cameras;
    if (impl_->gl) {
        Vec2 scene = impl_->SceneSize();
        // Only the frame's first camera gets here, so the shadow map is drawn once, from that
        // camera, and before the scene is opened.
        if (!impl_->sceneBegun) {
            // Drawn from the buffers from now on: the library's copy is not needed.
            impl_->gl->UploadMeshes(impl_->meshes);
            impl_->meshes.ReleaseVertices();
            if (ShadowMapOn()) impl_->gl->RenderShadows(camera, impl_->frame, impl_->meshes, impl_->stats);
            impl_->gl->BeginScene(scene, ScreenSize());
            impl_->sceneBegun = true;
        }
        impl_->gl->RenderCamera(camera, scene, impl_->frame, impl_->meshes, impl_->stats);
    } else {
        // Headless counting goes by layer and a known mesh, without a view test; an instance seen
        // by two cameras counts twice.
        for (const MeshInstance& m : impl_->frame.meshes)
            if (camera.SeesLayer(m.layer) && impl_->meshes.Find(m.mesh)) ++impl_->stats.meshesDrawn;
    }
}

void Renderer::DrawUiRect(Rect rect, Color color, float cornerRadius) {
    // Counted even when headless, where nothing is queued.
    ++impl_->stats.uiElements;
    if (impl_->gl) impl_->ui.AddRect(rect, color, cornerRadius);
}

void Renderer::DrawUiImage(Rect rect, const Sprite& sprite, const UiImageStyle& style, UiTurn turn) {
    ++impl_->stats.uiElements;
    if (impl_->gl) impl_->ui.AddImage(rect, sprite, style, turn);
}

void Renderer::DrawUiText(std::string_view utf8, Rect box, const TextStyle& style) {
    ++impl_->stats.uiElements;
    if (impl_->gl) impl_->ui.AddText(utf8, box, style);
}

std::optional<Image> Renderer::ReadFrame() {
    if (!impl_->gl) return std::nullopt;
    impl_->DrawUiOnce();
    Vec2 size = ScreenSize();
    return impl_->gl->ReadPixels(int(size.x), int(size.y));
}

bool Renderer::Screenshot(const std::string& path) {
    if (!impl_->gl) {
        log::Error("screenshot " + path + " not taken: the renderer is headless");
        return false;
    }
    auto image = ReadFrame();
    if (!image) {
        log::Error("screenshot " + path + " not taken: the frame cannot be read back");
        return false;
    }
    if (!image->WritePng(path)) return false;
    log::Info("screenshot written to " + path);
    return true;
}

void Renderer::EndFrame() {
    if (!impl_->gl) return;
    impl_->DrawUiOnce();
    impl_->window->SwapBuffers();
    // Steering comes after the swap, so a new scale first applies to the next frame.
    impl_->SteerScale();
}

float Renderer::SteeredScale(float scale, double drawMs) {
    constexpr double kSlow = 11, kFast = 6;
    if (drawMs > kSlow) {
        // Pixels go with the square of the scale, hence the root: at scale 1 and 22 ms, 0.707 fits
        // and becomes 0.7.
        const float fits = scale * static_cast<float>(std::sqrt(kSlow / drawMs));
        const float tenths = std::floor(fits * 10 + 1e-3f) / 10;
        // Just over the limit the rounding can land on the current scale again, so at least a
        // tenth is taken off: 11.001 ms at scale 1 gives 0.9.
        return std::clamp(std::min(tenths, scale - 0.1f), kMinResolutionScale, 1.0f);
    }
    // Between the two limits the scale holds. The gap prevents bouncing: going from 0.6 to 0.7
    // draws 36 % more pixels, turning 6 ms into about 8.2, still under 11.
    if (drawMs < kFast) return std::min(1.0f, scale + 0.1f);
    return scale;
}

void Renderer::SetResolutionScale(float scale) {
    impl_->fixedScale = scale > 0 ? std::clamp(scale, kMinResolutionScale, 1.0f) : 0.0f;
    // With 0 the current scale stays and steering goes on from there.
    if (impl_->fixedScale > 0) impl_->scale = impl_->fixedScale;
}

float Renderer::ResolutionScale() const { return impl_->scale; }

int Renderer::SkippedLevels(TextureUse use, float detail, bool software, int width, int height) {
    constexpr int kSmallSide = 64;  // pictures this small cost little: kept whole
    if (use != TextureUse::Surface || std::max(width, height) <= kSmallSide) return 0;
    // Any detail above 0 and below 1 skips exactly one level, 0.9 as much as 0.5; a detail of 1
    // keeps everything even on a software rasteriser.
    const bool half = detail > 0 ? detail < 1 : software;
    return half ? 1 : 0;
}

void Renderer::SetTextureDetail(float detail) { impl_->textureDetail = detail > 0 ? std::min(detail, 1.0f) : 0.0f; }
float Renderer::TextureDetail() const { return impl_->textureDetail; }

void Renderer::SetBrightness(float brightness) { impl_->brightness = std::clamp(brightness, kMinBrightness, kMaxBrightness); }
float Renderer::Brightness() const { return impl_->brightness; }
// Only the wish is stored; ShadowMapOn weighs it against the backend on each call.
void Renderer::SetShadowMap(bool on) { impl_->shadowMap = on; }
bool Renderer::ShadowMapOn() const { return impl_->shadowMap && impl_->gl && impl_->gl->CanShadow(); }
bool Renderer::SoftwareRendered() const { return impl_->gl && impl_->gl->Software(); }

const FrameStats& Renderer::Stats() const { return impl_->stats; }

}  // namespace vq
