#pragma once
// The renderer's side of loaded models: each model's meshes and textures handed to the renderer
// once per resource path and shared by every object that shows it; lightmaps and effect sheets
// likewise.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/resources/ModelAsset.h"

namespace vq {

struct RenderModel {
    std::shared_ptr<const ModelAsset> asset;
    std::vector<std::vector<MeshHandle>> meshes;  // per mesh, one per primitive
    std::vector<Material> materials;              // per model material

    /// The material a primitive draws with (a plain lit white one when it names none).
    Material MaterialOf(const ModelPrimitive& primitive) const;
};

class ModelLibrary {
public:
    /// The model at `resourcePath`, loaded on first use; null (logged once) when it cannot be.
    static const RenderModel* Get(std::string_view resourcePath);
    /// A picture by resource path for a lightmap or an effect (a sprite sheet); none,
    /// logged with the file's name, when it cannot be found or read.
    static TextureHandle Picture(std::string_view resourcePath, TextureUse use = TextureUse::Lightmap);
    static void Clear();
};

}  // namespace vq
