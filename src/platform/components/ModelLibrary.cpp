#include "platform/components/ModelLibrary.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "platform/components/RenderSystem.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace vq {
namespace {

/// glTF gives colours in linear units; materials take them as people pick them (the renderer's
/// encoding: the square root).
Color Srgb(Color c) {
    auto channel = [](float v) { return std::sqrt(Clamp01(v)); };
    return {channel(c.r), channel(c.g), channel(c.b), c.a};
}

/// A model's picture by what it holds: models that carry the same picture (the player's arms in
/// every weapon) share one texture.
struct PictureKey {
    std::size_t hash = 0;
    std::size_t bytes = 0;
    int width = 0, height = 0;
    bool operator<(const PictureKey& o) const {
        return std::tie(hash, bytes, width, height) < std::tie(o.hash, o.bytes, o.width, o.height);
    }
};

PictureKey KeyOf(const ModelPicture& picture) {
    return {std::hash<std::string>{}(picture.encoded), picture.encoded.size(), picture.width, picture.height};
}

struct Caches {
    std::map<std::string, std::unique_ptr<RenderModel>, std::less<>> models;
    std::map<std::string, TextureHandle, std::less<>> pictures;
    std::map<PictureKey, TextureHandle> modelPictures;
};

Caches& Cache() {
    static Caches caches;
    return caches;
}

/// What the renderer is handed for a model's picture not decoded ahead: headless, its size alone
/// (nothing is drawn); else its pixels, or a white square when they do not decode (the error is
/// in the log).
Image PixelsOf(const ModelPicture& picture, const Renderer& renderer) {
    if (renderer.IsHeadless()) return Image{picture.width, picture.height, {}};
    if (std::optional<Image> image = picture.Decode()) return std::move(*image);
    return Image::Filled(1, 1, Color::White());
}

/// A picture file for the renderer: headless, its size alone.
std::optional<Image> PixelsOfFile(const std::string& file, const Renderer& renderer) {
    if (!renderer.IsHeadless()) return Image::LoadFile(file);
    std::optional<std::string> bytes = resources::ReadFile(file);
    if (!bytes) {
        log::Error("image " + file + " cannot be read");
        return std::nullopt;
    }
    std::optional<ImageSize> size = Image::SizeOf(*bytes, file);
    if (!size) return std::nullopt;
    return Image{size->width, size->height, {}};
}

std::unique_ptr<RenderModel> Upload(std::shared_ptr<const ModelAsset> asset, std::vector<std::vector<MeshData>> meshes) {
    Renderer& renderer = RenderSystem::Instance().renderer();
    auto model = std::make_unique<RenderModel>();
    std::vector<TextureHandle> textures;
    for (const ModelPicture& picture : asset->images) {
        auto [known, fresh] = Cache().modelPictures.try_emplace(KeyOf(picture));
        if (fresh)
            known->second = renderer.CreateTexture(picture.decoded ? *picture.decoded : PixelsOf(picture, renderer), TextureUse::Surface);
        textures.push_back(known->second);
    }
    auto texture = [&](int image) { return image >= 0 ? textures[image] : TextureHandle{}; };
    for (const ModelMaterial& m : asset->materials) {
        Material material;
        material.color = Srgb(m.baseColor);
        material.texture = texture(m.albedoImage);
        material.emissive = Srgb(m.emissive);
        material.emissiveTexture = texture(m.emissiveImage);
        material.blend = m.blended ? BlendMode::Alpha : BlendMode::Opaque;
        model->materials.push_back(material);
    }
    for (auto& primitives : meshes) {
        model->meshes.emplace_back();
        for (MeshData& mesh : primitives) model->meshes.back().push_back(renderer.Meshes().Add(std::move(mesh)));
    }
    model->asset = std::move(asset);
    return model;
}

}  // namespace

Material RenderModel::MaterialOf(const ModelPrimitive& primitive) const {
    return primitive.material >= 0 ? materials[primitive.material] : Material::Lit(Color::White());
}

const RenderModel* ModelLibrary::Get(std::string_view resourcePath) {
    auto& models = Cache().models;
    if (auto it = models.find(resourcePath); it != models.end()) return it->second.get();
    std::unique_ptr<RenderModel> model;
    if (auto asset = ModelAssets::Load(resourcePath)) {
        model = Upload(std::move(asset), ModelAssets::TakeMeshes(resourcePath));
        ModelAssets::ReleasePictures(resourcePath);  // a second copy of every texture otherwise
    }
    const RenderModel* result = model.get();
    models.emplace(std::string(resourcePath), std::move(model));
    return result;
}

TextureHandle ModelLibrary::Picture(std::string_view resourcePath, TextureUse use) {
    auto& pictures = Cache().pictures;
    std::string path(resourcePath);
    const std::string key = path + (use == TextureUse::Effect ? "#effect" : "");
    if (auto it = pictures.find(key); it != pictures.end()) return it->second;
    TextureHandle texture;
    if (auto file = resources::Locate(path)) {
        if (auto image = PixelsOfFile(*file, RenderSystem::Instance().renderer()))
            texture = RenderSystem::Instance().renderer().CreateTexture(*image, use);
    } else {
        log::Error("picture " + path + " not found");
    }
    pictures.emplace(key, texture);
    return texture;
}

void ModelLibrary::Clear() {
    Cache().models.clear();
    Cache().pictures.clear();
    Cache().modelPictures.clear();
    ModelAssets::Clear();
}

}  // namespace vq
