#pragma once
// The shape lists that describe interface sprites, as read from tools/ui_atlas/sprites/*.json:
// {"atlas": "100_Image/UI", "sprites": {"<name>": {"size": [w, h], "shapes": [...]}}}.
// Each shape: "shape" (rect, roundrect, circle, ring, triangle, line, polygon), "rect" [x, y, w, h],
// "radius", "points" [[x, y], ...], "width", "color" [r, g, b, a] in 0..255 and, optionally,
// "gradient" [r, g, b, a]: the colour at the shape's bottom edge, blended from "color" at its top.
// A sprite may name a "picture": a PNG of its size beside the sprite files (a rendered area
// picture), drawn under its shapes.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ui_atlas {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;  // 0..1, not premultiplied
};

struct Point {
    float x = 0, y = 0;
};

enum class ShapeKind { Rect, RoundRect, Circle, Ring, Triangle, Line, Polygon };

struct Shape {
    ShapeKind kind = ShapeKind::Rect;
    float x = 0, y = 0, w = 0, h = 0;  // "rect"
    float radius = 0;
    float width = 1;
    std::vector<Point> points;
    Rgba top;
    Rgba bottom;  // equal to top without a gradient
};

struct SpriteDef {
    std::string name;
    int width = 0, height = 0;
    std::vector<Shape> shapes;
    std::string picture;                    // its path from the sprite files' folder, or empty
    std::vector<std::uint8_t> pictureRgba;  // its pixels once loaded, rows from the top
};

struct SpriteSheet {
    std::string atlas;
    std::vector<SpriteDef> sprites;
};

/// Reads one sprite file. A malformed file gives false; a bad sprite or shape is left out.
/// Every problem is appended to `problems`, naming `fileName`.
bool ParseSpriteSheet(std::string_view text, std::string_view fileName, SpriteSheet& sheet,
                      std::vector<std::string>& problems);

/// Reads the pictures the sheet's sprites name from `folder`. A missing or damaged picture, or one
/// not of its sprite's size, is reported and that sprite is drawn without it.
void LoadSpritePictures(const std::filesystem::path& folder, SpriteSheet& sheet, std::vector<std::string>& problems);

}  // namespace ui_atlas
