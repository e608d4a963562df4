#include "platform/render/GlBackend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/core/Log.h"
#include "platform/render/GlShaders.h"
#include "platform/render/Renderer.h"
#include "platform/render/StaticChunks.h"

namespace vq {
namespace {

GLuint CompileShader(GLenum type, const char* source, std::string& error) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetShaderInfoLog(shader, sizeof text, nullptr, text);
        error = std::string("shader does not compile: ") + text;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint LinkProgram(const char* vertex, const char* fragment, std::string& error) {
    GLuint vs = CompileShader(GL_VERTEX_SHADER, vertex, error);
    GLuint fs = vs ? CompileShader(GL_FRAGMENT_SHADER, fragment, error) : 0;
    if (!fs) {
        if (vs) glDeleteShader(vs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetProgramInfoLog(program, sizeof text, nullptr, text);
        error = std::string("shader program does not link: ") + text;
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

void Attribute(GLuint index, GLint size, GLsizei stride, std::size_t offset, GLuint divisor = 0) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(index, divisor);
}

/// Sends `bytes` to a streaming buffer, growing it only when it is too small.
void Stream(GLenum target, GLuint buffer, std::size_t& capacity, const void* data, std::size_t bytes) {
    glBindBuffer(target, buffer);
    if (bytes > capacity) {
        capacity = std::max(bytes, capacity * 2);
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
    } else {
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);  // orphan
    }
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

struct InstanceData {
    float model[16];
    Color color;
};

/// A mesh vertex as drawn: flat meshes' three vertices of a triangle carry its face normal, smooth
/// ones their own (the mesh's own space, or the world's for static geometry).
struct DrawVertex {
    Vec3 position;
    Vec2 uv;
    Vec3 normal;
    Vec2 uv2;
    std::uint8_t joints[4];
    std::uint8_t weights[4];  // 0..255 for 0..1
};

DrawVertex ToDraw(const MeshVertex& m, Vec3 normal) {
    DrawVertex d{m.position, m.uv, normal, m.uv2, {m.joints[0], m.joints[1], m.joints[2], m.joints[3]}, {}};
    for (int k = 0; k < 4; ++k) d.weights[k] = static_cast<std::uint8_t>(std::lround(Clamp01(m.weights[k]) * 255.0f));
    return d;
}

/// Appends `count` vertices, three a triangle, `vertexAt(i)` giving each, with the face's normal
/// unless the mesh is smooth.
template <typename Sink, typename VertexAt>
void AppendTriangles(Sink& out, std::size_t count, bool smooth, VertexAt vertexAt) {
    for (std::size_t i = 0; i + 2 < count; i += 3) {
        const MeshVertex* m[3] = {&vertexAt(i), &vertexAt(i + 1), &vertexAt(i + 2)};
        Vec3 face = Cross(m[1]->position - m[0]->position, m[2]->position - m[0]->position).Normalized();
        for (const MeshVertex* v : m) out.push_back(ToDraw(*v, smooth ? v->normal : face));
    }
}

/// A colour as authored (sRGB) in the linear units light is added up in: the square, as the
/// screen's encoding is the square root (cheaper per pixel than the exact curve, and close to it).
float LinearChannel(float c) { return c * c; }
Color Linear(Color c) { return {LinearChannel(c.r), LinearChannel(c.g), LinearChannel(c.b), c.a}; }

struct EffectVertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

/// The vertex attributes of DrawVertex, read from the bound array buffer into the bound vertex array.
void DrawVertexAttributes() {
    Attribute(0, 3, sizeof(DrawVertex), offsetof(DrawVertex, position));
    Attribute(1, 2, sizeof(DrawVertex), offsetof(DrawVertex, uv));
    Attribute(7, 3, sizeof(DrawVertex), offsetof(DrawVertex, normal));
    Attribute(8, 2, sizeof(DrawVertex), offsetof(DrawVertex, uv2));
    glEnableVertexAttribArray(9);
    glVertexAttribPointer(9, 4, GL_UNSIGNED_BYTE, GL_FALSE, sizeof(DrawVertex),
                          reinterpret_cast<const void*>(offsetof(DrawVertex, joints)));
    glEnableVertexAttribArray(10);
    glVertexAttribPointer(10, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(DrawVertex),
                          reinterpret_cast<const void*>(offsetof(DrawVertex, weights)));
}

/// The meshes added between two uploads, in buffers of their own: what is uploaded stays, so
/// the library can let its copy go.
struct MeshBuffer {
    GLuint vertices = 0, indices = 0;
};

/// Where a mesh lies in its mesh buffers: smooth meshes as indices into their shared vertices
/// (each vertex shaded once, not once per triangle it belongs to), flat ones as vertex runs.
struct MeshRange {
    GLint first = 0;  // the first index or vertex
    GLsizei count = 0;
    bool indexed = false;
    std::size_t buffer = 0;  // in meshBuffers
    GLint firstVertex = 0;   // the vertices it reads
    GLsizei vertexCount = 0;
};

/// Draws a mesh's triangles from the bound buffers, `instances` times.
void DrawRange(const MeshRange& range, GLsizei instances) {
    if (range.indexed)
        glDrawElementsInstanced(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(static_cast<std::size_t>(range.first) * sizeof(std::uint32_t)),
                                instances);
    else
        glDrawArraysInstanced(GL_TRIANGLES, range.first, range.count, instances);
}

/// A drawn piece of a static batch: its vertices in the static buffer and its bounds.
struct StaticRange {
    std::size_t batch = 0;
    GLint first = 0;
    GLsizei count = 0;
    Vec3 centre;
    float radius = 0;
    Vec3 low, high;
    bool inLightmap = true;  // its lightmap coordinates lie on the lightmap: baked lights are there
};

/// Whether every vertex's lightmap coordinates lie on the lightmap. A face left off it (a bake's
/// stray island) has no baked light to read, so it keeps the baked lights per pixel.
bool InLightmap(const std::vector<MeshVertex>& vertices) {
    constexpr float kSlack = 1e-3f;
    return std::all_of(vertices.begin(), vertices.end(), [](const MeshVertex& v) {
        return v.uv2.x >= -kSlack && v.uv2.x <= 1 + kSlack && v.uv2.y >= -kSlack && v.uv2.y <= 1 + kSlack;
    });
}

/// Side of the ground squares static geometry is cut into: about the reach of a map's lamps, so a
/// piece is reached by one or two of them rather than all.
constexpr float kStaticCell = 8.0f;

struct Plane {
    Vec3 normal;
    float d;
};

struct MeshProgram {
    GLuint id = 0;
    bool failed = false;  // did not compile: its simplest sibling draws instead
    GLint viewProjection, cameraPosition, sunDirection, sunColor, ambientSky, ambientGround, rimColor, pointCount,
        pointPositionRange, pointColor, fogColor, fog, emissive, joints, shadowMatrix;
    unsigned lights = 0;     // which of the camera's point lights its uniforms hold, one bit each
    unsigned camera = 0;     // the camera whose view its uniforms hold
};

/// The mesh program variants, one bit each.
enum MeshVariant : int {
    kLit = 1,
    kTextured = 2,
    kSmooth = 4,
    kSkinned = 8,
    kLightmapped = 16,
    kEmissive = 32,
    kShadowed = 64,
};
constexpr int kMeshVariants = 128;

/// The mesh program variant a material draws a mesh with.
int VariantOf(const Material& m, bool smooth, bool skinned, bool shadowed) {
    bool glows = m.emissiveTexture || m.emissive.r > 0 || m.emissive.g > 0 || m.emissive.b > 0;
    return (m.unlit ? 0 : kLit) | (m.texture ? kTextured : 0) | (smooth ? kSmooth : 0) | (skinned ? kSkinned : 0) |
           (m.lightmap && !m.unlit ? kLightmapped : 0) | (glows ? kEmissive : 0) | (shadowed && !m.unlit ? kShadowed : 0);
}

struct ShadowProgram {
    GLuint id = 0;
    GLint lightViewProjection, model, joints;
};

/// The shadow map: its side in texels, the half side of the square of ground it covers around
/// the view, and how deep the light's box reaches.
constexpr int kShadowSize = 1024;
constexpr float kShadowReach = 14.0f;
constexpr float kShadowDepth = 80.0f;

struct EffectProgram {
    GLuint id = 0;
    GLint viewProjection, cameraPosition, fogColor, fog, multiply;
};

/// Effect quads that draw with one texture in one call.
struct EffectBatch {
    TextureHandle texture;  // none: the soft dot
    GLint first = 0;
    GLsizei count = 0;
};

/// Side of the soft dot that untextured particles, blob shadows and lines are drawn with.
constexpr int kDotSize = 64;

struct UiProgram {
    GLuint id = 0;
    GLint screen, texture;
};

/// The UI program variant a batch draws with.
int UiVariantOf(bool textured, bool shaped) { return (textured ? 1 : 0) | (shaped ? 2 : 0); }
constexpr int kUiVariants = 4;

Vec3 Rgb(Color c, float scale = 1) { return {c.r * scale, c.g * scale, c.b * scale}; }

/// Fog as the shaders take it: the fog's share is distance * x + y, clamped (both 0 when off).
void SetFog(GLint colorLocation, GLint fogLocation, const Fog& fog, bool linear) {
    Color c = linear ? Linear(fog.color) : fog.color;
    glUniform3f(colorLocation, c.r, c.g, c.b);
    float scale = fog.enabled ? 1.0f / std::max(fog.end - fog.start, 1e-4f) : 0.0f;
    glUniform2f(fogLocation, scale, -fog.start * scale);
}

/// The frustum's six planes, inside where normal·p + d >= 0.
std::array<Plane, 6> FrustumPlanes(const Mat4& vp) {
    std::array<Plane, 6> planes;
    for (int i = 0; i < 6; ++i) {
        int row = i / 2;
        float sign = i % 2 ? -1.0f : 1.0f;
        Vec3 n{vp(3, 0) + sign * vp(row, 0), vp(3, 1) + sign * vp(row, 1), vp(3, 2) + sign * vp(row, 2)};
        float d = vp(3, 3) + sign * vp(row, 3);
        float length = n.Length();
        planes[i] = {n / length, d / length};
    }
    return planes;
}

bool SphereInside(const std::array<Plane, 6>& planes, Vec3 centre, float radius) {
    for (const Plane& p : planes)
        if (Dot(p.normal, centre) + p.d < -radius) return false;
    return true;
}

}  // namespace

struct GlBackend::Impl {
    std::string version;  // the first lines of every shader stage
    // The picture the cameras draw into when the 3D resolution is scaled down.
    GLuint sceneFramebuffer = 0, sceneColor = 0, sceneDepth = 0;
    GLuint upscaleProgram = 0;
    GLuint lightmapSampler = 0;  // drawn by the CPU: lightmaps read bilinear from their full size
    int sceneWidth = 0, sceneHeight = 0;
    bool sceneBound = false;
    Vec2 sceneScreen;
    MeshProgram meshes[kMeshVariants];  // compiled when first used
    int usedVariant = -1;
    int maxAnisotropy = 0;  // 0 when the driver has no anisotropic filtering
    bool textureStorage = false;  // glTexStorage2D: a mipmapped texture's levels in one allocation
    EffectProgram effect;
    UiProgram ui[kUiVariants];
    // The key light's shadow map: made on first use; `shadowsReady` while this frame has one.
    ShadowProgram shadowPrograms[2];  // plain, skinned
    GLuint shadowFramebuffer = 0, shadowTexture = 0, shadowVao = 0;
    bool shadowFailed = false;
    bool shadowsReady = false;
    bool software = false;  // the pixels are drawn by the CPU
    Mat4 shadowMatrix;
    GLuint meshVao = 0, staticVao = 0, effectVao = 0, uiVao = 0;
    GLuint upscaleVao = 0;  // no arrays: the stretch's corners come from the vertex number
    GLuint instanceVbo = 0, staticVbo = 0, effectVbo = 0, uiVbo = 0;
    std::vector<MeshBuffer> meshBuffers;
    // The mesh buffer each mesh vertex array reads now.
    std::size_t meshVaoBuffer = static_cast<std::size_t>(-1), shadowVaoBuffer = static_cast<std::size_t>(-1);
    std::size_t instanceCapacity = 0, effectCapacity = 0, uiCapacity = 0;
    GLuint whiteTexture = 0;
    GLuint dotTexture = 0;
    std::vector<GLuint> textures;  // by handle id

    std::vector<MeshRange> meshRanges;  // by mesh handle id - 1
    std::uint64_t uploadedStaticVersion = static_cast<std::uint64_t>(-1);
    std::vector<StaticRange> staticRanges;
    std::vector<std::size_t> staticOrder;  // opaque batches small to large, blended ones as given

    // The camera being drawn, as every mesh program takes it when first used for it.
    unsigned cameraStamp = 0;
    Mat4 viewProjection;
    Vec3 cameraPosition;
    const Environment* environment = nullptr;

    // The point lights this camera sees, nearest first, as the mesh programs take them.
    int cameraLightCount = 0;
    PointLight cameraLights[Renderer::kMaxPointLights];
    float lightPositions[4 * Renderer::kMaxPointLights] = {};
    float lightColors[3 * Renderer::kMaxPointLights] = {};

    // Per-camera scratch, kept to avoid allocating every frame.
    std::vector<std::uint32_t> opaque, blended, skinned;
    std::vector<int> variants;  // of each submitted instance
    std::vector<float> blendedDistance;
    std::vector<InstanceData> instances;
    std::vector<EffectVertex> effects;
    std::vector<EffectBatch> effectBatches;
    std::vector<std::pair<float, int>> lightOrder;

    ~Impl() {
        glDeleteFramebuffers(1, &sceneFramebuffer);
        glDeleteTextures(1, &sceneColor);
        glDeleteProgram(upscaleProgram);
        glDeleteSamplers(1, &lightmapSampler);
        glDeleteRenderbuffers(1, &sceneDepth);
        GLuint buffers[] = {instanceVbo, staticVbo, effectVbo, uiVbo};
        glDeleteBuffers(4, buffers);
        for (const MeshBuffer& b : meshBuffers) {
            glDeleteBuffers(1, &b.vertices);
            glDeleteBuffers(1, &b.indices);
        }
        GLuint arrays[] = {meshVao, staticVao, effectVao, uiVao, upscaleVao};
        glDeleteVertexArrays(5, arrays);
        glDeleteTextures(1, &whiteTexture);
        glDeleteTextures(1, &dotTexture);
        glDeleteTextures(1, &shadowTexture);
        glDeleteFramebuffers(1, &shadowFramebuffer);
        glDeleteVertexArrays(1, &shadowVao);
        for (const ShadowProgram& s : shadowPrograms)
            if (s.id) glDeleteProgram(s.id);
        glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
        for (const MeshProgram& m : meshes)
            if (m.id) glDeleteProgram(m.id);
        glDeleteProgram(effect.id);
        for (const UiProgram& u : ui) glDeleteProgram(u.id);
    }

    bool HasTexture(TextureHandle handle) const { return handle.id < textures.size() && textures[handle.id]; }
    GLuint TextureFor(TextureHandle handle) const { return HasTexture(handle) ? textures[handle.id] : whiteTexture; }

    /// Sends the meshes added since the last upload into buffers of their own.
    void UploadMeshes(const MeshLibrary& library) {
        const std::vector<MeshData>& all = library.All();
        const std::size_t from = meshRanges.size();
        if (all.size() == from) return;
        // Written straight into the buffers: a copy of every mesh beside them doubled the peak memory.
        // Smooth meshes keep their vertices and are drawn by index; flat ones are drawn triangle by triangle.
        std::size_t vertexTotal = 0, indexTotal = 0;
        for (std::size_t k = from; k < all.size(); ++k) {
            const MeshData& m = all[k];
            vertexTotal += m.smooth ? m.vertices.size() : m.indices.size() / 3 * 3;
            if (m.smooth) indexTotal += m.indices.size();
        }
        struct Writer {
            DrawVertex* next;
            std::size_t written = 0;
            void push_back(const DrawVertex& v) { next[written++] = v; }
        };
        MeshBuffer made;
        glGenBuffers(1, &made.vertices);
        glGenBuffers(1, &made.indices);
        const std::size_t buffer = meshBuffers.size();
        meshBuffers.push_back(made);
        glBindVertexArray(0);
        glBindBuffer(GL_ARRAY_BUFFER, made.vertices);
        const auto vertexBytes = static_cast<GLsizeiptr>(std::max<std::size_t>(vertexTotal, 1) * sizeof(DrawVertex));
        glBufferData(GL_ARRAY_BUFFER, vertexBytes, nullptr, GL_STATIC_DRAW);
        Writer out{static_cast<DrawVertex*>(
            glMapBufferRange(GL_ARRAY_BUFFER, 0, vertexBytes, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT))};
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, made.indices);
        const auto indexBytes = static_cast<GLsizeiptr>(std::max<std::size_t>(indexTotal, 1) * sizeof(std::uint32_t));
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes, nullptr, GL_STATIC_DRAW);
        auto* indices = static_cast<std::uint32_t*>(
            glMapBufferRange(GL_ELEMENT_ARRAY_BUFFER, 0, indexBytes, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT));
        std::size_t indexWritten = 0;
        for (std::size_t k = from; k < all.size(); ++k) {
            const MeshData& m = all[k];
            if (m.smooth) {
                auto base = static_cast<std::uint32_t>(out.written);
                if (out.next)
                    for (const MeshVertex& v : m.vertices) out.push_back(ToDraw(v, v.normal));
                auto first = static_cast<GLint>(indexWritten);
                if (indices)
                    for (std::uint32_t i : m.indices) indices[indexWritten++] = base + i;
                meshRanges.push_back({first, static_cast<GLsizei>(m.indices.size()), true, buffer, static_cast<GLint>(base),
                                      static_cast<GLsizei>(m.vertices.size())});
                continue;
            }
            auto first = static_cast<GLint>(out.written);
            if (out.next)
                AppendTriangles(out, m.indices.size(), false,
                                [&](std::size_t i) -> const MeshVertex& { return m.vertices[m.indices[i]]; });
            const auto count = static_cast<GLsizei>(out.written - first);
            meshRanges.push_back({first, count, false, buffer, first, count});
        }
        if (out.next) glUnmapBuffer(GL_ARRAY_BUFFER);
        if (indices) glUnmapBuffer(GL_ELEMENT_ARRAY_BUFFER);
    }

    /// Draws a mesh with the bound vertex array (the mesh or the shadow one), first pointing it
    /// at the mesh's buffers when it reads others.
    void DrawMesh(GLuint vao, const MeshRange& range, GLsizei instances) {
        std::size_t& reads = vao == shadowVao ? shadowVaoBuffer : meshVaoBuffer;
        if (reads != range.buffer) {
            GLint previous = 0;
            glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &previous);
            glBindBuffer(GL_ARRAY_BUFFER, meshBuffers[range.buffer].vertices);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, meshBuffers[range.buffer].indices);
            DrawVertexAttributes();
            glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(previous));
            reads = range.buffer;
        }
        DrawRange(range, instances);
    }

    void UploadStatic(const RenderFrame& frame) {
        if (frame.staticVersion == uploadedStaticVersion) return;
        std::vector<DrawVertex> vertices;
        staticRanges.clear();
        std::vector<float> extent;  // of each range's whole batch
        for (std::size_t b = 0; b < frame.staticBatches.size(); ++b) {
            const StaticBatch& batch = frame.staticBatches[b];
            // Blended batches stay whole: cutting them would change the order their layers blend in.
            bool opaque = batch.material.blend == BlendMode::Opaque;
            std::vector<StaticChunk> chunks = SplitIntoChunks(batch.vertices, opaque ? kStaticCell : 0.0f);
            Vec3 low{1e30f, 1e30f, 1e30f}, high = low * -1.0f;
            for (const StaticChunk& c : chunks) {
                low = {std::min(low.x, c.low.x), std::min(low.y, c.low.y), std::min(low.z, c.low.z)};
                high = {std::max(high.x, c.high.x), std::max(high.y, c.high.y), std::max(high.z, c.high.z)};
            }
            for (const StaticChunk& c : chunks) {
                auto first = static_cast<GLint>(vertices.size());
                for (std::size_t i = 0; i < c.vertices.size(); ++i)
                    vertices.push_back(ToDraw(c.vertices[i], batch.smooth ? c.vertices[i].normal : c.normals[i / 3]));
                staticRanges.push_back({b, first, static_cast<GLsizei>(vertices.size() - first), (c.low + c.high) * 0.5f,
                                        (c.high - c.low).Length() * 0.5f, c.low, c.high, InLightmap(c.vertices)});
                extent.push_back(opaque ? (high - low).Length() : 0);
            }
        }
        // Floors and outer walls, the largest batches, are drawn after the props standing in front
        // of them: the depth test then spares their hidden pixels the shading.
        staticOrder.resize(staticRanges.size());
        for (std::size_t i = 0; i < staticOrder.size(); ++i) staticOrder[i] = i;
        std::stable_sort(staticOrder.begin(), staticOrder.end(), [&](auto a, auto b) { return extent[a] < extent[b]; });
        glBindBuffer(GL_ARRAY_BUFFER, staticVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(DrawVertex)), vertices.data(),
                     GL_STATIC_DRAW);
        uploadedStaticVersion = frame.staticVersion;
    }

    /// The program of a variant, compiled on first use; one that does not compile is logged once
    /// and its plainest sibling (lit or not, textured or not) draws instead.
    MeshProgram& Program(int variant) {
        MeshProgram& m = meshes[variant];
        if (!m.id && !m.failed) {
            std::string error;
            if (!CompileMesh(variant, error)) {
                log::Error("mesh shader variant " + std::to_string(variant) + " is not drawn: " + error);
                m.failed = true;
            }
        }
        return m.failed ? Program(variant & (kLit | kTextured)) : m;
    }

    bool CompileMesh(int variant, std::string& error) {
        std::string defines = version + (variant & kLit ? shaders::kLitDefine : "") +
                              (variant & kTextured ? shaders::kTexturedDefine : "") +
                              (variant & kSmooth ? shaders::kSmoothDefine : "") +
                              (variant & kSkinned ? shaders::kSkinnedDefine : "") +
                              (variant & kLightmapped ? shaders::kLightmapDefine : "") +
                              (variant & kEmissive ? shaders::kEmissiveDefine : "") +
                              (variant & kShadowed ? shaders::kShadowedDefine : "") + (software ? shaders::kCheapDefine : "") +
                              shaders::kMeshCommon;
        MeshProgram& m = meshes[variant];
        m.id = LinkProgram((defines + shaders::kMeshVertex).c_str(), (defines + shaders::kMeshFragment).c_str(), error);
        if (!m.id) return false;
        auto at = [&](const char* name) { return glGetUniformLocation(m.id, name); };
        m.viewProjection = at("uViewProjection");
        m.cameraPosition = at("uCameraPosition");
        m.sunDirection = at("uSunDirection");
        m.sunColor = at("uSunColor");
        m.ambientSky = at("uAmbientSky");
        m.ambientGround = at("uAmbientGround");
        m.rimColor = at("uRimColor");
        m.pointCount = at("uPointCount");
        m.pointPositionRange = at("uPointPositionRange");
        m.pointColor = at("uPointColor");
        m.fogColor = at("uFogColor");
        m.fog = at("uFog");
        m.emissive = at("uEmissive");
        m.joints = at("uJoints");
        m.shadowMatrix = at("uShadowMatrix");
        glUseProgram(m.id);
        glUniform1i(at("uTexture"), 0);
        glUniform1i(at("uLightmap"), 1);
        glUniform1i(at("uEmissiveTexture"), 2);
        glUniform1i(at("uShadowMap"), 3);
        usedVariant = -1;
        return true;
    }

    /// Switches to the material's program, with the camera's view and light, and binds its textures.
    MeshProgram& UseMaterial(const Material& m, int variant) {
        MeshProgram& program = Program(variant);
        int used = static_cast<int>(&program - meshes);
        if (used != usedVariant) {
            glUseProgram(program.id);
            usedVariant = used;
        }
        if (program.camera != cameraStamp) SetCameraUniforms(program);
        glBindTexture(GL_TEXTURE_2D, TextureFor(m.texture));
        if (variant & kLightmapped) {
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, TextureFor(m.lightmap));
        }
        if (variant & kEmissive) {
            glActiveTexture(GL_TEXTURE2);
            glBindTexture(GL_TEXTURE_2D, TextureFor(m.emissiveTexture));
            Color e = Linear(m.emissive);
            glUniform3f(program.emissive, e.r, e.g, e.b);
        }
        glActiveTexture(GL_TEXTURE0);
        return program;
    }

    static void UseBlend(BlendMode mode) {
        if (mode == BlendMode::Additive)
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        else
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }

    /// Takes the camera and picks its point lights: of them only those that reach into the view
    /// count, the nearest kMaxPointLights of them (a light out of sight costs every pixel and
    /// lights none). Programs take the camera when next used.
    void BeginCamera(const Camera& camera, const Mat4& vp, const std::array<Plane, 6>& frustum, const RenderFrame& frame) {
        ++cameraStamp;
        viewProjection = vp;
        cameraPosition = camera.position;
        environment = &frame.environment;
        lightOrder.clear();
        for (std::size_t i = 0; i < frame.lights.size(); ++i) {
            const PointLight& l = frame.lights[i];
            if (l.intensity > 0 && SphereInside(frustum, l.position, l.range))
                lightOrder.push_back({(l.position - camera.position).SqrLength(), static_cast<int>(i)});
        }
        cameraLightCount = std::min<int>(Renderer::kMaxPointLights, static_cast<int>(lightOrder.size()));
        std::partial_sort(lightOrder.begin(), lightOrder.begin() + cameraLightCount, lightOrder.end());
        for (int k = 0; k < cameraLightCount; ++k) cameraLights[k] = frame.lights[lightOrder[k].second];
        usedVariant = -1;
    }

    /// The camera, the air and the lights, in linear units, on the program in use.
    void SetCameraUniforms(MeshProgram& m) {
        const Environment& env = *environment;
        Vec3 sun = env.sun.direction.Normalized();
        Vec3 sunColor = Rgb(Linear(env.sun.color), env.sun.intensity);
        Color sky = Linear(env.ambientSky), ground = Linear(env.ambientGround);
        glUniformMatrix4fv(m.viewProjection, 1, GL_FALSE, viewProjection.m);
        glUniform3f(m.cameraPosition, cameraPosition.x, cameraPosition.y, cameraPosition.z);
        SetFog(m.fogColor, m.fog, env.fog, true);
        glUniform3f(m.sunDirection, sun.x, sun.y, sun.z);
        glUniform3f(m.sunColor, sunColor.x, sunColor.y, sunColor.z);
        glUniform3f(m.ambientSky, sky.r, sky.g, sky.b);
        glUniform3f(m.ambientGround, ground.r, ground.g, ground.b);
        glUniform3f(m.rimColor, sky.r * 0.8f, sky.g * 0.8f, sky.b * 0.8f);
        SetLights(m, AllCameraLights());
        if (m.shadowMatrix >= 0) glUniformMatrix4fv(m.shadowMatrix, 1, GL_FALSE, shadowMatrix.m);
        m.camera = cameraStamp;
    }

    unsigned AllCameraLights() const { return (1u << cameraLightCount) - 1; }

    /// Of the camera's lights in `mask`, those a material adds per pixel: a lightmap holds the
    /// baked ones already, where the surface lies on it.
    unsigned LightsFor(const Material& material, unsigned mask, bool inLightmap = true) const {
        if (material.unlit) return 0;
        if (!material.lightmap || !inLightmap) return mask;
        for (int k = 0; k < cameraLightCount; ++k)
            if (cameraLights[k].baked) mask &= ~(1u << k);
        return mask;
    }

    /// The camera's lights that reach a box, one bit each.
    unsigned CameraLightsReaching(Vec3 low, Vec3 high) const {
        unsigned mask = 0;
        for (int k = 0; k < cameraLightCount; ++k)
            if (LightReachesBox(cameraLights[k].position, cameraLights[k].range, low, high)) mask |= 1u << k;
        return mask;
    }

    /// Gives a program the camera's lights in `mask`, positions from the camera as its shaders take them.
    void SetLights(MeshProgram& m, unsigned mask) {
        int count = 0;
        for (int k = 0; k < cameraLightCount; ++k) {
            if (!(mask & (1u << k))) continue;
            const PointLight& l = cameraLights[k];
            Vec3 p = l.position - cameraPosition, c = Rgb(Linear(l.color), l.intensity);
            float packed[7] = {p.x, p.y, p.z, 1.0f / std::max(l.range, 1e-3f), c.x, c.y, c.z};
            std::copy(packed, packed + 4, lightPositions + 4 * count);
            std::copy(packed + 4, packed + 7, lightColors + 3 * count);
            ++count;
        }
        glUniform1i(m.pointCount, count);
        if (count > 0) {
            glUniform4fv(m.pointPositionRange, count, lightPositions);
            glUniform3fv(m.pointColor, count, lightColors);
        }
        m.lights = mask;
    }

    /// Makes the shadow map's texture, target and programs; false (logged once) when the context
    /// cannot, and then moving things keep their blob shadows.
    bool MakeShadowMap() {
        if (shadowFramebuffer) return true;
        if (shadowFailed) return false;
        std::string error;
        for (int skinned = 0; skinned < 2; ++skinned) {
            std::string defines = version + (skinned ? shaders::kSkinnedDefine : "");
            ShadowProgram& s = shadowPrograms[skinned];
            s.id = LinkProgram((defines + shaders::kShadowVertex).c_str(), (version + shaders::kShadowFragment).c_str(), error);
            if (!s.id) break;
            s.lightViewProjection = glGetUniformLocation(s.id, "uLightViewProjection");
            s.model = glGetUniformLocation(s.id, "uModel");
            s.joints = glGetUniformLocation(s.id, "uJoints");
        }
        if (shadowPrograms[0].id && shadowPrograms[1].id) {
            glGenTextures(1, &shadowTexture);
            glBindTexture(GL_TEXTURE_2D, shadowTexture);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                         nullptr);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
            glGenFramebuffers(1, &shadowFramebuffer);
            GLint previous = 0;
            glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
            glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
            const GLenum none = GL_NONE;
            glDrawBuffers(1, &none);
            glReadBuffer(GL_NONE);
            if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) error = "its target is incomplete";
            glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
            glGenVertexArrays(1, &shadowVao);  // pointed at the mesh buffers as it draws
        }
        if (error.empty() && shadowFramebuffer) return true;
        log::Error("no shadow map, blob shadows instead: " + error);
        shadowFailed = true;
        glDeleteFramebuffers(1, &shadowFramebuffer);
        shadowFramebuffer = 0;
        return false;
    }

    /// Draws the moving things the camera's layers hold (skinned bodies and loose meshes, opaque
    /// and lit) into the shadow map, seen from the key light over a square around the view.
    void RenderShadows(const Camera& camera, const RenderFrame& frame, const MeshLibrary& library, FrameStats& stats) {
        shadowsReady = false;
        if (!MakeShadowMap()) return;
        UploadMeshes(library);
        const Vec3 d = frame.environment.sun.direction.Normalized();
        const Quat turn = Quat::LookRotation(d, std::abs(d.y) > 0.99f ? Vec3::Forward() : Vec3::Up());
        const Vec3 right = turn * Vec3::Right(), up = turn * Vec3::Up();
        // Centred ahead of the camera, on whole texels so that the edges do not crawl as it moves.
        Vec3 focus = camera.position + camera.Forward() * (kShadowReach * 0.6f);
        const float texel = 2 * kShadowReach / kShadowSize;
        const float fx = Dot(focus, right), fy = Dot(focus, up);
        focus += right * (std::round(fx / texel) * texel - fx) + up * (std::round(fy / texel) * texel - fy);
        const Mat4 view = Mat4::TRS(focus - d * (kShadowDepth * 0.5f), turn, Vec3::One()).Inverse();
        const Mat4 lightViewProjection =
            Mat4::Orthographic(-kShadowReach, kShadowReach, -kShadowReach, kShadowReach, 0, kShadowDepth) * view;
        Mat4 toTexture = Mat4::TRS({0.5f, 0.5f, 0.5f}, Quat::Identity(), {0.5f, 0.5f, 0.5f});
        shadowMatrix = toTexture * lightViewProjection;

        GLint previous = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
        glViewport(0, 0, kShadowSize, kShadowSize);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        // Pushed away from the light by the slope, so lit faces do not shadow themselves.
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(2.0f, 4.0f);
        glBindVertexArray(shadowVao);
        float rows[12 * Renderer::kMaxJoints];
        int used = -1;
        for (const MeshInstance& inst : frame.meshes) {
            const MeshData* data = library.Find(inst.mesh);
            if (!data || inst.material.unlit || inst.material.blend != BlendMode::Opaque || !camera.SeesLayer(inst.layer))
                continue;
            const bool skinned = inst.firstJoint >= 0 && data->skinned;
            const ShadowProgram& program = shadowPrograms[skinned ? 1 : 0];
            if (used != int(skinned)) {
                glUseProgram(program.id);
                glUniformMatrix4fv(program.lightViewProjection, 1, GL_FALSE, lightViewProjection.m);
                used = int(skinned);
            }
            if (skinned) {
                for (int j = 0; j < inst.jointCount; ++j) {
                    const Mat4& m = frame.joints[inst.firstJoint + j];
                    for (int r = 0; r < 3; ++r)
                        for (int c = 0; c < 4; ++c) rows[12 * j + 4 * r + c] = m(r, c);
                }
                glUniform4fv(program.joints, 3 * inst.jointCount, rows);
            } else {
                glUniformMatrix4fv(program.model, 1, GL_FALSE, inst.world.m);
            }
            DrawMesh(shadowVao, meshRanges[inst.mesh.id - 1], 1);
            ++stats.drawCalls;
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        glBindVertexArray(0);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
        glActiveTexture(GL_TEXTURE3);
        glBindTexture(GL_TEXTURE_2D, shadowTexture);
        glActiveTexture(GL_TEXTURE0);
        usedVariant = -1;
        shadowsReady = true;
    }

    /// Appends a quad (corners counter-clockwise from the bottom left) showing `uv` (v from the top).
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color, Rect uv) {
        const Vec2 ua{uv.x, uv.y + uv.height}, ub{uv.x + uv.width, uv.y + uv.height}, uc{uv.x + uv.width, uv.y},
            ud{uv.x, uv.y};
        effects.insert(effects.end(),
                       {{a, ua, color}, {b, ub, color}, {c, uc, color}, {a, ua, color}, {c, uc, color}, {d, ud, color}});
    }

    /// Starts a batch with `texture` unless the last one has it.
    void UseEffectTexture(TextureHandle texture) {
        if (!effectBatches.empty() && effectBatches.back().texture == texture) return;
        effectBatches.push_back({texture, static_cast<GLint>(effects.size()), 0});
    }
    void CloseEffectBatches() {
        for (std::size_t i = 0; i < effectBatches.size(); ++i) {
            GLint end = i + 1 < effectBatches.size() ? effectBatches[i + 1].first : static_cast<GLint>(effects.size());
            effectBatches[i].count = end - effectBatches[i].first;
        }
        std::erase_if(effectBatches, [](const EffectBatch& b) { return b.count == 0; });
    }

    /// Blob shadows, lines and particles of one blend mode as quads, batched by texture.
    void BuildEffects(const Camera& camera, const RenderFrame& frame, BlendMode blend) {
        effects.clear();
        effectBatches.clear();
        const Rect whole{0, 0, 1, 1}, centre{0.5f, 0.5f, 0, 0};
        UseEffectTexture({});
        if (blend == BlendMode::Alpha)
            for (const BlobShadow& blob : frame.shadows) {
                if (!camera.SeesLayer(blob.layer)) continue;
                Vec3 p = blob.groundPoint + Vec3{0, 0.02f, 0}, x{blob.radius, 0, 0}, z{0, 0, blob.radius};
                Quad(p - x - z, p - x + z, p + x + z, p + x - z, {0, 0, 0, blob.darkness}, whole);
            }
        if (blend == BlendMode::Alpha)
            for (const LineSegment& line : frame.lines) {
                if (!camera.SeesLayer(line.layer)) continue;
                Vec3 along = line.to - line.from;
                Vec3 side = Cross(along, camera.position - (line.from + line.to) * 0.5f).Normalized() * (line.width * 0.5f);
                if (side.SqrLength() == 0) continue;
                Quad(line.from - side, line.from + side, line.to + side, line.to - side, line.color, centre);
            }
        const Vec3 right = camera.rotation * Vec3::Right(), up = camera.rotation * Vec3::Up(), forward = camera.Forward();
        for (const ParticleDraw& draw : frame.particles) {
            const ParticleSystem& system = *draw.system;
            if (!camera.SeesLayer(draw.layer) || (system.Blend() == BlendMode::Additive) != (blend == BlendMode::Additive))
                continue;
            const ParticleLook& look = system.Look();
            const bool textured = HasTexture(look.sheet.texture);
            UseEffectTexture(textured ? look.sheet.texture : TextureHandle{});
            for (const Particle& p : system.Particles()) {
                const float h = p.Size() * 0.5f;
                const Vec3 at = draw.world.MultiplyPoint(p.position);
                const Rect uv = textured ? system.FrameOf(p) : whole;
                Vec3 r = right * h, u = up * h;
                if (look.stretch > 0) {
                    // Along the flight as the camera sees it, at least as long as it is wide.
                    Vec3 flight = draw.world.MultiplyVector(p.velocity);
                    flight -= forward * Dot(flight, forward);
                    float length = flight.Length();
                    if (length > 1e-5f) {
                        u = flight * (std::max(h, length * look.stretch * 0.5f) / length);
                        r = Cross(forward, flight / length) * h;
                    }
                } else if (textured) {
                    float c = std::cos(p.rotation), s = std::sin(p.rotation);
                    Vec3 turnedRight = (right * c + up * s) * h;
                    u = (up * c - right * s) * h;
                    r = turnedRight;
                }
                Quad(at - r - u, at + r - u, at + r + u, at - r + u, p.CurrentColor(), uv);
            }
        }
        CloseEffectBatches();
    }

    /// The decals this camera sees, as quads batched by texture.
    int BuildDecals(const Camera& camera, const RenderFrame& frame, const std::array<Plane, 6>& planes) {
        effects.clear();
        effectBatches.clear();
        int drawn = 0;
        for (const Decal& d : frame.decals.Decals()) {
            const float opacity = DecalSet::Opacity(d);
            if (opacity <= 0 || !camera.SeesLayer(d.stamp.layer) || !SphereInside(planes, d.centre, d.stamp.size * 0.71f))
                continue;
            UseEffectTexture(HasTexture(d.stamp.sheet.texture) ? d.stamp.sheet.texture : TextureHandle{});
            Color color = d.stamp.color;
            color.a *= opacity;
            Quad(d.corners[3], d.corners[2], d.corners[1], d.corners[0], color, d.stamp.sheet.FrameRect(d.stamp.frame));
            ++drawn;
        }
        CloseEffectBatches();
        return drawn;
    }

    /// Sends the built quads and draws them batch by batch.
    void DrawEffects(FrameStats& stats) {
        if (effects.empty()) return;
        Stream(GL_ARRAY_BUFFER, effectVbo, effectCapacity, effects.data(), effects.size() * sizeof(EffectVertex));
        for (const EffectBatch& batch : effectBatches) {
            glBindTexture(GL_TEXTURE_2D, batch.texture ? TextureFor(batch.texture) : dotTexture);
            glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
            ++stats.drawCalls;
        }
    }
};

GlBackend::GlBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
GlBackend::~GlBackend() = default;

std::unique_ptr<GlBackend> GlBackend::Create(std::string& error) {
    auto impl = std::make_unique<Impl>();
    auto at = [](GLuint p, const char* name) { return glGetUniformLocation(p, name); };
    impl->version = epoxy_is_desktop_gl() ? shaders::kDesktopVersion : shaders::kEsVersion;
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string name = renderer ? renderer : "";
    const bool software = name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos ||
                          name.find("SwiftShader") != std::string::npos;
    impl->software = software;
    // The plain variants are made now, so that a context that cannot run them is known at start.
    for (int variant : {0, int(kLit), int(kTextured), kLit | kTextured})
        if (!impl->CompileMesh(variant, error)) return nullptr;
    impl->effect.id = LinkProgram((impl->version + shaders::kEffectVertex).c_str(),
                                  (impl->version + shaders::kEffectFragment).c_str(), error);
    if (!impl->effect.id) return nullptr;
    impl->upscaleProgram = LinkProgram((impl->version + shaders::kUpscaleVertex).c_str(),
                                       (impl->version + shaders::kUpscaleFragment).c_str(), error);
    if (!impl->upscaleProgram) return nullptr;
    glUseProgram(impl->upscaleProgram);
    glUniform1i(glGetUniformLocation(impl->upscaleProgram, "uScene"), 0);
    for (int variant = 0; variant < kUiVariants; ++variant) {
        std::string common = impl->version + (variant & 1 ? shaders::kTexturedDefine : "") +
                             (variant & 2 ? shaders::kShapedDefine : "") + shaders::kUiCommon;
        auto& u = impl->ui[variant];
        u.id = LinkProgram((common + shaders::kUiVertex).c_str(), (common + shaders::kUiFragment).c_str(), error);
        if (!u.id) return nullptr;
        u.screen = at(u.id, "uScreen");
        u.texture = at(u.id, "uTexture");
    }
    // A software rasteriser pays for every extra sample on every pixel: there it is not asked for.
    if (!software && (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") ||
                      epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic"))) {
        GLfloat most = 0;
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &most);
        // Four samples along the slant: ground seen at a glance stays sharp at a bearable cost.
        impl->maxAnisotropy = std::min(4, static_cast<int>(most));
    }
    impl->textureStorage = epoxy_is_desktop_gl() ? epoxy_gl_version() >= 42 || epoxy_has_gl_extension("GL_ARB_texture_storage")
                                                 : epoxy_gl_version() >= 30;

    auto& e = impl->effect;
    e.viewProjection = at(e.id, "uViewProjection");
    e.cameraPosition = at(e.id, "uCameraPosition");
    e.fogColor = at(e.id, "uFogColor");
    e.fog = at(e.id, "uFog");
    e.multiply = at(e.id, "uMultiply");
    glUseProgram(e.id);
    glUniform1i(at(e.id, "uTexture"), 0);

    GLuint buffers[4];
    glGenBuffers(4, buffers);
    impl->instanceVbo = buffers[0];
    impl->staticVbo = buffers[1];
    impl->effectVbo = buffers[2];
    impl->uiVbo = buffers[3];
    GLuint arrays[5];
    glGenVertexArrays(5, arrays);
    impl->meshVao = arrays[0];
    impl->staticVao = arrays[1];
    impl->effectVao = arrays[2];
    impl->uiVao = arrays[3];
    impl->upscaleVao = arrays[4];

    glBindVertexArray(impl->meshVao);  // its vertices are pointed at the mesh buffers as it draws
    glBindBuffer(GL_ARRAY_BUFFER, impl->instanceVbo);
    for (GLuint i = 0; i < 5; ++i) Attribute(2 + i, 4, sizeof(InstanceData), i * 16, 1);

    glBindVertexArray(impl->staticVao);
    glBindBuffer(GL_ARRAY_BUFFER, impl->staticVbo);
    DrawVertexAttributes();

    glBindVertexArray(impl->effectVao);
    glBindBuffer(GL_ARRAY_BUFFER, impl->effectVbo);
    Attribute(0, 3, sizeof(EffectVertex), offsetof(EffectVertex, position));
    Attribute(1, 2, sizeof(EffectVertex), offsetof(EffectVertex, uv));
    Attribute(2, 4, sizeof(EffectVertex), offsetof(EffectVertex, color));

    glBindVertexArray(impl->uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, impl->uiVbo);
    Attribute(0, 2, sizeof(UiVertex), offsetof(UiVertex, position));
    Attribute(1, 2, sizeof(UiVertex), offsetof(UiVertex, uv));
    Attribute(2, 4, sizeof(UiVertex), offsetof(UiVertex, color));
    Attribute(3, 2, sizeof(UiVertex), offsetof(UiVertex, local));
    Attribute(4, 2, sizeof(UiVertex), offsetof(UiVertex, halfSize));
    Attribute(5, 2, sizeof(UiVertex), offsetof(UiVertex, cornerRadius));
    glBindVertexArray(0);

    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &impl->whiteTexture);
    glBindTexture(GL_TEXTURE_2D, impl->whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // The soft dot: opaque in the middle, fading to nothing at the rim.
    std::vector<std::uint8_t> dot(kDotSize * kDotSize * 4, 255);
    for (int y = 0; y < kDotSize; ++y)
        for (int x = 0; x < kDotSize; ++x) {
            float u = (x + 0.5f) / kDotSize * 2 - 1, v = (y + 0.5f) / kDotSize * 2 - 1;
            dot[(y * kDotSize + x) * 4 + 3] = static_cast<std::uint8_t>(std::lround(Clamp01((1 - std::sqrt(u * u + v * v)) * 3) * 255));
        }
    glGenTextures(1, &impl->dotTexture);
    glBindTexture(GL_TEXTURE_2D, impl->dotTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kDotSize, kDotSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, dot.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    for (const UiProgram& u : impl->ui) {
        glUseProgram(u.id);
        glUniform1i(u.texture, 0);
    }
    if (software) {
        // Baked light changes slowly across a surface: without mipmaps its reads skip the level
        // of detail, and unit 1 holds nothing but lightmaps.
        glGenSamplers(1, &impl->lightmapSampler);
        glSamplerParameteri(impl->lightmapSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glSamplerParameteri(impl->lightmapSampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glSamplerParameteri(impl->lightmapSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(impl->lightmapSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindSampler(1, impl->lightmapSampler);
    }
    if (GLenum failure = glGetError(); failure != GL_NO_ERROR) {
        error = "OpenGL set-up failed with error " + std::to_string(failure);
        return nullptr;
    }
    return std::unique_ptr<GlBackend>(new GlBackend(std::move(impl)));
}

std::size_t GlBackend::SetTexture(TextureHandle handle, const Image& image, TextureUse use, int skipLevels) {
    Impl& g = *impl_;
    if (handle.id >= g.textures.size()) g.textures.resize(handle.id + 1, 0);
    GLuint& texture = g.textures[handle.id];
    const bool surface = use != TextureUse::Interface;
    const bool srgb = use == TextureUse::Surface || use == TextureUse::Lightmap;
    // A texture with storage cannot be given another size: a picture set again gets a new one.
    if (texture && surface && g.textureStorage) {
        glDeleteTextures(1, &texture);
        texture = 0;
    }
    if (!texture) glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Drawn by the CPU, surfaces keep their sRGB bytes (the shaders decode them) and read one
    // mipmap level, bilinear.
    const bool decoded = srgb && !g.software;
    const GLint format = decoded ? GL_SRGB8_ALPHA8 : GL_RGBA8;
    std::size_t bytes = static_cast<std::size_t>(image.width) * image.height * 4;
    if (!surface) {
        glTexImage2D(GL_TEXTURE_2D, 0, format, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    } else {
        // The first level kept is made from the picture by halving it `skipLevels` times.
        const Image* level = &image;
        Image smaller;
        for (int s = 0; s < skipLevels && std::max(level->width, level->height) > 1; ++s) {
            smaller = level->HalfSize(srgb);
            level = &smaller;
        }
        const int width = level->width, height = level->height;
        // Mipmaps made here: llvmpipe's glGenerateMipmap drew each level, 2 ms a picture at boot.
        // With storage all levels are one allocation; level by level the driver kept the first twice.
        GLint levels = 1;
        while ((std::max(width, height) >> levels) > 0) ++levels;
        if (g.textureStorage) glTexStorage2D(GL_TEXTURE_2D, levels, static_cast<GLenum>(format), width, height);
        bytes = 0;
        for (GLint l = 0; l < levels; ++l) {
            if (l > 0) {
                smaller = level->HalfSize(srgb);
                level = &smaller;
            }
            bytes += static_cast<std::size_t>(level->width) * level->height * 4;
            if (g.textureStorage)
                glTexSubImage2D(GL_TEXTURE_2D, l, 0, 0, level->width, level->height, GL_RGBA, GL_UNSIGNED_BYTE, level->rgba.data());
            else
                glTexImage2D(GL_TEXTURE_2D, l, format, level->width, level->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, level->rgba.data());
        }
    }
    const GLint minify = !surface ? GL_LINEAR : g.software ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (surface && g.maxAnisotropy > 1) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, float(g.maxAnisotropy));
    GLint wrap = srgb ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return bytes;
}

void GlBackend::UploadMeshes(const MeshLibrary& meshes) { impl_->UploadMeshes(meshes); }

std::optional<MeshData> GlBackend::ReadMesh(MeshHandle handle, const MeshData& held) {
    Impl& g = *impl_;
    if (handle.id == 0 || handle.id > g.meshRanges.size()) return std::nullopt;
    const MeshRange& range = g.meshRanges[handle.id - 1];
    const MeshBuffer& buffer = g.meshBuffers[range.buffer];
    MeshData mesh;
    mesh.smooth = held.smooth;
    mesh.skinned = held.skinned;
    mesh.boundsCenter = held.boundsCenter;
    mesh.boundsRadius = held.boundsRadius;
    glBindBuffer(GL_COPY_READ_BUFFER, buffer.vertices);
    const auto* drawn = static_cast<const DrawVertex*>(
        glMapBufferRange(GL_COPY_READ_BUFFER, static_cast<GLintptr>(range.firstVertex * sizeof(DrawVertex)),
                         static_cast<GLsizeiptr>(range.vertexCount * sizeof(DrawVertex)), GL_MAP_READ_BIT));
    if (!drawn) return std::nullopt;
    mesh.vertices.resize(static_cast<std::size_t>(range.vertexCount));
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const DrawVertex& d = drawn[i];
        MeshVertex& v = mesh.vertices[i];
        v.position = d.position;
        v.uv = d.uv;
        v.normal = d.normal;
        v.uv2 = d.uv2;
        for (int k = 0; k < 4; ++k) {
            v.joints[k] = d.joints[k];
            v.weights[k] = d.weights[k] / 255.0f;
        }
    }
    glUnmapBuffer(GL_COPY_READ_BUFFER);
    if (!range.indexed) {
        // Drawn triangle by triangle: the vertices are the triangles in order.
        mesh.indices.resize(mesh.vertices.size());
        for (std::size_t i = 0; i < mesh.indices.size(); ++i) mesh.indices[i] = static_cast<std::uint32_t>(i);
        return mesh;
    }
    glBindBuffer(GL_COPY_READ_BUFFER, buffer.indices);
    const auto* indices = static_cast<const std::uint32_t*>(
        glMapBufferRange(GL_COPY_READ_BUFFER, static_cast<GLintptr>(range.first * sizeof(std::uint32_t)),
                         static_cast<GLsizeiptr>(range.count * sizeof(std::uint32_t)), GL_MAP_READ_BIT));
    if (!indices) return std::nullopt;
    mesh.indices.assign(indices, indices + range.count);
    glUnmapBuffer(GL_COPY_READ_BUFFER);
    for (std::uint32_t& i : mesh.indices) i -= static_cast<std::uint32_t>(range.firstVertex);
    return mesh;
}

void GlBackend::UpdateGlyphTexture(TextureHandle handle, GlyphAtlas& atlas) {
    if (handle.id >= impl_->textures.size()) impl_->textures.resize(handle.id + 1, 0);
    GLuint& texture = impl_->textures[handle.id];
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (!texture) {
        // Left as the driver gives it: every glyph is sent with an empty border round it.
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.Size(), atlas.Size(), 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Coverage becomes alpha under white, so text tints like any other image.
        const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    }
    const std::vector<GlyphPatch> patches = atlas.TakePatches();
    if (patches.empty()) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    for (const GlyphPatch& p : patches)
        glTexSubImage2D(GL_TEXTURE_2D, 0, p.x, p.y, p.width, p.height, GL_RED, GL_UNSIGNED_BYTE, p.coverage.data());
}

void GlBackend::RenderCamera(const Camera& camera, Vec2 screen, const RenderFrame& frame, const MeshLibrary& meshes,
                             FrameStats& stats) {
    Impl& g = *impl_;
    g.UploadMeshes(meshes);
    g.UploadStatic(frame);

    Rect px = camera.PixelRect(screen);
    GLint x = GLint(std::lround(px.x)), y = GLint(std::lround(px.y));
    GLsizei w = GLsizei(std::lround(px.x + px.width)) - x, h = GLsizei(std::lround(px.y + px.height)) - y;
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    GLbitfield clear = 0;
    if (camera.clearFlags == ClearFlags::Sky || camera.clearFlags == ClearFlags::SolidColor) {
        Color c = camera.clearFlags == ClearFlags::Sky ? frame.environment.skyColor : camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, 1.0f);
        clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
    } else if (camera.clearFlags == ClearFlags::DepthOnly) {
        clear = GL_DEPTH_BUFFER_BIT;
    }
    if (clear) glClear(clear);

    const Mat4 viewProjection = camera.ViewProjection(screen);
    const Fog& fog = frame.environment.fog;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);

    const std::array<Plane, 6> planes = FrustumPlanes(viewProjection);
    g.BeginCamera(camera, viewProjection, planes, frame);
    auto visible = [&](const MeshInstance& inst, const MeshData& data) {
        if (inst.firstJoint >= 0)
            return SphereInside(planes, (inst.boundsLow + inst.boundsHigh) * 0.5f,
                                (inst.boundsHigh - inst.boundsLow).Length() * 0.5f);
        Vec3 centre = inst.world.MultiplyPoint(data.boundsCenter);
        float scale = 0;
        for (int c = 0; c < 3; ++c)
            scale = std::max(scale, Vec3{inst.world(0, c), inst.world(1, c), inst.world(2, c)}.Length());
        return SphereInside(planes, centre, data.boundsRadius * scale);
    };

    // Pick and order the instances this camera draws: opaque ones grouped by mesh and material,
    // blended ones far to near, skinned ones each with its own pose.
    g.opaque.clear();
    g.blended.clear();
    g.skinned.clear();
    g.blendedDistance.resize(frame.meshes.size());
    g.variants.resize(frame.meshes.size());
    for (std::uint32_t i = 0; i < frame.meshes.size(); ++i) {
        const MeshInstance& inst = frame.meshes[i];
        const MeshData* data = meshes.Find(inst.mesh);
        if (!data || !camera.SeesLayer(inst.layer) || !visible(inst, *data)) continue;
        bool skinned = inst.firstJoint >= 0 && data->skinned;
        g.variants[i] = VariantOf(inst.material, data->smooth, skinned, g.shadowsReady);
        if (skinned) {
            g.skinned.push_back(i);
        } else if (inst.material.blend == BlendMode::Opaque) {
            g.opaque.push_back(i);
        } else {
            g.blended.push_back(i);
            Vec3 p{inst.world(0, 3), inst.world(1, 3), inst.world(2, 3)};
            g.blendedDistance[i] = (p - camera.position).SqrLength();
        }
    }
    auto groupKey = [&](std::uint32_t i) {
        const Material& m = frame.meshes[i].material;
        return std::tuple(g.variants[i], frame.meshes[i].mesh.id, m.texture.id, m.emissiveTexture.id, m.lightmap.id,
                          m.emissive.r, m.emissive.g, m.emissive.b);
    };
    std::sort(g.opaque.begin(), g.opaque.end(), [&](auto a, auto b) { return groupKey(a) < groupKey(b); });
    std::sort(g.blended.begin(), g.blended.end(),
              [&](auto a, auto b) { return g.blendedDistance[a] > g.blendedDistance[b]; });
    stats.meshesDrawn += static_cast<int>(g.opaque.size() + g.blended.size() + g.skinned.size());

    g.instances.clear();
    for (auto list : {&g.opaque, &g.blended, &g.skinned})
        for (std::uint32_t i : *list) {
            InstanceData d;
            std::copy(frame.meshes[i].world.m, frame.meshes[i].world.m + 16, d.model);
            d.color = Linear(frame.meshes[i].material.color);
            g.instances.push_back(d);
        }
    if (!g.instances.empty())
        Stream(GL_ARRAY_BUFFER, g.instanceVbo, g.instanceCapacity, g.instances.data(),
               g.instances.size() * sizeof(InstanceData));

    auto drawStatic = [&](bool blendedPass) {
        glBindVertexArray(g.staticVao);
        const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        for (GLuint c = 0; c < 4; ++c) glVertexAttrib4fv(2 + c, identity + 4 * c);
        // Pieces of one batch in view that lie next to each other in the buffer and are reached by
        // the same lights go in one call; a piece's pixels loop over only the lights that reach it.
        struct Run {
            std::size_t batch = 0;
            unsigned lights = 0;
            GLint first = 0;
            GLsizei count = 0;
        } run;
        auto flush = [&] {
            if (run.count == 0) return;
            const StaticBatch& batch = frame.staticBatches[run.batch];
            if (blendedPass) Impl::UseBlend(batch.material.blend);
            MeshProgram& program = g.UseMaterial(batch.material, VariantOf(batch.material, batch.smooth, false, g.shadowsReady));
            if (!batch.material.unlit && run.lights != program.lights) g.SetLights(program, run.lights);
            const Color c = Linear(batch.material.color);
            glVertexAttrib4f(6, c.r, c.g, c.b, c.a);
            glDrawArrays(GL_TRIANGLES, run.first, run.count);
            ++stats.drawCalls;
            run.count = 0;
        };
        for (std::size_t r : g.staticOrder) {
            const StaticRange& range = g.staticRanges[r];
            const StaticBatch& batch = frame.staticBatches[range.batch];
            if ((batch.material.blend != BlendMode::Opaque) != blendedPass || !camera.SeesLayer(batch.layer) ||
                !SphereInside(planes, range.centre, range.radius))
                continue;
            unsigned lights = g.LightsFor(batch.material, g.CameraLightsReaching(range.low, range.high), range.inLightmap);
            if (run.count > 0 && run.batch == range.batch && run.lights == lights && run.first + run.count == range.first) {
                run.count += range.count;
                continue;
            }
            flush();
            run = {range.batch, lights, range.first, range.count};
        }
        flush();
    };
    auto useInstance = [&](std::size_t slot) {
        for (GLuint c = 0; c < 5; ++c)
            glVertexAttribPointer(2 + c, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                                  reinterpret_cast<const void*>(slot * sizeof(InstanceData) + c * 16));
    };
    auto drawInstances = [&](bool blendedPass) {
        glBindVertexArray(g.meshVao);
        glBindBuffer(GL_ARRAY_BUFFER, g.instanceVbo);
        const std::vector<std::uint32_t>& order = blendedPass ? g.blended : g.opaque;
        std::size_t base = blendedPass ? g.opaque.size() : 0;
        for (std::size_t k = 0; k < order.size();) {
            std::size_t groupEnd = k + 1;
            if (!blendedPass)
                while (groupEnd < order.size() && groupKey(order[groupEnd]) == groupKey(order[k])) ++groupEnd;
            const MeshInstance& inst = frame.meshes[order[k]];
            if (blendedPass) Impl::UseBlend(inst.material.blend);
            MeshProgram& program = g.UseMaterial(inst.material, g.variants[order[k]]);
            unsigned lights = g.LightsFor(inst.material, g.AllCameraLights());
            if (program.lights != lights) g.SetLights(program, lights);
            useInstance(base + k);
            g.DrawMesh(g.meshVao, g.meshRanges[inst.mesh.id - 1], static_cast<GLsizei>(groupEnd - k));
            ++stats.drawCalls;
            k = groupEnd;
        }
    };
    // Each skinned mesh takes its joints as three rows a joint: world from the mesh at rest.
    auto drawSkinned = [&] {
        glBindVertexArray(g.meshVao);
        glBindBuffer(GL_ARRAY_BUFFER, g.instanceVbo);
        std::size_t base = g.opaque.size() + g.blended.size();
        float rows[12 * Renderer::kMaxJoints];
        for (std::size_t k = 0; k < g.skinned.size(); ++k) {
            const MeshInstance& inst = frame.meshes[g.skinned[k]];
            MeshProgram& program = g.UseMaterial(inst.material, g.variants[g.skinned[k]]);
            if (program.lights != g.AllCameraLights()) g.SetLights(program, g.AllCameraLights());
            for (int j = 0; j < inst.jointCount; ++j) {
                const Mat4& m = frame.joints[inst.firstJoint + j];
                for (int r = 0; r < 3; ++r)
                    for (int c = 0; c < 4; ++c) rows[12 * j + 4 * r + c] = m(r, c);
            }
            glUniform4fv(program.joints, 3 * inst.jointCount, rows);
            useInstance(base + k);
            g.DrawMesh(g.meshVao, g.meshRanges[inst.mesh.id - 1], 1);
            ++stats.drawCalls;
        }
    };

    if (g.software) {
        // The map first, then handed to the rasteriser's threads while this one shades the
        // vertices of the moving things (skinned bodies cost most of them): otherwise those threads
        // wait for all of it.
        drawStatic(false);
        glFlush();
        drawInstances(false);
        drawSkinned();
    } else {
        // Moving things first: they stand in front of the map's walls and floors.
        drawSkinned();
        drawInstances(false);
        drawStatic(false);
    }

    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    auto useEffectProgram = [&](bool multiply) {
        glDisable(GL_CULL_FACE);
        glUseProgram(g.effect.id);
        g.usedVariant = -1;
        glUniformMatrix4fv(g.effect.viewProjection, 1, GL_FALSE, viewProjection.m);
        glUniform3f(g.effect.cameraPosition, camera.position.x, camera.position.y, camera.position.z);
        SetFog(g.effect.fogColor, g.effect.fog, fog, false);
        glUniform1f(g.effect.multiply, multiply ? 1.0f : 0.0f);
        glBindVertexArray(g.effectVao);
    };
    // Decals on the solid scene, multiplying it, pulled towards the camera in depth so they win
    // over the surface they lie on.
    if (!frame.decals.Decals().empty()) {
        useEffectProgram(true);
        stats.decals += g.BuildDecals(camera, frame, planes);
        glBlendFunc(GL_DST_COLOR, GL_ZERO);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1.0f, -4.0f);
        g.DrawEffects(stats);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glEnable(GL_CULL_FACE);
    }
    drawStatic(true);
    drawInstances(true);

    // Lines and particles: camera-facing strips and quads, blended, over the solid scene.
    useEffectProgram(false);
    for (BlendMode mode : {BlendMode::Alpha, BlendMode::Additive}) {
        g.BuildEffects(camera, frame, mode);
        Impl::UseBlend(mode);
        g.DrawEffects(stats);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

void GlBackend::RenderShadows(const Camera& camera, const RenderFrame& frame, const MeshLibrary& meshes, FrameStats& stats) {
    impl_->RenderShadows(camera, frame, meshes, stats);
}

bool GlBackend::CanShadow() const { return !impl_->shadowFailed; }

bool GlBackend::Software() const { return impl_->software; }

void GlBackend::BeginFrame() { impl_->shadowsReady = false; }

void GlBackend::BeginScene(Vec2 scene, Vec2 screen) {
    Impl& g = *impl_;
    int w = static_cast<int>(scene.x), h = static_cast<int>(scene.y);
    if (w >= static_cast<int>(screen.x) && h >= static_cast<int>(screen.y)) return;
    if (w != g.sceneWidth || h != g.sceneHeight) {
        if (!g.sceneFramebuffer) {
            glGenFramebuffers(1, &g.sceneFramebuffer);
            glGenTextures(1, &g.sceneColor);
            glGenRenderbuffers(1, &g.sceneDepth);
        }
        glBindTexture(GL_TEXTURE_2D, g.sceneColor);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // A software rasteriser stretches by the nearest pixel: bilinear costs it about 2 ms a
        // frame on two cores at 1280x720, nearly half of the stretch.
        const GLint filter = g.software ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindRenderbuffer(GL_RENDERBUFFER, g.sceneDepth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
        glBindFramebuffer(GL_FRAMEBUFFER, g.sceneFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g.sceneColor, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, g.sceneDepth);
        g.sceneWidth = w;
        g.sceneHeight = h;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, g.sceneFramebuffer);
    g.sceneBound = true;
    g.sceneScreen = screen;
}

void GlBackend::EndScene() {
    Impl& g = *impl_;
    if (!g.sceneBound) return;
    g.sceneBound = false;
    glDisable(GL_SCISSOR_TEST);
    // Stretched by a drawn quad: bilinear, by the nearest pixel on a software rasteriser.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, GLsizei(g.sceneScreen.x), GLsizei(g.sceneScreen.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glUseProgram(g.upscaleProgram);
    g.usedVariant = -1;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, g.sceneColor);
    glBindVertexArray(g.upscaleVao);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

void GlBackend::ScaleColors(float factor, Vec2 screen) {
    Impl& g = *impl_;
    // One plain quad blended with the picture: below 1 it keeps `factor` of each colour, above 1
    // it adds `factor - 1` of it.
    float amount = factor < 1 ? factor : factor - 1;
    Color color{amount, amount, amount, 1};
    UiVertex corner{};
    corner.color = color;
    corner.halfSize = screen * 0.5f;
    std::array<UiVertex, 6> quad{};
    const Vec2 points[6] = {{0, 0}, {screen.x, 0}, {screen.x, screen.y}, {0, 0}, {screen.x, screen.y}, {0, screen.y}};
    for (std::size_t i = 0; i < quad.size(); ++i) {
        quad[i] = corner;
        quad[i].position = points[i];
        quad[i].radialFill = 2;
    }
    glViewport(0, 0, GLsizei(screen.x), GLsizei(screen.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    if (factor < 1) glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    else glBlendFunc(GL_DST_COLOR, GL_ONE);
    const UiProgram& plain = g.ui[UiVariantOf(false, false)];
    glUseProgram(plain.id);
    glUniform2f(plain.screen, screen.x, screen.y);
    glBindVertexArray(g.uiVao);
    Stream(GL_ARRAY_BUFFER, g.uiVbo, g.uiCapacity, quad.data(), quad.size() * sizeof(UiVertex));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(quad.size()));
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

void GlBackend::DrawUi(const UiDrawList& ui, Vec2 screen, FrameStats& stats) {
    Impl& g = *impl_;
    if (ui.Vertices().empty()) return;
    glViewport(0, 0, GLsizei(screen.x), GLsizei(screen.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const UiProgram& u : g.ui) {
        glUseProgram(u.id);
        glUniform2f(u.screen, screen.x, screen.y);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(g.uiVao);
    Stream(GL_ARRAY_BUFFER, g.uiVbo, g.uiCapacity, ui.Vertices().data(), ui.Vertices().size() * sizeof(UiVertex));
    // Plain rectangles skip the texture and square glyphs and pictures the shape: per pixel they
    // cost a colour, or a colour and one texture fetch.
    int used = -1;
    for (const UiBatch& batch : ui.Batches()) {
        bool textured = g.HasTexture(batch.texture);
        int variant = UiVariantOf(textured, batch.shaped);
        if (variant != used) {
            glUseProgram(g.ui[variant].id);
            used = variant;
        }
        if (textured) glBindTexture(GL_TEXTURE_2D, g.TextureFor(batch.texture));
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
        ++stats.drawCalls;
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

std::optional<Image> GlBackend::ReadPixels(int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    Image image = Image::Filled(width, height, Color::Black());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> rows(image.rgba.size());
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    if (glGetError() != GL_NO_ERROR) return std::nullopt;
    // OpenGL reads from the bottom row up; pictures run from the top.
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    for (int row = 0; row < height; ++row)
        std::copy_n(&rows[(height - 1 - row) * stride], stride, &image.rgba[row * stride]);
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

}  // namespace vq
