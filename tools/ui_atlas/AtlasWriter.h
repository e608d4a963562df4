#pragma once
// Packs one atlas's sprites into a picture and writes <root>/<atlas>.png with the index
// <root>/<atlas>.json: {"sprites": {"name": [x, y, w, h], ...}}.
#include <array>
#include <string>
#include <vector>

#include "SpriteSheet.h"

namespace ui_atlas {

using PixelRect = std::array<int, 4>;  // x, y, w, h from the picture's top-left

/// The index text for sprites placed at the given rectangles.
std::string IndexJson(const std::vector<SpriteDef>& sprites, const std::vector<PixelRect>& rects);
/// False, with the reason in `error`, when a file cannot be written.
bool WriteAtlas(const std::string& root, const SpriteSheet& atlas, std::string& error);

}  // namespace ui_atlas
