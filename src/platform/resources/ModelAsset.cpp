/*
 * Turns .glb bytes into a ModelAsset and keeps loaded models in a cache. ParseGlb splits the file,
 * then fills nodes, tree, pictures, meshes, materials, skins and clips in an order that lets later
 * steps index earlier ones; a failure gives one error and no model. Geometry, transforms and clips
 * are all mirrored in x, so a change to one needs the others. ReadAheadFor parses on several
 * threads and passes results to Load through a locked map. The cache itself has no lock in Load,
 * so the calls that use it belong on one thread.
 */
#include "platform/resources/ModelAsset.h"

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

// Vertices store joint numbers in a byte, so this must not pass 256. The error texts spell the
// number out and need changing with it.
constexpr std::size_t kMaxJoints = 64;

// glTF's component types.
constexpr int kByte = 5120, kUnsignedByte = 5121, kShort = 5122, kUnsignedShort = 5123, kUnsignedInt = 5125, kFloat = 5126;

// View checks the type against its allowed list first, so the 0 for an unknown type does not reach
// the size sums.
int ComponentSize(int type) {
    switch (type) {
    case kByte:
    case kUnsignedByte: return 1;
    case kShort:
    case kUnsignedShort: return 2;
    case kUnsignedInt:
    case kFloat: return 4;
    default: return 0;
    }
}

/// Values an element of an accessor's "type" holds; 0 for a type glTF does not have.
int ComponentsIn(const std::string& type) {
    static const std::pair<const char*, int> kTypes[] = {{"SCALAR", 1}, {"VEC2", 2}, {"VEC3", 3}, {"VEC4", 4},
                                                         {"MAT2", 4},   {"MAT3", 9}, {"MAT4", 16}};
    for (const auto& [name, count] : kTypes)
        if (type == name) return count;
    return 0;
}

/// A whole number member; `fallback` when it is missing or no int.
int IntOf(const Json& object, std::string_view key, int fallback = -1) { return object.Get(key, fallback); }

/// A size or offset member: missing is 0; nothing when it is negative, no whole number or past 4 GB
/// (no model file is larger, and the checks' sums then cannot overflow).
std::optional<std::uint64_t> SizeOf(const Json& object, std::string_view key) {
    const Json* value = object.Find(key);
    if (!value) return 0;
    if (!value->IsInt() || value->AsInt() < 0 || value->AsInt() > 0xFFFFFFFFll) return std::nullopt;
    return static_cast<std::uint64_t>(value->AsInt());
}

// One entry that is no number empties the whole list, so callers that test the length fall back to
// their default rather than use shifted values.
std::vector<double> NumbersOf(const Json& array) {
    std::vector<double> numbers;
    for (const Json& item : array.AsArray()) {
        if (!item.IsNumber()) return {};
        numbers.push_back(item.AsDouble());
    }
    return numbers;
}

/// Indices in an array; one that is no int in range reads as -1.
std::vector<int> IndicesOf(const Json& array) {
    std::vector<int> indices;
    for (const Json& item : array.AsArray()) {
        const std::int64_t v = item.IsInt() ? item.AsInt() : -1;
        indices.push_back(v >= 0 && v <= std::numeric_limits<int>::max() ? static_cast<int>(v) : -1);
    }
    return indices;
}

/// The JSON and binary chunks of a .glb; false, with the reason, when they do not fit its bytes.
bool SplitChunks(std::string_view bytes, std::string_view& json, std::string_view& bin, std::string& error) {
    // Copied bytewise because the offset need not be aligned for an integer. The machine must be
    // little-endian, as glTF is. Callers check the bounds before asking.
    auto word = [&](std::size_t at) {
        std::uint32_t v;
        std::memcpy(&v, bytes.data() + at, 4);
        return v;
    };
    // Twelve bytes of file header and eight of chunk header are the least that the reads below
    // touch.
    if (bytes.size() < 20 || bytes.substr(0, 4) != "glTF") {
        error = "it is not a glTF binary";
        return false;
    }
    // Held in 64 bits so that adding 20 to a huge length from the file cannot wrap round and pass
    // the check.
    const std::uint64_t length = word(8), jsonLength = word(12);
    if (word(4) != 2 || length > bytes.size() || jsonLength == 0 || 20 + jsonLength > length || word(16) != 0x4E4F534A) {
        error = "its header or JSON chunk does not fit the file";
        return false;
    }
    json = bytes.substr(20, jsonLength);
    bin = {};
    const std::uint64_t binAt = 20 + jsonLength;
    // A file may end after its JSON. The binary chunk is then empty, and a buffer that claims any
    // bytes is refused later.
    if (binAt == length) return true;
    // The first test keeps the two reads after it inside the file. With 100 bytes of JSON, the
    // chunk's length is at 120, its type at 124 and its data from 128.
    if (binAt + 8 > length || word(binAt + 4) != 0x004E4942 || binAt + 8 + word(binAt) > length) {
        error = "its binary chunk does not fit the file";
        return false;
    }
    bin = bytes.substr(binAt + 8, word(binAt));
    return true;
}

/// A typed window on an accessor's bytes, checked to lie inside its buffer.
struct AccessorView {
    // Borrowed from the file's bytes, so a view must not outlive them.
    const unsigned char* data = nullptr;
    std::size_t count = 0;
    // Bytes from one element to the next; larger than an element when several attributes are
    // interleaved.
    std::size_t stride = 0;
    int componentType = 0;
    int components = 0;
    // Integers then stand for fractions: 0 to 1 when unsigned, -1 to 1 when signed.
    bool normalized = false;

    // A double holds every component type exactly, 32-bit indices included. Neither element nor c
    // is checked here: callers stay below count and components.
    double Component(std::size_t element, int c) const {
        const unsigned char* p = data + element * stride;
        switch (componentType) {
        case kFloat: {
            float v;
            std::memcpy(&v, p + 4 * c, 4);
            return v;
        }
        case kUnsignedByte: return normalized ? p[c] / 255.0 : p[c];
        case kByte: {
            auto v = static_cast<signed char>(p[c]);
            // The signed range has one more step below zero: -128 / 127 is about -1.008, so it is
            // held at -1. Shorts do the same.
            return normalized ? std::max(v / 127.0, -1.0) : v;
        }
        case kUnsignedShort: {
            std::uint16_t v;
            std::memcpy(&v, p + 2 * c, 2);
            return normalized ? v / 65535.0 : v;
        }
        case kShort: {
            std::int16_t v;
            std::memcpy(&v, p + 2 * c, 2);
            return normalized ? std::max(v / 32767.0, -1.0) : v;
        }
        case kUnsignedInt: {
            std::uint32_t v;
            std::memcpy(&v, p + 4 * c, 4);
            return v;
        }
        default: return 0;
        }
    }
    float Float(std::size_t element, int c) const {
        // Most values are floats: read them straight, without the double and the switch.
        if (componentType == kFloat) {
            float v;
            std::memcpy(&v, data + element * stride + 4 * c, 4);
            return v;
        }
        return static_cast<float>(Component(element, c));
    }
    /// Whether every float value is finite (an exponent of all ones is an infinity or not a number).
    bool FloatsFinite() const {
        // Reads four bytes a component whatever the type, so it suits float accessors alone; View
        // tests the type before calling it.
        for (std::size_t i = 0; i < count; ++i)
            for (int c = 0; c < components; ++c) {
                std::uint32_t bits;
                std::memcpy(&bits, data + i * stride + 4 * c, 4);
                if ((bits & 0x7F800000u) == 0x7F800000u) return false;
            }
        return true;
    }
};

/// The JSON of a .glb and its buffers, which are the file's binary chunk: a buffer elsewhere (a
/// file or a data address) is refused.
bool ReadDocument(std::string_view bytes, std::optional<Json>& document, std::vector<std::string_view>& buffers, std::string& error) {
    std::string_view json, bin;
    if (!SplitChunks(bytes, json, bin, error)) return false;
    document = Json::Parse(json);
    if (!document || !document->IsObject()) {
        error = "its JSON does not parse";
        return false;
    }
    if (!(*document)["asset"].Has("version")) {
        error = "it has no \"asset\" with a version";
        return false;
    }
    // Each view is trimmed to the buffer's own length, as the chunk may be padded: a buffer of 10
    // bytes in a chunk of 12 is accepted and seen as 10.
    for (const Json& buffer : (*document)["buffers"].AsArray()) {
        const std::optional<std::uint64_t> length = SizeOf(buffer, "byteLength");
        if (buffer.Has("uri")) {
            error = "a model may not read other files";
            return false;
        }
        if (!buffer.Has("byteLength") || !length || *length > bin.size()) {
            error = "a buffer is larger than the file's binary chunk";
            return false;
        }
        buffers.push_back(bin.substr(0, *length));
    }
    return true;
}

// Reads the parts of a document into a ModelAsset. It keeps references to the document's arrays
// and to the error text, so both must outlive it. Its reading methods return false on failure and
// may leave their output half filled, which is why ParseGlb then drops the whole asset.
class Reader {
public:
    Reader(const Json& document, std::vector<std::string_view> buffers, std::string& error)
        : accessors_(document["accessors"].AsArray()),
          views_(document["bufferViews"].AsArray()),
          materials_(document["materials"].AsArray()),
          meshes_(document["meshes"].AsArray()),
          skins_(document["skins"].AsArray()),
          buffers_(std::move(buffers)),
          error_(error) {}

    bool Fail(const std::string& why) {
        // The first reason stays, since later failures tend to follow from it. The text must
        // therefore be empty when reading starts.
        if (error_.empty()) error_ = why;
        return false;
    }

    /// The accessor as `components` values a element, of the allowed component types.
    bool View(int index, int components, std::initializer_list<int> types, AccessorView& out, const char* what) {
        std::string name = std::string(what) + " accessor " + std::to_string(index);
        if (index < 0 || static_cast<std::size_t>(index) >= accessors_.size()) return Fail(name + " does not exist");
        const Json& a = accessors_[index];
        // A sparse accessor changes some values through extra arrays; reading only its base would
        // give wrong data without a word.
        if (a.Has("sparse")) return Fail(name + " is sparse, which is not supported");
        if (ComponentsIn(a.Get("type", "")) != components) return Fail(name + " has the wrong number of values an element");
        const int componentType = IntOf(a, "componentType", 0);
        if (std::find(types.begin(), types.end(), componentType) == types.end())
            return Fail(name + " has a component type that is not allowed here");
        const int viewIndex = IntOf(a, "bufferView");
        if (viewIndex < 0 || static_cast<std::size_t>(viewIndex) >= views_.size()) return Fail(name + " has no buffer view");
        const Json& v = views_[viewIndex];
        const int bufferIndex = IntOf(v, "buffer");
        if (bufferIndex < 0 || static_cast<std::size_t>(bufferIndex) >= buffers_.size()) return Fail(name + " has no buffer");
        const std::string_view buffer = buffers_[bufferIndex];
        const std::uint64_t element = static_cast<std::uint64_t>(ComponentSize(componentType)) * static_cast<std::uint64_t>(components);
        auto viewOffset = SizeOf(v, "byteOffset"), viewLength = SizeOf(v, "byteLength"), byteStride = SizeOf(v, "byteStride"),
             offset = SizeOf(a, "byteOffset"), count = SizeOf(a, "count");
        if (!viewOffset || !viewLength || !byteStride || !offset || !count) return Fail(name + " reaches outside its buffer");
        // No stride, or 0, means tightly packed: three floats lie 12 bytes apart.
        const std::uint64_t stride = *byteStride ? *byteStride : element;
        const std::uint64_t viewEnd = *viewOffset + *viewLength;
        const std::uint64_t start = *viewOffset + *offset;
        // The last element needs only its own bytes, not a full stride. A view at 100 of length
        // 360, offset 12, stride 32, ten elements of 12 bytes: the last ends at 112 + 288 + 12 =
        // 412, within 460. A count of 0 is refused before 1 is taken from it, which would wrap.
        if (stride < element || viewEnd > buffer.size() || *count == 0 || start + stride * (*count - 1) + element > viewEnd)
            return Fail(name + " reaches outside its buffer");
        out = {reinterpret_cast<const unsigned char*>(buffer.data()) + start, static_cast<std::size_t>(*count),
               static_cast<std::size_t>(stride), componentType, components, a.Get("normalized", false)};
        // Checked once here, so the code using positions, weights and key times need not test each
        // value.
        if (componentType == kFloat && !out.FloatsFinite()) return Fail(name + " holds a value that is not finite");
        return true;
    }

    bool Primitive(const Json& p, ModelPrimitive& out) {
        constexpr int kTriangles = 4;
        if (IntOf(p, "mode", kTriangles) != kTriangles) return Fail("a mesh is not made of triangles");
        const Json& attributes = p["attributes"];
        auto attribute = [&](const char* key) { return IntOf(attributes, key); };
        constexpr int F = kFloat, UB = kUnsignedByte, US = kUnsignedShort, UI = kUnsignedInt;
        AccessorView positions;
        if (!View(attribute("POSITION"), 3, {F}, positions, "POSITION")) return false;
        // Positions set the vertex count; sameCount holds every other attribute to it, so the
        // loops below can use one index for all.
        const std::size_t n = positions.count;
        MeshData& mesh = out.mesh;
        mesh.vertices.resize(n);
        // glTF is right-handed, and negating x turns it into a left-handed space. Normals, nodes,
        // bind matrices and clips get the matching change.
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
        // Skinning needs both attributes; with only one the mesh is read as a rigid one.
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
                    // Tested before the cast, because a joint number from a 16-bit accessor may
                    // not fit the byte it is stored in.
                    if (joint >= kMaxJoints) return Fail("a vertex names joint " + std::to_string(int(joint)) + ", past the 64 a mesh may have");
                    v.joints[c] = static_cast<std::uint8_t>(joint);
                    v.weights[c] = std::max(0.0f, w.Float(i, c));
                    sum += v.weights[c];
                }
                // A vertex with no weight follows its first joint fully, which also avoids
                // dividing by zero. Otherwise weights are scaled to add up to 1: 0.5 and 0.25
                // become 0.667 and 0.333.
                if (sum <= 1e-6f) {
                    v.weights[0] = 1;
                    sum = 1;
                }
                for (float& weight : v.weights) weight /= sum;
            }
            mesh.skinned = true;
        }
        if (const int indices = IntOf(p, "indices"); indices >= 0) {
            AccessorView v;
            if (!View(indices, 1, {UB, US, UI}, v, "index")) return false;
            if (v.count % 3 != 0) return Fail("a mesh's indices are not whole triangles");
            mesh.indices.resize(v.count);
            for (std::size_t i = 0; i < v.count; ++i) {
                double index = v.Component(i, 0);
                // Past this check an index can be used on the vertices without another test.
                if (index >= static_cast<double>(n)) return Fail("a mesh's index is past its vertices");
                mesh.indices[i] = static_cast<std::uint32_t>(index);
            }
        } else {
            // Without indices every three vertices in a row form a triangle, so the list is simply
            // 0, 1, 2 and on.
            if (n % 3 != 0) return Fail("a mesh's vertices are not whole triangles");
            mesh.indices.resize(n);
            for (std::size_t i = 0; i < n; ++i) mesh.indices[i] = static_cast<std::uint32_t>(i);
        }
        // Mirroring x turns every triangle over: swapping two corners turns it back.
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
        if (mesh.indices.empty()) return Fail("a mesh has no triangles");
        mesh.ComputeBounds();
        // Stays -1 for no material. The bound comes from the JSON array because ParseGlb fills the
        // asset's materials after the meshes.
        out.material = IntOf(p, "material");
        if (out.material >= static_cast<int>(materials_.size())) return Fail("a mesh names a material that does not exist");
        return true;
    }

    bool Node(const Json& n, ModelNode& out) {
        out.name = n.Get("name", "");
        out.mesh = IntOf(n, "mesh");
        out.skin = IntOf(n, "skin");
        // Compared with the JSON arrays, as the asset has no meshes or skins yet when nodes are
        // read. A -1 passes and means none.
        if (out.mesh >= static_cast<int>(meshes_.size())) return Fail("a node names a mesh that does not exist");
        if (out.skin >= static_cast<int>(skins_.size())) return Fail("a node names a skin that does not exist");
        Vec3 t, s{1, 1, 1};
        Quat r;
        // The matrix is stored by columns: numbers 12 to 14 are the translation, and the lengths
        // of the first three columns are the scale. A second column of (0, 2, 0) gives a y scale
        // of 2. The rotation is rebuilt from the third column as forward and the second as up.
        const std::vector<double> m = NumbersOf(n["matrix"]);
        if (m.size() == 16) {
            t = {float(m[12]), float(m[13]), float(m[14])};
            Vec3 c[3];
            for (int k = 0; k < 3; ++k) c[k] = {float(m[4 * k]), float(m[4 * k + 1]), float(m[4 * k + 2])};
            s = {c[0].Length(), c[1].Length(), c[2].Length()};
            // The columns are divided by these lengths next, so a zero must stop here.
            if (s.x <= 0 || s.y <= 0 || s.z <= 0) return Fail("a node's matrix flattens it");
            r = Quat::LookRotation(c[2] / s.z, c[1] / s.y);
        } else {
            const std::vector<double> translation = NumbersOf(n["translation"]), rotation = NumbersOf(n["rotation"]),
                                      scale = NumbersOf(n["scale"]);
            // A part that is missing or has the wrong number of values keeps its default; the
            // scale's is 1 on each axis.
            if (translation.size() == 3) t = {float(translation[0]), float(translation[1]), float(translation[2])};
            if (rotation.size() == 4) r = Quat{float(rotation[0]), float(rotation[1]), float(rotation[2]), float(rotation[3])}.Normalized();
            if (scale.size() == 3) s = {float(scale[0]), float(scale[1]), float(scale[2])};
        }
        // Also catches a matrix holding not-a-number, since such a value passes the <= 0 tests
        // above.
        for (float v : {t.x, t.y, t.z, r.x, r.y, r.z, r.w, s.x, s.y, s.z})
            if (!std::isfinite(v)) return Fail("a node's transform is not finite");
        out.position = {-t.x, t.y, t.z};
        // Mirroring x reverses turns about y and z and keeps those about x: a quarter turn about
        // y, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707). Scale has no direction and
        // stays.
        out.rotation = {r.x, -r.y, -r.z, r.w};
        out.scale = s;
        return true;
    }

    bool Skin(const Json& skin, const ModelAsset& asset, ModelSkin& out) {
        const std::vector<int> joints = IndicesOf(skin["joints"]);
        if (joints.empty() || joints.size() > kMaxJoints)
            return Fail("a skin has " + std::to_string(joints.size()) + " joints (1 to 64 are drawn)");
        for (int j : joints) {
            // Joints are node numbers here, while a vertex's joint numbers are positions in this
            // list.
            if (j < 0 || static_cast<std::size_t>(j) >= asset.nodes.size()) return Fail("a skin names a joint that does not exist");
            out.joints.push_back(j);
        }
        // glTF takes identity when a skin gives no inverse bind matrices.
        out.inverseBind.assign(out.joints.size(), Mat4::Identity());
        if (const int inverseBind = IntOf(skin, "inverseBindMatrices"); inverseBind >= 0) {
            AccessorView v;
            if (!View(inverseBind, 16, {kFloat}, v, "inverse bind")) return false;
            if (v.count != out.joints.size()) return Fail("a skin's inverse bind matrices do not match its joints");
            for (std::size_t j = 0; j < v.count; ++j)
                for (int e = 0; e < 16; ++e) {
                    // Mirroring a matrix negates its x row and its x column. Element 12, the x
                    // translation, lies in one of them and flips; element 0 lies in both, flips
                    // twice and stays.
                    bool mirrored = (e / 4 == 0) != (e % 4 == 0);  // column 0 xor row 0 holds x
                    out.inverseBind[j].m[e] = mirrored ? -v.Float(j, e) : v.Float(j, e);
                }
        }
        // The joints hang below the parent of the one that no other joint holds.
        for (int j : out.joints) {
            // Parents must be set by now, so BuildTree runs before this. With joints 5, 6 and 7,
            // where 5 hangs below node 2, the root is 2; a joint at the top of the tree gives -1.
            int parent = asset.nodes[j].parent;
            if (std::find(out.joints.begin(), out.joints.end(), parent) == out.joints.end()) {
                out.root = parent;
                break;
            }
        }
        return true;
    }

    bool Clip(const Json& a, std::size_t index, const ModelAsset& asset, std::shared_ptr<AnimationClip>& out) {
        // Channels are gathered by node, so separate translation, rotation and scale channels end
        // up in one curve. The map also puts the curves in node order, whatever order the channels
        // have.
        std::map<int, AnimationClip::Curve> curves;
        const Json::Array& samplers = a["samplers"].AsArray();
        for (const Json& c : a["channels"].AsArray()) {
            const Json& target = c["target"];
            const std::string path = target.Get("path", "");
            const int node = IntOf(target, "node"), sampler = IntOf(c, "sampler");
            // Morph weights are skipped before the checks, so a clip that has them still loads
            // with its other channels.
            if (path == "weights") continue;
            if (node < 0 || static_cast<std::size_t>(node) >= asset.nodes.size()) return Fail("a clip animates a node that does not exist");
            if (sampler < 0 || static_cast<std::size_t>(sampler) >= samplers.size()) return Fail("a clip's channel has no sampler");
            const Json& s = samplers[sampler];
            const std::string interpolation = s.Get("interpolation", "LINEAR");
            bool rotation = path == "rotation";
            if (!rotation && path != "translation" && path != "scale") return Fail("a clip animates \"" + path + "\"");
            AccessorView times, values;
            if (!View(IntOf(s, "input"), 1, {kFloat}, times, "clip time")) return false;
            // Rotations may be stored as small normalized integers to save room; translation and
            // scale are accepted as floats alone.
            if (!View(IntOf(s, "output"), rotation ? 4 : 3,
                      rotation ? std::initializer_list<int>{kFloat, kByte,
                                                            kShort, kUnsignedByte,
                                                            kUnsignedShort}
                               : std::initializer_list<int>{kFloat},
                      values, "clip value"))
                return false;
            // Cubic keys hold an in-tangent, the value and an out-tangent: only the value is used.
            const bool cubic = interpolation == "CUBICSPLINE";
            // Key k's value lies at 3k + 1 in a cubic track, so key 2 is element 7; otherwise it
            // is simply element k.
            const std::size_t per = cubic ? 3 : 1, offset = cubic ? 1 : 0;
            if (values.count != times.count * per) return Fail("a clip's keys do not have one value a time");
            AnimationClip::Curve& curve = curves[node];
            // The curve names its node by path, which needs the parents BuildTree has set.
            curve.path = asset.PathOf(node);
            const bool step = interpolation == "STEP";
            float last = 0;
            for (std::size_t k = 0; k < times.count; ++k) {
                float time = times.Float(k, 0);
                // Two keys may share a time, which makes a jump; a time before the last one or
                // below zero is refused.
                if (time < 0 || time < last) return Fail("a clip's key times go back");
                last = time;
                std::size_t e = k * per + offset;
                if (rotation) {
                    // The same mirroring as in Node: y and z of a rotation, x of a translation.
                    // Normalizing also removes the rounding of integer keys.
                    Quat q{values.Float(e, 0), -values.Float(e, 1), -values.Float(e, 2), values.Float(e, 3)};
                    curve.rotation.push_back({time, q.Normalized()});
                } else {
                    Vec3 v{values.Float(e, 0), values.Float(e, 1), values.Float(e, 2)};
                    if (path == "translation") curve.position.push_back({time, {-v.x, v.y, v.z}});
                    else curve.scale.push_back({time, v});
                }
            }
            // Stepping is kept for each track, so a node can hold its scale between keys while its
            // rotation blends. Cubic tracks leave the flag false, as linear ones do.
            if (rotation) curve.rotationStep = step;
            else if (path == "translation") curve.positionStep = step;
            else curve.scaleStep = step;
        }
        std::vector<AnimationClip::Curve> list;
        for (auto& [node, curve] : curves) list.push_back(std::move(curve));
        const std::string name = a.Get("name", "");
        // A clip without a name gets one from its place in the file, such as Clip2 for the third.
        out = AnimationClip::Make(name.empty() ? "Clip" + std::to_string(index) : name, std::move(list), -1, false);
        return true;
    }

private:
    const Json::Array& accessors_;
    const Json::Array& views_;
    const Json::Array& materials_;
    const Json::Array& meshes_;
    const Json::Array& skins_;
    std::vector<std::string_view> buffers_;
    std::string& error_;
};

/// The pictures are kept as their bytes from their checked buffer views, with their sizes.
bool ReadImages(const Json& document, const std::vector<std::string_view>& buffers, ModelAsset& asset, std::string& error) {
    const Json::Array& views = document["bufferViews"].AsArray();
    for (const Json& image : document["images"].AsArray()) {
        ModelPicture picture;
        const std::string name = image.Get("name", "");
        picture.name = asset.name + " picture " + name;
        std::optional<ImageSize> size;
        const int view = IntOf(image, "bufferView");
        if (view >= 0 && static_cast<std::size_t>(view) < views.size()) {
            const Json& v = views[view];
            const int buffer = IntOf(v, "buffer");
            auto offset = SizeOf(v, "byteOffset"), length = SizeOf(v, "byteLength");
            // Both ends are checked against the buffer before the bytes are cut out. Failures here
            // leave size empty, so one error below covers them all.
            if (buffer >= 0 && static_cast<std::size_t>(buffer) < buffers.size() && offset && length &&
                *offset + *length <= buffers[buffer].size()) {
                // A copy, because the buffers point into the file's bytes, which may be gone once
                // parsing is done.
                picture.encoded.assign(buffers[buffer].substr(*offset, *length));
                size = Image::SizeOf(picture.encoded, picture.name);
            }
        }
        if (!size) {
            error = "picture \"" + name + "\" is not an embedded image that can be decoded";
            return false;
        }
        picture.width = size->width;
        picture.height = size->height;
        asset.images.push_back(std::move(picture));
    }
    return true;
}

/// The picture a texture reference ({"index": n}) shows, or -1.
int ImageOf(const Json& document, const Json& reference) {
    // A material names a texture and the texture names the picture, so there are two lookups. A
    // bad number at either gives -1, which leaves the material without a picture instead of
    // refusing the model.
    const Json::Array& textures = document["textures"].AsArray();
    const int texture = IntOf(reference, "index");
    if (texture < 0 || static_cast<std::size_t>(texture) >= textures.size()) return -1;
    const int source = IntOf(textures[texture], "source");
    return source >= 0 && static_cast<std::size_t>(source) < document["images"].Size() ? source : -1;
}

Color ColorOf(const std::vector<double>& v, Color fallback) {
    // Three numbers are enough, with alpha then 1. Values are held to 0..1, so a factor of 1.5
    // becomes 1.
    if (v.size() < 3) return fallback;
    Color c{float(v[0]), float(v[1]), float(v[2]), v.size() > 3 ? float(v[3]) : 1.0f};
    for (float x : {c.r, c.g, c.b, c.a})
        if (!std::isfinite(x)) return fallback;
    return {Clamp01(c.r), Clamp01(c.g), Clamp01(c.b), Clamp01(c.a)};
}

bool BuildTree(const Json& document, ModelAsset& asset, std::string& error) {
    // The asset must already have one node for each entry here, since the parents and children are
    // written straight into it.
    const Json::Array& nodes = document["nodes"].AsArray();
    for (std::size_t i = 0; i < nodes.size(); ++i)
        for (int child : IndicesOf(nodes[i]["children"])) {
            if (child < 0 || static_cast<std::size_t>(child) >= nodes.size()) {
                error = "a node names a child that does not exist";
                return false;
            }
            // A child listed twice by the same node also ends here, as its parent is already set
            // the second time.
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
        // A path up through distinct nodes cannot be longer than the node count: with 3 nodes, a
        // fourth step proves a loop. PathOf relies on this, as it climbs without a limit.
        for (int n = static_cast<int>(i); n >= 0; n = asset.nodes[n].parent)
            if (++steps > static_cast<int>(asset.nodes.size())) {
                error = "the node tree has a loop";
                return false;
            }
    }
    const Json::Array& scenes = document["scenes"].AsArray();
    // With no scene chosen, the first is used.
    const int scene = std::max(0, IntOf(document, "scene"));
    if (static_cast<std::size_t>(scene) < scenes.size()) {
        // Entries that are out of range, have a parent or are repeated are passed over, so no part
        // of the tree is rooted twice.
        for (int n : IndicesOf(scenes[scene]["nodes"]))
            if (n >= 0 && static_cast<std::size_t>(n) < asset.nodes.size() && asset.nodes[n].parent < 0 &&
                std::find(asset.roots.begin(), asset.roots.end(), n) == asset.roots.end())
                asset.roots.push_back(n);
    } else {
        // A file without that scene uses every node that has no parent.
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
        // An inverse bind matrix takes a mesh point into the joint's space, so its inverse applied
        // to the origin gives where the joint rests in the mesh.
        for (const Mat4& inverseBind : skin.inverseBind) rest.push_back(inverseBind.Inverse().MultiplyPoint({}));
        for (const ModelPrimitive& p : asset.meshes[node.mesh])
            for (const MeshVertex& v : p.mesh.vertices) {
                // Only the heaviest joint counts. A joint at height 1 and its vertex at height 1.5
                // give 0.5, and the largest such distance stays as the skin's reach, also when
                // several nodes share the skin.
                int most = static_cast<int>(std::max_element(v.weights, v.weights + 4) - v.weights);
                std::size_t joint = v.joints[most];
                if (joint < rest.size()) skin.reach = std::max(skin.reach, Distance(rest[joint], v.position));
            }
    }
}

}  // namespace

std::string ModelAsset::PathOf(int node) const {
    std::string path;
    // Climbs from the node to the top, putting each parent's name in front; -1 gives an empty
    // path.
    for (int n = node; n >= 0; n = nodes[n].parent) path = path.empty() ? nodes[n].name : nodes[n].name + "/" + path;
    return path;
}

int ModelAsset::FindNode(std::string_view nameOrPath) const {
    // Names are tried on all nodes before any path, so a node whose plain name matches wins over a
    // path match. Among equal names the first in the file is taken.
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
    // The size was read from the picture at parse time and may have been relied on since, so
    // pixels of another size are refused.
    if (image && (image->width != width || image->height != height)) {
        log::Error("image " + name + " decoded to another size than its header gives");
        return std::nullopt;
    }
    return image;
}

std::shared_ptr<ModelAsset> ParseGlb(std::string_view bytes, const std::string& name, std::string& error) {
    // Reader::Fail keeps a text that is already there, so one left from an earlier call would hide
    // the real reason.
    error.clear();
    if (bytes.size() > std::numeric_limits<unsigned int>::max()) {
        error = "model " + name + " is too large";
        return nullptr;
    }
    std::optional<Json> document;
    std::vector<std::string_view> buffers;
    if (!ReadDocument(bytes, document, buffers, error)) {
        error = "model " + name + " cannot be read: " + error;
        return nullptr;
    }
    const Json& m = *document;
    auto asset = std::make_shared<ModelAsset>();
    asset->name = name;
    Reader reader(m, buffers, error);
    const Json::Array& nodes = m["nodes"].AsArray();
    asset->nodes.resize(nodes.size());
    bool ok = true;
    for (std::size_t i = 0; ok && i < nodes.size(); ++i) ok = reader.Node(nodes[i], asset->nodes[i]);
    // The tree comes before skins and clips, which use parents and paths. Each && stops the rest
    // after a failure, keeping the first error.
    ok = ok && BuildTree(m, *asset, error) && ReadImages(m, buffers, *asset, error);
    for (const Json& mesh : m["meshes"].AsArray()) {
        if (!ok) break;
        // Every mesh gets an entry, even one without primitives, so the numbers in the nodes match
        // this list.
        asset->meshes.emplace_back();
        for (const Json& p : mesh["primitives"].AsArray()) {
            asset->meshes.back().emplace_back();
            ok = ok && reader.Primitive(p, asset->meshes.back().back());
        }
    }
    // No step here can fail: missing or bad values fall back to white, black or no picture, so ok
    // is left alone.
    for (const Json& mat : m["materials"].AsArray()) {
        const Json& pbr = mat["pbrMetallicRoughness"];
        ModelMaterial out;
        out.name = mat.Get("name", "");
        out.baseColor = ColorOf(NumbersOf(pbr["baseColorFactor"]), Color::White());
        out.albedoImage = ImageOf(m, pbr["baseColorTexture"]);
        out.emissive = ColorOf(NumbersOf(mat["emissiveFactor"]), Color::Black());
        out.emissiveImage = ImageOf(m, mat["emissiveTexture"]);
        // Other alpha modes, cut-out ones included, count as not blended.
        out.blended = mat.Get("alphaMode", "") == "BLEND";
        asset->materials.push_back(out);
    }
    const Json::Array& skins = m["skins"].AsArray();
    for (std::size_t i = 0; ok && i < skins.size(); ++i) {
        asset->skins.emplace_back();
        ok = reader.Skin(skins[i], *asset, asset->skins.back());
    }
    for (std::size_t i = 0; ok && i < asset->nodes.size(); ++i) {
        const ModelNode& node = asset->nodes[i];
        // A mesh does not know its skin; only a node pairs the two, so the joint numbers can be
        // checked only here. All four are tested, even those with no weight.
        if (node.skin < 0 || node.mesh < 0) continue;
        for (const ModelPrimitive& p : asset->meshes[node.mesh])
            for (const MeshVertex& v : p.mesh.vertices)
                for (std::uint8_t j : v.joints)
                    if (j >= asset->skins[node.skin].joints.size()) ok = reader.Fail("a vertex names a joint its skin does not have");
    }
    const Json::Array& animations = m["animations"].AsArray();
    for (std::size_t i = 0; ok && i < animations.size(); ++i) {
        asset->clips.emplace_back();
        ok = reader.Clip(animations[i], i, *asset, asset->clips.back());
    }
    if (!ok) {
        error = "model " + name + " is broken: " + error;
        return nullptr;
    }
    // Comes last, since it indexes skins and meshes through nodes without checking those numbers
    // again.
    MeasureReach(*asset);
    return asset;
}

namespace {
std::map<std::string, std::shared_ptr<ModelAsset>, std::less<>>& Cache() {
    // A model that failed is kept as null, so asking again gives null without reading or logging a
    // second time.
    static std::map<std::string, std::shared_ptr<ModelAsset>, std::less<>> cache;
    return cache;
}

/// Models read ahead by other threads, waiting for Load to take them into the cache.
struct ReadAheads {
    // Guards both claimed and ready.
    std::mutex mutex;
    std::condition_variable arrived;
    std::set<std::string, std::less<>> claimed;  // read ahead, being read, or loaded
    // Holds null for a model that failed, so that a waiting Load still wakes up.
    std::map<std::string, std::shared_ptr<ModelAsset>, std::less<>> ready;
};

ReadAheads& Ahead() {
    static ReadAheads ahead;
    return ahead;
}

// Atomic because reading threads look at it while another thread may set it.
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
    // The mapping ends when this function returns, so nothing in the asset may point into these
    // bytes.
    auto asset = ParseGlb(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), path, error);
    if (!asset) log::Error(error);
    return asset;
}

// Walks the whole document and takes each string value ending in .glb, whatever its key. Repeats
// are collected too; the claims in ReadAheadFor sort them out.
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
    // Counts the cores this process may run on, not those of the machine; a failed call counts as
    // one. Sixteen cores give 8 threads.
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
    // The insert decides who reads: if the path was new, this call does, without the lock so that
    // other readers can deliver meanwhile. If not, another thread has it or will have it, and this
    // one waits.
    if (ahead.claimed.insert(path).second) {
        lock.unlock();
        asset = ReadModel(path);
    } else {
        // Read ahead, or being read ahead right now.
        ahead.arrived.wait(lock, [&] { return ahead.ready.count(path) > 0; });
        auto it = ahead.ready.find(path);
        // The model leaves ready but stays claimed, so a later ReadAheadFor does not read it again
        // while it is in the cache.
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
        // Paths are claimed before any reading starts, so a Load that comes early waits for this
        // result instead of reading the file too. A path found twice fails its second insert and
        // is read once.
        std::lock_guard lock(ahead.mutex);
        std::vector<std::string> unclaimed;
        for (std::string& path : paths)
            if (ahead.claimed.insert(path).second) unclaimed.push_back(std::move(path));
        paths = std::move(unclaimed);
    }
    // Threads draw the next number when they finish a model, so a large one does not hold up the
    // others.
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next++) < paths.size();) {
            // Reading and decoding run without the lock, which is taken just for the handover.
            std::shared_ptr<ModelAsset> asset = ReadModel(paths[i]);
            if (asset && gDecodeAhead)
                for (ModelPicture& picture : asset->images) picture.decoded = picture.Decode();
            std::lock_guard lock(ahead.mutex);
            // Stored even when null: every claimed path must arrive, or Load would wait for it
            // without end.
            ahead.ready[paths[i]] = std::move(asset);
            ahead.arrived.notify_all();
        }
    };
    std::vector<std::thread> helpers;
    // The calling thread works too, so 3 models on 8 cores start 2 helpers. With no paths none
    // start and work returns at once.
    const int threads = std::min(ThreadsAllowed(), static_cast<int>(paths.size()));
    for (int t = 1; t < threads; ++t) helpers.emplace_back(work);
    work();
    // The helpers use this function's locals by reference, so it must not return before they end.
    for (std::thread& helper : helpers) helper.join();
}

// Affects pictures that ReadAheadFor reads from now on; a model Load reads itself keeps its
// pictures encoded.
void ModelAssets::DecodePicturesAhead(bool decode) { gDecodeAhead = decode; }

std::vector<std::vector<MeshData>> ModelAssets::TakeMeshes(std::string_view resourcePath) {
    std::vector<std::vector<MeshData>> meshes;
    auto it = Cache().find(resourcePath);
    if (it == Cache().end() || !it->second) return meshes;
    for (auto& primitives : it->second->meshes) {
        meshes.emplace_back();
        for (ModelPrimitive& primitive : primitives) {
            MeshData& kept = primitive.mesh;
            MeshData& taken = meshes.back().emplace_back();
            // Swapping moves the arrays out without a copy and leaves empty ones in the cached
            // model, which keeps its flags, bounds and materials. A second call for the same path
            // therefore returns meshes without vertices.
            taken.vertices.swap(kept.vertices);
            taken.indices.swap(kept.indices);
            taken.smooth = kept.smooth;
            taken.skinned = kept.skinned;
            taken.boundsCenter = kept.boundsCenter;
            taken.boundsRadius = kept.boundsRadius;
        }
    }
    return meshes;
}

void ModelAssets::ReleasePictures(std::string_view resourcePath) {
    auto it = Cache().find(resourcePath);
    if (it == Cache().end() || !it->second) return;
    for (ModelPicture& picture : it->second->images) {
        // The swap gives the memory back, where clear would keep it reserved. Name, width and
        // height stay, but Decode no longer has bytes to work from.
        std::string().swap(picture.encoded);
        picture.decoded.reset();
    }
}

void ModelAssets::Clear() {
    std::lock_guard lock(Ahead().mutex);
    // Models still being read ahead stay claimed: Load waits for them.
    for (const auto& [path, asset] : Cache()) Ahead().claimed.erase(path);
    // Dropping these claims lets the models be read again. Assets still held elsewhere live on
    // through their shared pointers.
    for (const auto& [path, asset] : Ahead().ready) Ahead().claimed.erase(path);
    Ahead().ready.clear();
    Cache().clear();
}

}  // namespace vq
