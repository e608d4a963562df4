#pragma once
// A model as read from a glTF 2.0 binary (.glb): its node tree, meshes, materials, pictures, skins
// and clips, in the engine's axes (glTF's x is mirrored: its +z front stays our forward). Loaded
// once per resource path and shared; the renderer's copies are made from it.
//   auto model = ModelAssets::Load("models/demo/humanoid.glb");
//   auto parsed = ParseGlb(bytes, "name for errors", error);   // any bytes: never crashes
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/core/Math.h"
#include "platform/json/Json.h"
#include "platform/render/Image.h"
#include "platform/render/MeshLibrary.h"

namespace vq {

struct ModelMaterial {
    std::string name;
    Color baseColor = Color::White();  // linear, as glTF gives it
    int albedoImage = -1;              // index into images, or -1
    Color emissive = Color::Black();   // linear
    int emissiveImage = -1;
    bool blended = false;              // alpha mode BLEND
};

/// A picture as the model file holds it (PNG bytes) with its size: decoded only when a texture
/// is made of it, so a headless run never pays for the pixels.
struct ModelPicture {
    std::string name;
    int width = 0;
    int height = 0;
    std::string encoded;           // empty once the renderer holds the texture
    std::optional<Image> decoded;  // decoded ahead, when pictures are drawn (DecodePicturesAhead)

    /// The pixels; nothing, with an error logged, when the bytes do not decode after all.
    std::optional<Image> Decode() const;
};

struct ModelPrimitive {
    MeshData mesh;
    int material = -1;
};

struct ModelNode {
    std::string name;
    int parent = -1;
    std::vector<int> children;
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::One();
    int mesh = -1;  // index into meshes
    int skin = -1;  // index into skins
};

struct ModelSkin {
    std::vector<int> joints;         // node indices; a vertex's joint k is joints[k]
    std::vector<Mat4> inverseBind;   // one per joint: the model's space to the joint's at rest
    int root = -1;                   // the node every joint hangs below (or -1: the model root)
    /// How far a vertex reaches from the joint moving it most: widens the pose's bounds.
    float reach = 0;
};

struct ModelAsset {
    std::string name;
    std::vector<ModelNode> nodes;
    std::vector<int> roots;  // the nodes of the default scene's top level
    std::vector<std::vector<ModelPrimitive>> meshes;
    std::vector<ModelMaterial> materials;
    std::vector<ModelPicture> images;
    std::vector<ModelSkin> skins;
    /// Clips animate nodes by their path of names from the model's root ("Humanoid/Hips/Spine"),
    /// so one clip plays on every model with the same node names.
    std::vector<std::shared_ptr<AnimationClip>> clips;

    /// The path of names from the model's root to a node.
    std::string PathOf(int node) const;
    /// The first node with this name or path, or -1.
    int FindNode(std::string_view nameOrPath) const;
    std::shared_ptr<AnimationClip> FindClip(std::string_view name) const;
};

/// Reads a .glb held in memory; nothing, with the reason in `error`, when it is damaged, hostile
/// (indices or accessors outside their buffers, external files, loops in the node tree) or uses
/// what the engine cannot draw. `name` goes into the error.
std::shared_ptr<ModelAsset> ParseGlb(std::string_view bytes, const std::string& name, std::string& error);

class ModelAssets {
public:
    /// The model at `resourcePath`, read on first use; null, with an error in the log naming the
    /// file, when it is missing or broken (and it is not read again).
    static std::shared_ptr<const ModelAsset> Load(std::string_view resourcePath);
    /// Reads every model a document names (any string ending in ".glb") on as many threads as
    /// the process may use, and returns once they are read; Load then takes them as they are.
    /// Any thread: a scene's reader calls it, so a scene's models are read before it activates.
    static void ReadAheadFor(const Json& document);
    /// Whether models read ahead come with their pictures decoded (a window draws them; headless
    /// nothing needs the pixels). Off at first.
    static void DecodePicturesAhead(bool decode);
    /// Hands the renderer the meshes of a model read before, without a copy: their vertices and
    /// indices move out (the model keeps each mesh's flags and bounds). Per mesh, per primitive.
    /// Main thread, as Load.
    static std::vector<std::vector<MeshData>> TakeMeshes(std::string_view resourcePath);
    /// Lets the pictures of a model read before go, encoded and decoded, once the renderer holds
    /// them as textures (their sizes stay). Main thread, as Load.
    static void ReleasePictures(std::string_view resourcePath);
    static void Clear();
};

}  // namespace vq
