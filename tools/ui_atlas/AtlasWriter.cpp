/*
 * Turns one parsed sheet into a picture and its index. Sizes go to PackRects, each sprite is
 * rasterised and copied to its place, and the resulting rectangles are handed to IndexJson.
 * Sprites, places and rectangles are matched by position, so their order must not change in
 * between.
 */
#include "AtlasWriter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "AtlasPacker.h"
#include "ShapeRaster.h"
#include "platform/json/Json.h"
#include "platform/render/Image.h"

namespace ui_atlas {
namespace {
constexpr int kGap = 2;
}

std::string IndexJson(const std::vector<SpriteDef>& sprites, const std::vector<PixelRect>& rects) {
    vq::Json index;
    for (std::size_t i = 0; i < sprites.size() && i < rects.size(); ++i)
        index.Set(sprites[i].name, vq::Json(vq::Json::Array(rects[i].begin(), rects[i].end())));
    vq::Json root;
    // Without sprites nothing is ever set and the value stays null, so an empty object is put in
    // its place to keep "sprites" an object for readers.
    root.Set("sprites", index.IsNull() ? vq::Json(vq::Json::Object{}) : std::move(index));
    return root.Dump(1);
}

bool WriteAtlas(const std::string& root, const SpriteSheet& atlas, std::string& error) {
    std::vector<Size> sizes;
    for (const SpriteDef& sprite : atlas.sprites) sizes.push_back({sprite.width, sprite.height});
    const Packing packing = PackRects(sizes, kGap);

    // An empty sheet packs to 0 x 0; it still gets a picture of one transparent pixel.
    const int width = std::max(packing.width, 1), height = std::max(packing.height, 1);
    vq::Image picture{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0)};
    std::vector<PixelRect> rects;
    for (std::size_t i = 0; i < atlas.sprites.size(); ++i) {
        const Bitmap bitmap = RasteriseSprite(atlas.sprites[i]);
        const PackedRect place = packing.places[i];
        for (int y = 0; y < bitmap.height; ++y) {
            // Rows are copied one at a time because the sheet is wider than the sprite. In a sheet
            // 64 wide, a sprite at (2, 2) starts at byte (2 * 64 + 2) * 4 = 520.
            std::copy_n(bitmap.Pixel(0, y), bitmap.width * 4,
                        &picture.rgba[(static_cast<std::size_t>(place.y + y) * width + place.x) * 4]);
        }
        rects.push_back({place.x, place.y, bitmap.width, bitmap.height});
    }

    const std::filesystem::path base = std::filesystem::path(root) / atlas.atlas;
    std::error_code ec;
    std::filesystem::create_directories(base.parent_path(), ec);
    if (ec) {
        error = "cannot create " + base.parent_path().string() + ": " + ec.message();
        return false;
    }
    // The extension is appended rather than replaced, so a dot in the atlas name survives.
    const std::string pngPath = base.string() + ".png";
    if (!picture.WritePng(pngPath)) {
        error = "cannot write " + pngPath;
        return false;
    }
    const std::string indexPath = base.string() + ".json";
    std::ofstream index(indexPath, std::ios::binary | std::ios::trunc);
    index << IndexJson(atlas.sprites, rects) << "\n";
    if (!index) {
        error = "cannot write " + indexPath;
        return false;
    }
    return true;
}

}  // namespace ui_atlas
