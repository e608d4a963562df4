/*
 * Turns the JSON text of a sprite file into a SpriteSheet and later attaches the pixels of the
 * pictures it names. ParseSpriteSheet checks the file as a whole, then each sprite, and hands
 * every entry of its shape list to ReadShape, which returns either a complete shape or a reason.
 * Drawing relies on the limits enforced here, such as positive sizes and enough points for each
 * kind. LoadSpritePictures comes after parsing, because it compares each picture with the size
 * already read.
 */
#include "SpriteSheet.h"

#include <algorithm>
#include <optional>

#include "platform/json/Json.h"
#include "platform/render/Image.h"

namespace ui_atlas {
namespace {

// Names must match exactly, including case; anything else gives no kind, which ReadShape reports
// as unknown.
std::optional<ShapeKind> KindFromName(std::string_view name) {
    if (name == "rect") return ShapeKind::Rect;
    if (name == "roundrect") return ShapeKind::RoundRect;
    if (name == "circle") return ShapeKind::Circle;
    if (name == "ring") return ShapeKind::Ring;
    if (name == "triangle") return ShapeKind::Triangle;
    if (name == "line") return ShapeKind::Line;
    if (name == "polygon") return ShapeKind::Polygon;
    return std::nullopt;
}

// Takes three or four numbers and scales them from 0..255 to 0..1. Alpha starts at 255, so a
// colour of three numbers is opaque. Values outside the range are clamped rather than refused: 300
// becomes 1.
std::optional<Rgba> ReadColor(const vq::Json& value) {
    if (!value.IsArray() || value.Size() < 3 || value.Size() > 4) return std::nullopt;
    float channel[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < value.Size(); ++i) {
        if (!value[i].IsNumber()) return std::nullopt;
        channel[i] = std::clamp(value[i].AsFloat(), 0.0f, 255.0f);
    }
    return Rgba{channel[0] / 255, channel[1] / 255, channel[2] / 255, channel[3] / 255};
}

// Appends to `points` as it goes, so after a failure the pairs before the bad one are still there.
// ReadShape discards the whole shape in that case.
bool ReadPoints(const vq::Json& value, std::vector<Point>& points) {
    if (!value.IsArray()) return false;
    for (const vq::Json& p : value.AsArray()) {
        if (!p.IsArray() || p.Size() != 2 || !p[0].IsNumber() || !p[1].IsNumber()) return false;
        points.push_back({p[0].AsFloat(), p[1].AsFloat()});
    }
    return true;
}

// The shape, or the reason it cannot be drawn.
std::optional<Shape> ReadShape(const vq::Json& value, std::string& reason) {
    if (!value.IsObject()) {
        reason = "a shape is not an object";
        return std::nullopt;
    }
    std::optional<ShapeKind> kind = KindFromName(value.Get("shape", ""));
    if (!kind) {
        reason = "unknown shape \"" + value.Get("shape", "") + "\"";
        return std::nullopt;
    }
    Shape shape;
    shape.kind = *kind;
    shape.radius = value.Get("radius", 0.0f);
    // Used as the stroke width of lines and the band thickness of rings; the size of a rectangle
    // comes from "rect" instead.
    shape.width = value.Get("width", 1.0f);
    std::optional<Rgba> color = ReadColor(value["color"]);
    if (!color) {
        reason = "a shape needs \"color\": [r, g, b] or [r, g, b, a]";
        return std::nullopt;
    }
    shape.top = *color;
    // Both ends start with the same colour, so a shape without a gradient needs no special case
    // when it is drawn.
    shape.bottom = *color;
    if (value.Has("gradient")) {
        std::optional<Rgba> bottom = ReadColor(value["gradient"]);
        if (!bottom) {
            reason = "\"gradient\" is not a colour";
            return std::nullopt;
        }
        shape.bottom = *bottom;
    }
    if (const vq::Json* rect = value.Find("rect")) {
        if (!rect->IsArray() || rect->Size() != 4) {
            reason = "\"rect\" must be [x, y, w, h]";
            return std::nullopt;
        }
        shape.x = (*rect)[0].AsFloat();
        shape.y = (*rect)[1].AsFloat();
        shape.w = (*rect)[2].AsFloat();
        shape.h = (*rect)[3].AsFloat();
    }
    if (value.Has("points") && !ReadPoints(value["points"], shape.points)) {
        reason = "\"points\" must be [[x, y], ...]";
        return std::nullopt;
    }
    // Which geometry is required depends on the kind, so this check comes after both "rect" and
    // "points" have been read.
    const bool hasRect = value.Has("rect");
    switch (shape.kind) {
        case ShapeKind::Rect:
        case ShapeKind::RoundRect:
            if (!hasRect) reason = "a rectangle needs \"rect\"";
            break;
        case ShapeKind::Circle:
        case ShapeKind::Ring:
            // Either form will do. If both are given, the first point and the radius win over
            // "rect" when the shape is drawn.
            if (!hasRect && shape.points.empty()) reason = "a circle needs \"rect\" or a centre in \"points\"";
            break;
        case ShapeKind::Triangle:
            if (shape.points.size() != 3) reason = "a triangle needs three points";
            break;
        case ShapeKind::Line:
            if (shape.points.size() < 2) reason = "a line needs at least two points";
            break;
        case ShapeKind::Polygon:
            if (shape.points.size() < 3) reason = "a polygon needs at least three points";
            break;
    }
    // An empty reason is the sign of success here, so the caller must pass in an empty string for
    // each shape.
    if (!reason.empty()) return std::nullopt;
    return shape;
}

}  // namespace

bool ParseSpriteSheet(std::string_view text, std::string_view fileName, SpriteSheet& sheet,
                      std::vector<std::string>& problems) {
    const std::string where(fileName);
    std::optional<vq::Json> root = vq::Json::Parse(text);
    if (!root || !root->IsObject()) {
        problems.push_back(where + ": not a JSON object");
        return false;
    }
    sheet.atlas = root->Get("atlas", "");
    // The atlas name is later joined to the output root, where a leading slash would replace the
    // root. The search for ".." is plain text, so a name like "a..b" is refused too. The test for
    // empty must come first, since front() needs at least one character.
    if (sheet.atlas.empty() || sheet.atlas.find("..") != std::string::npos || sheet.atlas.front() == '/') {
        problems.push_back(where + ": \"atlas\" must be a relative resource path");
        return false;
    }
    const vq::Json& sprites = (*root)["sprites"];
    if (!sprites.IsObject()) {
        problems.push_back(where + ": \"sprites\" must be an object");
        return false;
    }
    for (const auto& [name, value] : sprites.AsObject()) {
        const vq::Json& size = value["size"];
        // The element count is checked before the elements are read. The lower limit means that
        // later code always has at least one pixel per sprite, and a sprite that fails is dropped
        // whole.
        if (!size.IsArray() || size.Size() != 2 || size[0].AsInt() < 1 || size[1].AsInt() < 1 ||
            size[0].AsInt() > 2048 || size[1].AsInt() > 2048) {
            problems.push_back(where + ": sprite \"" + name + "\" needs \"size\": [w, h] from 1 to 2048");
            continue;
        }
        SpriteDef sprite;
        sprite.name = name;
        sprite.width = static_cast<int>(size[0].AsInt());
        sprite.height = static_cast<int>(size[1].AsInt());
        sprite.picture = value.Get("picture", "");
        if (sprite.picture.find("..") != std::string::npos || (!sprite.picture.empty() && sprite.picture.front() == '/')) {
            problems.push_back(where + ": sprite \"" + name + "\": \"picture\" must be a path inside the sprites folder");
            // Only the picture is given up: with an empty path LoadSpritePictures skips the
            // sprite, and its shapes are still drawn.
            sprite.picture.clear();
        }
        const vq::Json& shapes = value["shapes"];
        // The list is required even for a sprite that consists of a picture alone, but it may be
        // empty.
        if (!shapes.IsArray()) {
            problems.push_back(where + ": sprite \"" + name + "\" has no \"shapes\" list");
            continue;
        }
        for (const vq::Json& shapeValue : shapes.AsArray()) {
            std::string reason;
            if (std::optional<Shape> shape = ReadShape(shapeValue, reason)) {
                sprite.shapes.push_back(std::move(*shape));
            } else {
                // A bad shape costs only itself; the sprite keeps its other shapes, and remains in
                // the sheet even if none are left.
                problems.push_back(where + ": sprite \"" + name + "\": " + reason);
            }
        }
        sheet.sprites.push_back(std::move(sprite));
    }
    return true;
}

void LoadSpritePictures(const std::filesystem::path& folder, SpriteSheet& sheet, std::vector<std::string>& problems) {
    for (SpriteDef& sprite : sheet.sprites) {
        if (sprite.picture.empty()) continue;
        const std::string where = "sprite \"" + sprite.name + "\": picture " + sprite.picture;
        std::optional<vq::Image> image = vq::Image::LoadFile((folder / sprite.picture).string());
        if (!image) {
            problems.push_back(where + " cannot be read");
        } else if (image->width != sprite.width || image->height != sprite.height) {
            problems.push_back(where + " is " + std::to_string(image->width) + " x " + std::to_string(image->height) +
                               ", not the sprite's " + std::to_string(sprite.width) + " x " +
                               std::to_string(sprite.height));
        } else {
            sprite.pictureRgba = std::move(image->rgba);
        }
    }
}

}  // namespace ui_atlas
