/*
 * Turns a PNG and a JSON index of pixel rectangles into sprites found by name. Load needs both
 * files and parses the index before it decodes the picture, then FromParts joins them. Find gives
 * each sprite the texture handle the atlas holds at that moment, so sprites meant for drawing are
 * looked up after the upload.
 */
#include "platform/render/SpriteAtlas.h"

#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/resources/Resources.h"

namespace vq {

std::optional<SpriteAtlas::Index> SpriteAtlas::ParseIndex(std::string_view json, std::string& error) {
    auto root = Json::Parse(json);
    if (!root) {
        error = "the index is not valid JSON";
        return std::nullopt;
    }
    const Json* sprites = root->Find("sprites");
    if (!sprites || !sprites->IsObject()) {
        error = "the index has no \"sprites\" object";
        return std::nullopt;
    }
    Index index;
    for (const auto& [name, value] : sprites->AsObject()) {
        bool numbers = value.IsArray() && value.Size() == 4;
        // The test of numbers stops the loop before it indexes a value that is not an array of
        // four.
        for (std::size_t i = 0; numbers && i < 4; ++i) numbers = value[i].IsNumber();
        if (!numbers) {
            // One bad entry fails the whole index, whereas FromParts drops only the sprite that
            // does not fit.
            error = "sprite \"" + name + "\" is not [x, y, w, h]";
            return std::nullopt;
        }
        Rect r{value[0].AsFloat(), value[1].AsFloat(), value[2].AsFloat(), value[3].AsFloat()};
        if (r.width <= 0 || r.height <= 0 || r.x < 0 || r.y < 0) {
            error = "sprite \"" + name + "\" has a negative position or an empty size";
            return std::nullopt;
        }
        index[name] = r;
    }
    return index;
}

SpriteAtlas SpriteAtlas::FromParts(std::string name, Image picture, const Index& index) {
    SpriteAtlas atlas;
    atlas.name_ = std::move(name);
    for (const auto& [sprite, r] : index) {
        // Touching the edge is allowed: in a picture 64 wide, x 48 with width 16 stays and width
        // 17 is dropped.
        if (r.x + r.width > picture.width || r.y + r.height > picture.height) {
            log::Error("atlas " + atlas.name_ + ": sprite \"" + sprite + "\" lies outside the picture");
            continue;
        }
        atlas.index_[sprite] = r;
    }
    // Moved only after the loop, which reads the picture's size.
    atlas.picture_ = std::move(picture);
    return atlas;
}

std::optional<SpriteAtlas> SpriteAtlas::Load(std::string_view resourcePath) {
    std::string path(resourcePath);
    auto pngFile = resources::Locate(path + ".png");
    auto indexFile = resources::Locate(path + ".json");
    if (!pngFile || !indexFile) {
        log::Error("atlas " + path + ": " + (pngFile ? path + ".json" : path + ".png") + " is missing");
        return std::nullopt;
    }
    auto indexText = resources::ReadFile(*indexFile);
    std::string error;
    auto index = indexText ? ParseIndex(*indexText, error) : std::nullopt;
    if (!index) {
        log::Error("atlas " + path + ": " + (indexText ? error : "the index cannot be read"));
        return std::nullopt;
    }
    auto picture = Image::LoadFile(*pngFile);
    if (!picture) return std::nullopt;
    return FromParts(path, std::move(*picture), *index);
}

std::optional<Sprite> SpriteAtlas::Find(std::string_view spriteName) const {
    auto it = index_.find(spriteName);
    // An empty picture would mean dividing by zero below.
    if (it == index_.end() || picture_.width <= 0 || picture_.height <= 0) return std::nullopt;
    const Rect& r = it->second;
    float w = float(picture_.width), h = float(picture_.height);
    // In a 256 x 128 picture the rectangle (64, 32, 32, 32) becomes (0.25, 0.25, 0.125, 0.25),
    // with the size kept as 32 x 32 pixels.
    return Sprite{texture_, {r.x / w, r.y / h, r.width / w, r.height / h}, {r.width, r.height}};
}

}  // namespace vq
