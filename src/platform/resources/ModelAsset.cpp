#include "platform/resources/ModelAsset.h"

#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "platform/core/Log.h"
#include "platform/resources/MappedFile.h"
#include "platform/resources/Resources.h"

namespace vq {
namespace {

constexpr std::size_t kMaxJoints = 64;

/// A typed window on an accessor's bytes, checked to lie inside its buffer.
struct AccessorView {
    const unsigned char* data = nullptr;
    std::size_t count = 0;
    std::size_t stride = 0;
    int componentType = 0;
    int components = 0;
    bool normalized = false;

    double Component(std::size_t element, int c) const {
        const unsigned char* p = data + element * stride;
        switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: {
            float v;
            std::memcpy(&v, p + 4 * c, 4);
            return v;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return normalized ? p[c] / 255.0 : p[c];
        case TINYGLTF_COMPONENT_TYPE_BYTE: {
            auto v = static_cast<signed char>(p[c]);
            return normalized ? std::max(v / 127.0, -1.0) : v;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            std::uint16_t v;
            std::memcpy(&v, p + 2 * c, 2);
            return normalized ? v / 65535.0 : v;
        }
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
            std::int16_t v;
            std::memcpy(&v, p + 2 * c, 2);
            return normalized ? std::max(v / 32767.0, -1.0) : v;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
            std::uint32_t v;
            std::memcpy(&v, p + 4 * c, 4);
            return v;
        }
        default: return 0;
        }
    }
    float Float(std::size_t element, int c) const { return static_cast<float>(Component(element, c)); }
};

class Reader {
public:
    Reader(const tinygltf::Model& model, std::string& error) : m_(model), error_(error) {}

    bool Fail(const std::string& why) {
        if (error_.empty()) error_ = why;
        return false;
    }

    /// The accessor as `components` values a element, of the allowed component types.
    bool View(int index, int components, std::initializer_list<int> types, AccessorView& out, const char* what) {
        std::string name = std::string(what) + " accessor " + std::to_string(index);
        if (index < 0 || static_cast<std::size_t>(index) >= m_.accessors.size()) return Fail(name + " does not exist");
        const tinygltf::Accessor& a = m_.accessors[index];
        if (a.sparse.isSparse) return Fail(name + " is sparse, which is not supported");
        if (tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type)) != components)
            return Fail(name + " has the wrong number of values an element");
        if (std::find(types.begin(), types.end(), a.componentType) == types.end())
            return Fail(name + " has a component type that is not allowed here");
        if (a.bufferView < 0 || static_cast<std::size_t>(a.bufferView) >= m_.bufferViews.size())
            return Fail(name + " has no buffer view");
        const tinygltf::BufferView& v = m_.bufferViews[a.bufferView];
        if (v.buffer < 0 || static_cast<std::size_t>(v.buffer) >= m_.buffers.size()) return Fail(name + " has no buffer");
        const std::vector<unsigned char>& buffer = m_.buffers[v.buffer].data;
        const std::uint64_t componentSize = static_cast<std::uint64_t>(tinygltf::GetComponentSizeInBytes(a.componentType));
        const std::uint64_t element = componentSize * static_cast<std::uint64_t>(components);
        const std::uint64_t stride = v.byteStride ? v.byteStride : element;
        const std::uint64_t viewEnd = static_cast<std::uint64_t>(v.byteOffset) + v.byteLength;
        const std::uint64_t start = static_cast<std::uint64_t>(v.byteOffset) + a.byteOffset;
        if (stride < element || viewEnd > buffer.size() || a.count == 0 ||
            start + stride * (static_cast<std::uint64_t>(a.count) - 1) + element > viewEnd)
            return Fail(name + " reaches outside its buffer");
        out = {buffer.data() + start, a.count, static_cast<std::size_t>(stride), a.componentType, components, a.normalized};
        for (std::size_t i = 0; i < out.count && a.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT; ++i)
            for (int c = 0; c < components; ++c)
                if (!std::isfinite(out.Component(i, c))) return Fail(name + " holds a value that is not finite");
        return true;
    }

    bool Primitive(const tinygltf::Primitive& p, ModelPrimitive& out) {
        if (p.mode != -1 && p.mode != TINYGLTF_MODE_TRIANGLES) return Fail("a mesh is not made of triangles");
        auto attribute = [&](const char* key) {
            auto it = p.attributes.find(key);
            return it == p.attributes.end() ? -1 : it->second;
        };
        constexpr int F = TINYGLTF_COMPONENT_TYPE_FLOAT, UB = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE,
                      US = TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, UI = TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
        AccessorView positions;
        if (!View(attribute("POSITION"), 3, {F}, positions, "POSITION")) return false;
        const std::size_t n = positions.count;
        MeshData& mesh = out.mesh;
        mesh.vertices.resize(n);
        for (std::size_t i = 0; i < n; ++i)
            mesh.vertices[i].position = {-positions.Float(i, 0), positions.Float(i, 1), positions.Float(i, 2)};
        auto sameCount = [&](const AccessorView& v, const char* what) {
            return v.count == n || Fail(std::string(what) + " does not have one value a vertex");
        };
        if (int a = attribute("NORMAL"); a >= 0) {
            AccessorView v;
            if (!View(a, 3, {F}, v, "NORMAL") || !sameCount(v, "NORMAL")) return false;
            for (std::size_t i = 0; i < n; ++i)
                mesh.vertices[i].normal = Vec3{-v.Float(i, 0), v.Float(i, 1), v.Float(i, 2)}.Normalized();
            mesh.smooth = true;
        }
        for (int set = 0; set < 2; ++set) {
            int a = attribute(set == 0 ? "TEXCOORD_0" : "TEXCOORD_1");
            if (a < 0) continue;
            AccessorView v;
            if (!View(a, 2, {F, UB, US}, v, "TEXCOORD") || !sameCount(v, "TEXCOORD")) return false;
            for (std::size_t i = 0; i < n; ++i) (set == 0 ? mesh.vertices[i].uv : mesh.vertices[i].uv2) = {v.Float(i, 0), v.Float(i, 1)};
        }
        int joints = attribute("JOINTS_0"), weights = attribute("WEIGHTS_0");
        if (joints >= 0 && weights >= 0) {
            AccessorView j, w;
            if (!View(joints, 4, {UB, US}, j, "JOINTS_0") || !sameCount(j, "JOINTS_0") ||
                !View(weights, 4, {F, UB, US}, w, "WEIGHTS_0") || !sameCount(w, "WEIGHTS_0"))
                return false;
            for (std::size_t i = 0; i < n; ++i) {
                MeshVertex& v = mesh.vertices[i];
                float sum = 0;
                for (int c = 0; c < 4; ++c) {
                    double joint = j.Component(i, c);
                    if (joint >= kMaxJoints) return Fail("a vertex names joint " + std::to_string(int(joint)) + ", past the 64 a mesh may have");
                    v.joints[c] = static_cast<std::uint8_t>(joint);
                    v.weights[c] = std::max(0.0f, w.Float(i, c));
                    sum += v.weights[c];
                }
                if (sum <= 1e-6f) {
                    v.weights[0] = 1;
                    sum = 1;
                }
                for (float& weight : v.weights) weight /= sum;
            }
            mesh.skinned = true;
        }
        if (p.indices >= 0) {
            AccessorView v;
            if (!View(p.indices, 1, {UB, US, UI}, v, "index")) return false;
            if (v.count % 3 != 0) return Fail("a mesh's indices are not whole triangles");
            mesh.indices.resize(v.count);
            for (std::size_t i = 0; i < v.count; ++i) {
                double index = v.Component(i, 0);
                if (index >= static_cast<double>(n)) return Fail("a mesh's index is past its vertices");
                mesh.indices[i] = static_cast<std::uint32_t>(index);
            }
        } else {
            if (n % 3 != 0) return Fail("a mesh's vertices are not whole triangles");
            mesh.indices.resize(n);
            for (std::size_t i = 0; i < n; ++i) mesh.indices[i] = static_cast<std::uint32_t>(i);
        }
        // Mirroring x turns every triangle over: swapping two corners turns it back.
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
        if (mesh.indices.empty()) return Fail("a mesh has no triangles");
        mesh.ComputeBounds();
        out.material = p.material;
        if (p.material >= static_cast<int>(m_.materials.size())) return Fail("a mesh names a material that does not exist");
        return true;
    }

    bool Node(const tinygltf::Node& n, ModelNode& out) {
        out.name = n.name;
        out.mesh = n.mesh;
        out.skin = n.skin;
        if (n.mesh >= static_cast<int>(m_.meshes.size())) return Fail("a node names a mesh that does not exist");
        if (n.skin >= static_cast<int>(m_.skins.size())) return Fail("a node names a skin that does not exist");
        Vec3 t, s{1, 1, 1};
        Quat r;
        if (n.matrix.size() == 16) {
            const std::vector<double>& m = n.matrix;
            t = {float(m[12]), float(m[13]), float(m[14])};
            Vec3 c[3];
            for (int k = 0; k < 3; ++k) c[k] = {float(m[4 * k]), float(m[4 * k + 1]), float(m[4 * k + 2])};
            s = {c[0].Length(), c[1].Length(), c[2].Length()};
            if (s.x <= 0 || s.y <= 0 || s.z <= 0) return Fail("a node's matrix flattens it");
            r = Quat::LookRotation(c[2] / s.z, c[1] / s.y);
        } else {
            if (n.translation.size() == 3) t = {float(n.translation[0]), float(n.translation[1]), float(n.translation[2])};
            if (n.rotation.size() == 4)
                r = Quat{float(n.rotation[0]), float(n.rotation[1]), float(n.rotation[2]), float(n.rotation[3])}.Normalized();
            if (n.scale.size() == 3) s = {float(n.scale[0]), float(n.scale[1]), float(n.scale[2])};
        }
        for (float v : {t.x, t.y, t.z, r.x, r.y, r.z, r.w, s.x, s.y, s.z})
            if (!std::isfinite(v)) return Fail("a node's transform is not finite");
        out.position = {-t.x, t.y, t.z};
        out.rotation = {r.x, -r.y, -r.z, r.w};
        out.scale = s;
        return true;
    }

    bool Skin(const tinygltf::Skin& skin, const ModelAsset& asset, ModelSkin& out) {
        if (skin.joints.empty() || skin.joints.size() > kMaxJoints)
            return Fail("a skin has " + std::to_string(skin.joints.size()) + " joints (1 to 64 are drawn)");
        for (int j : skin.joints) {
            if (j < 0 || static_cast<std::size_t>(j) >= asset.nodes.size()) return Fail("a skin names a joint that does not exist");
            out.joints.push_back(j);
        }
        out.inverseBind.assign(out.joints.size(), Mat4::Identity());
        if (skin.inverseBindMatrices >= 0) {
            AccessorView v;
            if (!View(skin.inverseBindMatrices, 16, {TINYGLTF_COMPONENT_TYPE_FLOAT}, v, "inverse bind")) return false;
            if (v.count != out.joints.size()) return Fail("a skin's inverse bind matrices do not match its joints");
            for (std::size_t j = 0; j < v.count; ++j)
                for (int e = 0; e < 16; ++e) {
                    bool mirrored = (e / 4 == 0) != (e % 4 == 0);  // column 0 xor row 0 holds x
                    out.inverseBind[j].m[e] = mirrored ? -v.Float(j, e) : v.Float(j, e);
                }
        }
        // The joints hang below the parent of the one that no other joint holds.
        for (int j : out.joints) {
            int parent = asset.nodes[j].parent;
            if (std::find(out.joints.begin(), out.joints.end(), parent) == out.joints.end()) {
                out.root = parent;
                break;
            }
        }
        return true;
    }

    bool Clip(const tinygltf::Animation& a, std::size_t index, const ModelAsset& asset,
              std::shared_ptr<AnimationClip>& out) {
        std::map<int, AnimationClip::Curve> curves;
        for (const tinygltf::AnimationChannel& c : a.channels) {
            if (c.target_path == "weights") continue;
            if (c.target_node < 0 || static_cast<std::size_t>(c.target_node) >= asset.nodes.size())
                return Fail("a clip animates a node that does not exist");
            if (c.sampler < 0 || static_cast<std::size_t>(c.sampler) >= a.samplers.size())
                return Fail("a clip's channel has no sampler");
            const tinygltf::AnimationSampler& s = a.samplers[c.sampler];
            bool rotation = c.target_path == "rotation";
            if (!rotation && c.target_path != "translation" && c.target_path != "scale")
                return Fail("a clip animates \"" + c.target_path + "\"");
            AccessorView times, values;
            if (!View(s.input, 1, {TINYGLTF_COMPONENT_TYPE_FLOAT}, times, "clip time")) return false;
            if (!View(s.output, rotation ? 4 : 3,
                      rotation ? std::initializer_list<int>{TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_COMPONENT_TYPE_BYTE,
                                                            TINYGLTF_COMPONENT_TYPE_SHORT, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE,
                                                            TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT}
                               : std::initializer_list<int>{TINYGLTF_COMPONENT_TYPE_FLOAT},
                      values, "clip value"))
                return false;
            // Cubic keys hold an in-tangent, the value and an out-tangent: only the value is used.
            const bool cubic = s.interpolation == "CUBICSPLINE";
            const std::size_t per = cubic ? 3 : 1, offset = cubic ? 1 : 0;
            if (values.count != times.count * per) return Fail("a clip's keys do not have one value a time");
            AnimationClip::Curve& curve = curves[c.target_node];
            curve.path = asset.PathOf(c.target_node);
            const bool step = s.interpolation == "STEP";
            float last = 0;
            for (std::size_t k = 0; k < times.count; ++k) {
                float time = times.Float(k, 0);
                if (time < 0 || time < last) return Fail("a clip's key times go back");
                last = time;
                std::size_t e = k * per + offset;
                if (rotation) {
                    Quat q{values.Float(e, 0), -values.Float(e, 1), -values.Float(e, 2), values.Float(e, 3)};
                    curve.rotation.push_back({time, q.Normalized()});
                } else {
                    Vec3 v{values.Float(e, 0), values.Float(e, 1), values.Float(e, 2)};
                    if (c.target_path == "translation") curve.position.push_back({time, {-v.x, v.y, v.z}});
                    else curve.scale.push_back({time, v});
                }
            }
            if (rotation) curve.rotationStep = step;
            else if (c.target_path == "translation") curve.positionStep = step;
            else curve.scaleStep = step;
        }
        std::vector<AnimationClip::Curve> list;
        for (auto& [node, curve] : curves) list.push_back(std::move(curve));
        out = AnimationClip::Make(a.name.empty() ? "Clip" + std::to_string(index) : a.name, std::move(list), -1, false);
        return true;
    }

private:
    const tinygltf::Model& m_;
    std::string& error_;
};

/// The pictures are decoded by the engine from their checked buffer views, not by the parser.
bool KeepImageUndecoded(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
    return true;
}

bool Refuse(const std::string&, void*) { return false; }
std::string SameName(const std::string& path, void*) { return path; }
bool RefuseRead(std::vector<unsigned char>*, std::string* err, const std::string&, void*) {
    if (err) *err += "a model may not read other files";
    return false;
}
bool RefuseWrite(std::string*, const std::string&, const std::vector<unsigned char>&, void*) { return false; }

bool ReadImages(const tinygltf::Model& m, ModelAsset& asset, std::string& error) {
    for (const tinygltf::Image& image : m.images) {
        ModelPicture picture;
        picture.name = asset.name + " picture " + image.name;
        std::optional<ImageSize> size;
        if (image.bufferView >= 0 && static_cast<std::size_t>(image.bufferView) < m.bufferViews.size()) {
            const tinygltf::BufferView& v = m.bufferViews[image.bufferView];
            if (v.buffer >= 0 && static_cast<std::size_t>(v.buffer) < m.buffers.size() &&
                static_cast<std::uint64_t>(v.byteOffset) + v.byteLength <= m.buffers[v.buffer].data.size()) {
                const auto* bytes = reinterpret_cast<const char*>(m.buffers[v.buffer].data.data() + v.byteOffset);
                picture.encoded.assign(bytes, v.byteLength);
                size = Image::SizeOf(picture.encoded, picture.name);
            }
        }
        if (!size) {
            error = "picture \"" + image.name + "\" is not an embedded image that can be decoded";
            return false;
        }
        picture.width = size->width;
        picture.height = size->height;
        asset.images.push_back(std::move(picture));
    }
    return true;
}

int ImageOf(const tinygltf::Model& m, int texture) {
    if (texture < 0 || static_cast<std::size_t>(texture) >= m.textures.size()) return -1;
    int source = m.textures[texture].source;
    return source >= 0 && static_cast<std::size_t>(source) < m.images.size() ? source : -1;
}

Color ColorOf(const std::vector<double>& v, Color fallback) {
    if (v.size() < 3) return fallback;
    Color c{float(v[0]), float(v[1]), float(v[2]), v.size() > 3 ? float(v[3]) : 1.0f};
    for (float x : {c.r, c.g, c.b, c.a})
        if (!std::isfinite(x)) return fallback;
    return {Clamp01(c.r), Clamp01(c.g), Clamp01(c.b), Clamp01(c.a)};
}

bool BuildTree(const tinygltf::Model& m, ModelAsset& asset, std::string& error) {
    for (std::size_t i = 0; i < m.nodes.size(); ++i)
        for (int child : m.nodes[i].children) {
            if (child < 0 || static_cast<std::size_t>(child) >= m.nodes.size()) {
                error = "a node names a child that does not exist";
                return false;
            }
            if (asset.nodes[child].parent >= 0 || child == static_cast<int>(i)) {
                error = "a node has two parents or holds itself";
                return false;
            }
            asset.nodes[child].parent = static_cast<int>(i);
            asset.nodes[i].children.push_back(child);
        }
    // With one parent each, a node that never reaches the top is in a loop.
    for (std::size_t i = 0; i < asset.nodes.size(); ++i) {
        int steps = 0;
        for (int n = static_cast<int>(i); n >= 0; n = asset.nodes[n].parent)
            if (++steps > static_cast<int>(asset.nodes.size())) {
                error = "the node tree has a loop";
                return false;
            }
    }
    int scene = m.defaultScene >= 0 ? m.defaultScene : 0;
    if (static_cast<std::size_t>(scene) < m.scenes.size()) {
        for (int n : m.scenes[scene].nodes)
            if (n >= 0 && static_cast<std::size_t>(n) < asset.nodes.size() && asset.nodes[n].parent < 0 &&
                std::find(asset.roots.begin(), asset.roots.end(), n) == asset.roots.end())
                asset.roots.push_back(n);
    } else {
        for (std::size_t i = 0; i < asset.nodes.size(); ++i)
            if (asset.nodes[i].parent < 0) asset.roots.push_back(static_cast<int>(i));
    }
    return true;
}

/// How far any vertex a skin moves lies from the rest position of the joint moving it most.
void MeasureReach(ModelAsset& asset) {
    for (const ModelNode& node : asset.nodes) {
        if (node.skin < 0 || node.mesh < 0) continue;
        ModelSkin& skin = asset.skins[node.skin];
        std::vector<Vec3> rest;
        for (const Mat4& inverseBind : skin.inverseBind) rest.push_back(inverseBind.Inverse().MultiplyPoint({}));
        for (const ModelPrimitive& p : asset.meshes[node.mesh])
            for (const MeshVertex& v : p.mesh.vertices) {
                int most = static_cast<int>(std::max_element(v.weights, v.weights + 4) - v.weights);
                std::size_t joint = v.joints[most];
                if (joint < rest.size()) skin.reach = std::max(skin.reach, Distance(rest[joint], v.position));
            }
    }
}

}  // namespace

std::string ModelAsset::PathOf(int node) const {
    std::string path;
    for (int n = node; n >= 0; n = nodes[n].parent) path = path.empty() ? nodes[n].name : nodes[n].name + "/" + path;
    return path;
}

int ModelAsset::FindNode(std::string_view nameOrPath) const {
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].name == nameOrPath) return static_cast<int>(i);
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (PathOf(static_cast<int>(i)) == nameOrPath) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimationClip> ModelAsset::FindClip(std::string_view clipName) const {
    for (const auto& clip : clips)
        if (clip->name() == clipName) return clip;
    return nullptr;
}

std::optional<Image> ModelPicture::Decode() const {
    std::optional<Image> image = Image::Decode(encoded, name);
    if (image && (image->width != width || image->height != height)) {
        log::Error("image " + name + " decoded to another size than its header gives");
        return std::nullopt;
    }
    return image;
}

std::shared_ptr<ModelAsset> ParseGlb(std::string_view bytes, const std::string& name, std::string& error) {
    error.clear();
    if (bytes.size() > std::numeric_limits<unsigned int>::max()) {
        error = "model " + name + " is too large";
        return nullptr;
    }
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(KeepImageUndecoded, nullptr);
    loader.SetFsCallbacks({Refuse, SameName, RefuseRead, RefuseWrite, nullptr});
    tinygltf::Model m;
    std::string err, warn;
    if (!loader.LoadBinaryFromMemory(&m, &err, &warn, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned int>(bytes.size()), "")) {
        while (!err.empty() && err.back() == '\n') err.pop_back();
        error = "model " + name + " cannot be read: " + (err.empty() ? "it is not a glTF binary" : err);
        return nullptr;
    }
    auto asset = std::make_shared<ModelAsset>();
    asset->name = name;
    Reader reader(m, error);
    asset->nodes.resize(m.nodes.size());
    bool ok = true;
    for (std::size_t i = 0; ok && i < m.nodes.size(); ++i) ok = reader.Node(m.nodes[i], asset->nodes[i]);
    ok = ok && BuildTree(m, *asset, error) && ReadImages(m, *asset, error);
    for (std::size_t i = 0; ok && i < m.meshes.size(); ++i) {
        asset->meshes.emplace_back();
        for (const tinygltf::Primitive& p : m.meshes[i].primitives) {
            asset->meshes.back().emplace_back();
            ok = ok && reader.Primitive(p, asset->meshes.back().back());
        }
    }
    for (const tinygltf::Material& mat : m.materials) {
        ModelMaterial out;
        out.name = mat.name;
        out.baseColor = ColorOf(mat.pbrMetallicRoughness.baseColorFactor, Color::White());
        out.albedoImage = ImageOf(m, mat.pbrMetallicRoughness.baseColorTexture.index);
        out.emissive = ColorOf(mat.emissiveFactor, Color::Black());
        out.emissiveImage = ImageOf(m, mat.emissiveTexture.index);
        out.blended = mat.alphaMode == "BLEND";
        asset->materials.push_back(out);
    }
    for (std::size_t i = 0; ok && i < m.skins.size(); ++i) {
        asset->skins.emplace_back();
        ok = reader.Skin(m.skins[i], *asset, asset->skins.back());
    }
    for (std::size_t i = 0; ok && i < m.nodes.size(); ++i) {
        const ModelNode& node = asset->nodes[i];
        if (node.skin < 0 || node.mesh < 0) continue;
        for (const ModelPrimitive& p : asset->meshes[node.mesh])
            for (const MeshVertex& v : p.mesh.vertices)
                for (std::uint8_t j : v.joints)
                    if (j >= asset->skins[node.skin].joints.size()) ok = reader.Fail("a vertex names a joint its skin does not have");
    }
    for (std::size_t i = 0; ok && i < m.animations.size(); ++i) {
        asset->clips.emplace_back();
        ok = reader.Clip(m.animations[i], i, *asset, asset->clips.back());
    }
    if (!ok) {
        error = "model " + name + " is broken: " + error;
        return nullptr;
    }
    MeasureReach(*asset);
    return asset;
}

namespace {
std::map<std::string, std::shared_ptr<ModelAsset>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<ModelAsset>, std::less<>> cache;
    return cache;
}

/// Models read ahead by other threads, waiting for Load to take them into the cache.
struct ReadAheads {
    std::mutex mutex;
    std::condition_variable arrived;
    std::set<std::string, std::less<>> claimed;  // read ahead, being read, or loaded
    std::map<std::string, std::shared_ptr<ModelAsset>, std::less<>> ready;
};

ReadAheads& Ahead() {
    static ReadAheads ahead;
    return ahead;
}

std::atomic<bool> gDecodeAhead{false};

std::shared_ptr<ModelAsset> ReadModel(const std::string& path) {
    auto file = resources::Locate(path);
    if (!file) {
        log::Error("model " + path + " not found");
        return nullptr;
    }
    // Mapped, not copied: the parser copies what it keeps.
    auto bytes = resources::MappedFile::Open(*file);
    if (!bytes) {
        log::Error("model " + path + " cannot be read");
        return nullptr;
    }
    std::string error;
    auto asset = ParseGlb(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), path, error);
    if (!asset) log::Error(error);
    return asset;
}

void CollectModelPaths(const Json& value, std::vector<std::string>& paths) {
    if (value.IsString()) {
        const std::string& text = value.AsString();
        if (text.size() > 4 && text.compare(text.size() - 4, 4, ".glb") == 0) paths.push_back(text);
    } else if (value.IsArray()) {
        for (const Json& item : value.AsArray()) CollectModelPaths(item, paths);
    } else if (value.IsObject()) {
        for (const auto& [key, item] : value.AsObject()) CollectModelPaths(item, paths);
    }
}

int ThreadsAllowed() {
    cpu_set_t set;
    CPU_ZERO(&set);
    int cores = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
    return std::clamp(cores, 1, 8);
}

}  // namespace

std::shared_ptr<const ModelAsset> ModelAssets::Load(std::string_view resourcePath) {
    auto& cache = Cache();
    if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
    std::string path(resourcePath);
    std::shared_ptr<ModelAsset> asset;
    ReadAheads& ahead = Ahead();
    std::unique_lock lock(ahead.mutex);
    if (ahead.claimed.insert(path).second) {
        lock.unlock();
        asset = ReadModel(path);
    } else {
        // Read ahead, or being read ahead right now.
        ahead.arrived.wait(lock, [&] { return ahead.ready.count(path) > 0; });
        auto it = ahead.ready.find(path);
        asset = std::move(it->second);
        ahead.ready.erase(it);
    }
    cache.emplace(path, asset);
    return asset;
}

void ModelAssets::ReadAheadFor(const Json& document) {
    std::vector<std::string> paths;
    CollectModelPaths(document, paths);
    ReadAheads& ahead = Ahead();
    {
        std::lock_guard lock(ahead.mutex);
        std::vector<std::string> unclaimed;
        for (std::string& path : paths)
            if (ahead.claimed.insert(path).second) unclaimed.push_back(std::move(path));
        paths = std::move(unclaimed);
    }
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next++) < paths.size();) {
            std::shared_ptr<ModelAsset> asset = ReadModel(paths[i]);
            if (asset && gDecodeAhead)
                for (ModelPicture& picture : asset->images) picture.decoded = picture.Decode();
            std::lock_guard lock(ahead.mutex);
            ahead.ready[paths[i]] = std::move(asset);
            ahead.arrived.notify_all();
        }
    };
    std::vector<std::thread> helpers;
    const int threads = std::min(ThreadsAllowed(), static_cast<int>(paths.size()));
    for (int t = 1; t < threads; ++t) helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers) helper.join();
}

void ModelAssets::DecodePicturesAhead(bool decode) { gDecodeAhead = decode; }

void ModelAssets::ReleaseUploaded(std::string_view resourcePath) {
    auto it = Cache().find(resourcePath);
    if (it == Cache().end() || !it->second) return;
    for (ModelPicture& picture : it->second->images) {
        std::string().swap(picture.encoded);
        picture.decoded.reset();
    }
    for (auto& primitives : it->second->meshes)
        for (ModelPrimitive& primitive : primitives) {
            std::vector<MeshVertex>().swap(primitive.mesh.vertices);
            std::vector<std::uint32_t>().swap(primitive.mesh.indices);
        }
}

void ModelAssets::Clear() {
    std::lock_guard lock(Ahead().mutex);
    // Models still being read ahead stay claimed: Load waits for them.
    for (const auto& [path, asset] : Cache()) Ahead().claimed.erase(path);
    for (const auto& [path, asset] : Ahead().ready) Ahead().claimed.erase(path);
    Ahead().ready.clear();
    Cache().clear();
}

}  // namespace vq
