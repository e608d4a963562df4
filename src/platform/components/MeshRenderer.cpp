/*
 * Picks a mesh and material from scene fields and keeps the component in the render system's mesh
 * list while it is enabled. Load takes either an authored vertex list, built and shared through
 * VertexMesh, or a primitive looked up by name. Code that already has a mesh calls Show, which
 * replaces mesh, material and static flag together.
 */
#include "platform/components/MeshRenderer.h"

#include <map>
#include <string>

#include "platform/components/RenderSystem.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadContext.h"

namespace vq {

VQ_REGISTER_COMPONENT(MeshRenderer);

namespace {

std::optional<PrimitiveShape> PrimitiveByName(const std::string& name) {
    static const std::map<std::string, PrimitiveShape> shapes = {
        {"box", PrimitiveShape::Box}, {"sphere", PrimitiveShape::Sphere}, {"capsule", PrimitiveShape::Capsule},
        {"cylinder", PrimitiveShape::Cylinder}, {"plane", PrimitiveShape::Plane}, {"quad", PrimitiveShape::Quad}};
    auto it = shapes.find(name);
    if (it == shapes.end()) return std::nullopt;
    return it->second;
}

// Authored vertex meshes are added once per distinct content, not once per copy.
MeshHandle VertexMesh(const Json& f) {
    static std::map<std::string, MeshHandle> cache;
    // The key is the JSON text of both arrays, so equal lists share one mesh, while the same shape
    // with its vertices in another order gets its own.
    std::string key = f["vertices"].Dump() + f["triangles"].Dump();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::vector<Vec3> positions;
    const auto& vertices = f["vertices"].AsArray();
    for (const Json& i : f["triangles"].AsArray()) {
        // A negative index wraps to a huge unsigned value, so the one check below rejects it too,
        // along with the -1 default.
        auto index = static_cast<std::size_t>(i.AsInt(-1));
        if (index >= vertices.size()) {
            log::Error("a mesh's triangle names vertex " + i.Dump() + " of " + std::to_string(vertices.size()));
            return {};
        }
        // Each triangle corner gets its own position: a quad of 4 vertices and 6 indices gives 6
        // positions.
        positions.push_back(LoadContext::ReadVec3(vertices[index], {}));
    }
    MeshHandle handle = RenderSystem::Instance().renderer().Meshes().Add(MeshData::FromTriangles(positions));
    cache.emplace(key, handle);
    return handle;
}

BlendMode BlendByName(const std::string& name) {
    if (name == "alpha") return BlendMode::Alpha;
    if (name == "additive") return BlendMode::Additive;
    return BlendMode::Opaque;
}

}  // namespace

void MeshRenderer::Load(const Json& f, const LoadContext& context) {
    Component::Load(f, context);
    if (f.Has("vertices")) {
        mesh_ = VertexMesh(f);
    } else {
        std::string name = f.Get("mesh", "box");
        auto shape = PrimitiveByName(name);
        if (!shape) log::Error("unknown mesh \"" + name + "\" on " + gameObject().name() + "; drawn as a box");
        mesh_ = RenderSystem::Instance().renderer().Meshes().Primitive(shape.value_or(PrimitiveShape::Box));
    }
    material_.color = LoadContext::ReadColor(f["color"], material_.color);
    material_.unlit = f.Get("unlit", material_.unlit);
    material_.blend = BlendByName(f.Get("blend", "opaque"));
    // Blended materials are unlit unless the scene says otherwise: "additive" alone glows, while
    // an explicit "unlit": false stays lit.
    if (material_.blend != BlendMode::Opaque) material_.unlit = f.Get("unlit", true);
    static_ = f.Get("static", static_);
}

void MeshRenderer::Show(MeshHandle mesh, const Material& material, bool isStatic) {
    mesh_ = mesh;
    material_ = material;
    static_ = isStatic;
}

void MeshRenderer::OnEnable() { RenderSystem::Instance().Add(RenderSystem::Instance().meshes, this); }
void MeshRenderer::OnDisable() { RenderSystem::Instance().Remove(RenderSystem::Instance().meshes, this); }

}  // namespace vq
