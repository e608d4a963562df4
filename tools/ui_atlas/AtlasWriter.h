#pragma once
// Packs one atlas's sprites into a picture and writes <root>/<atlas>.png with the index
// <root>/<atlas>.json: {"sprites": {"name": [x, y, w, h], ...}}.
#include <string>
#include <vector>

#include "SpriteSheet.h"

namespace ui_atlas {

/// The index text for sprites placed at the given rectangles.
std::string IndexJson(const std::vector<SpriteDef>& sprites, const std::vector<int>& rects);
/// False, with the reason in `error`, when a file cannot be written.
bool WriteAtlas(const std::string& root, const SpriteSheet& atlas, std::string& error);

}  // namespace ui_atlas
