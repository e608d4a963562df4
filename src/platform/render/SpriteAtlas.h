#pragma once
// A picture holding many sprites, with a JSON index {"sprites": {"name": [x, y, w, h], ...}} in pixels
// from the picture's top-left corner. "100_Image/UI" is 100_Image/UI.png with 100_Image/UI.json.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/Material.h"

namespace vq {

struct Sprite {
    TextureHandle texture;
    Rect uv;       // x, y: the top-left corner in texture coordinates (v grows downwards)
    Vec2 size;     // pixels
};

class SpriteAtlas {
public:
    using Index = std::map<std::string, Rect, std::less<>>;  // pixel rectangles, y from the top

    /// Loads the picture and its index by resource path; nothing, with the reason logged, on failure.
    static std::optional<SpriteAtlas> Load(std::string_view resourcePath);
    /// Reads an index; on malformed text nothing, with the reason in `error`.
    static std::optional<Index> ParseIndex(std::string_view json, std::string& error);
    /// An atlas from a picture and an index; entries outside the picture are dropped with an error.
    static SpriteAtlas FromParts(std::string name, Image picture, const Index& index);

    const std::string& Name() const { return name_; }
    const Image& Picture() const { return picture_; }
    const Index& Sprites() const { return index_; }
    /// The renderer sets this when it takes the picture as a texture.
    void SetTexture(TextureHandle texture) { texture_ = texture; }
    /// Lets the picture's pixels go once the renderer holds them; its size stays, since the
    /// sprites are found by it.
    void ReleasePixels() { std::vector<std::uint8_t>().swap(picture_.rgba); }
    TextureHandle Texture() const { return texture_; }
    std::optional<Sprite> Find(std::string_view spriteName) const;

private:
    std::string name_;
    Image picture_;
    Index index_;
    TextureHandle texture_;
};

}  // namespace vq
