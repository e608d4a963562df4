#pragma once
// Draws a sprite's shapes in order into a picture, each edge antialiased by 4x4 supersampling.
#include <cstdint>
#include <vector>

#include "SpriteSheet.h"

namespace ui_atlas {

struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top, not premultiplied
    const std::uint8_t* Pixel(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

/// True when the point (in sprite pixels) lies inside the shape.
bool ShapeContains(const Shape& shape, float px, float py);
Bitmap RasteriseSprite(const SpriteDef& sprite);

}  // namespace ui_atlas
