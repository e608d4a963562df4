/*
 * Draws a sprite by testing sample points against each shape and blending the covered share of
 * every pixel. RasteriseSprite starts from the sprite's picture or from transparency, takes the
 * pixel range to visit from Bounds, asks ShapeContains about each sample, and passes the colour
 * from ColorAt to BlendOver. Bounds and ShapeContains must agree on a shape's extent: a box that
 * is too small would cut the shape off. Work stays in floats until the last loop, so overlapping
 * shapes don't add up rounding errors.
 */
#include "ShapeRaster.h"

#include <algorithm>
#include <cmath>

namespace ui_atlas {
namespace {

constexpr int kSamples = 4;  // per axis

struct Box {
    float x0, y0, x1, y1;
};

// Projects p onto the line through a and b and clamps the position to the segment, so beyond an
// end the distance is measured to that end point. This gives lines round caps and joints. A
// segment of zero length counts as the point a.
float SegmentDistance(Point p, Point a, Point b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float lengthSquared = dx * dx + dy * dy;
    float t = lengthSquared > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Counts how many edges a ray towards larger x crosses; an odd count means inside, so areas a
// polygon overlaps twice become holes. The first half of the test skips horizontal edges, which
// also keeps the division from being by zero. With no points the start value of j wraps around,
// but the loop never runs.
bool PolygonContains(const std::vector<Point>& points, float px, float py) {
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Point& a = points[i];
        const Point& b = points[j];
        if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// Centre and radii of a circle or ring: the ellipse in "rect", or "radius" around the first point.
void Ellipse(const Shape& s, float& cx, float& cy, float& rx, float& ry) {
    if (!s.points.empty()) {
        cx = s.points[0].x;
        cy = s.points[0].y;
        rx = ry = s.radius;
    } else {
        cx = s.x + s.w / 2;
        cy = s.y + s.h / 2;
        rx = s.w / 2;
        ry = s.h / 2;
    }
}

bool EllipseContains(float dx, float dy, float rx, float ry) {
    // A ring as thick as its radius or thicker has no inner ellipse left; answering false here
    // makes it a filled disc.
    if (rx <= 0 || ry <= 0) return false;
    return (dx * dx) / (rx * rx) + (dy * dy) / (ry * ry) <= 1.0f;
}

Box Bounds(const Shape& s) {
    switch (s.kind) {
        case ShapeKind::Rect:
        case ShapeKind::RoundRect:
            return {s.x, s.y, s.x + s.w, s.y + s.h};
        case ShapeKind::Circle:
        case ShapeKind::Ring: {
            float cx, cy, rx, ry;
            Ellipse(s, cx, cy, rx, ry);
            return {cx - rx, cy - ry, cx + rx, cy + ry};
        }
        default: {
            // The box starts inside out so that the first point sets all four sides. If there are
            // no points it stays that way and the pixel loops do nothing.
            Box box{1e9f, 1e9f, -1e9f, -1e9f};
            for (const Point& p : s.points) {
                box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x), std::max(box.y1, p.y)};
            }
            if (s.kind == ShapeKind::Line) {
                // The stroke reaches half its width to either side of the points, so the box grows
                // by the same amount.
                const float half = s.width / 2;
                box = {box.x0 - half, box.y0 - half, box.x1 + half, box.y1 + half};
            }
            return box;
        }
    }
}

// The gradient runs over the height of the shape's box, not the sprite's. In a box from 10 to 20,
// y = 12.5 gives t = 0.25, a quarter of the way to the bottom colour. A box without height takes
// the top colour.
Rgba ColorAt(const Shape& s, const Box& box, float y) {
    const float height = box.y1 - box.y0;
    const float t = height > 0 ? std::clamp((y - box.y0) / height, 0.0f, 1.0f) : 0.0f;
    return {s.top.r + (s.bottom.r - s.top.r) * t, s.top.g + (s.bottom.g - s.top.g) * t,
            s.top.b + (s.bottom.b - s.top.b) * t, s.top.a + (s.bottom.a - s.top.a) * t};
}

// Source-over blending for colours that are not premultiplied, hence the division by the resulting
// alpha. An opaque colour at coverage 0.5 over an empty pixel keeps its full colour and gets alpha
// 0.5, so edges don't darken.
void BlendOver(Rgba& dst, const Rgba& src, float coverage) {
    const float a = src.a * coverage;
    const float outA = a + dst.a * (1 - a);
    if (outA <= 0) {
        dst = {};
        return;
    }
    dst.r = (src.r * a + dst.r * dst.a * (1 - a)) / outA;
    dst.g = (src.g * a + dst.g * dst.a * (1 - a)) / outA;
    dst.b = (src.b * a + dst.b * dst.a * (1 - a)) / outA;
    dst.a = outA;
}

}  // namespace

bool ShapeContains(const Shape& s, float px, float py) {
    switch (s.kind) {
        case ShapeKind::Rect:
            return px >= s.x && px < s.x + s.w && py >= s.y && py < s.y + s.h;
        case ShapeKind::RoundRect: {
            const float r = std::clamp(s.radius, 0.0f, std::min(s.w, s.h) / 2);
            // qx and qy measure how far the point lies outside the rectangle left after insetting
            // by r; both are zero in the middle. For a 20 x 20 square at the origin with r = 5,
            // the point (19, 19) gives 4 and 4, and 32 > 25 puts it outside the corner.
            const float qx = std::max(std::abs(px - (s.x + s.w / 2)) - (s.w / 2 - r), 0.0f);
            const float qy = std::max(std::abs(py - (s.y + s.h / 2)) - (s.h / 2 - r), 0.0f);
            if (std::abs(px - (s.x + s.w / 2)) > s.w / 2 || std::abs(py - (s.y + s.h / 2)) > s.h / 2) return false;
            return qx * qx + qy * qy <= r * r;
        }
        case ShapeKind::Circle: {
            float cx, cy, rx, ry;
            Ellipse(s, cx, cy, rx, ry);
            return EllipseContains(px - cx, py - cy, rx, ry);
        }
        case ShapeKind::Ring: {
            float cx, cy, rx, ry;
            Ellipse(s, cx, cy, rx, ry);
            // The band lies inward from the outer radius: radius 10 and width 3 fill the distances
            // from 7 to 10.
            return EllipseContains(px - cx, py - cy, rx, ry) &&
                   !EllipseContains(px - cx, py - cy, rx - s.width, ry - s.width);
        }
        case ShapeKind::Triangle:
        case ShapeKind::Polygon:
            return PolygonContains(s.points, px, py);
        case ShapeKind::Line:
            for (std::size_t i = 1; i < s.points.size(); ++i) {
                if (SegmentDistance({px, py}, s.points[i - 1], s.points[i]) <= s.width / 2) return true;
            }
            return false;
    }
    return false;
}

Bitmap RasteriseSprite(const SpriteDef& sprite) {
    std::vector<Rgba> pixels(static_cast<std::size_t>(sprite.width) * sprite.height);
    // The picture is used only when its byte count matches the sprite exactly; otherwise the
    // pixels stay transparent.
    if (sprite.pictureRgba.size() == pixels.size() * 4) {
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            const std::uint8_t* p = &sprite.pictureRgba[i * 4];
            pixels[i] = {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
        }
    }
    for (const Shape& shape : sprite.shapes) {
        const Box box = Bounds(shape);
        const int x0 = std::max(0, static_cast<int>(std::floor(box.x0)));
        const int y0 = std::max(0, static_cast<int>(std::floor(box.y0)));
        // The end is exclusive and may take in a pixel too many, which the hit test then rejects.
        // Clamping to the sprite clips shapes that reach over its edge.
        const int x1 = std::min(sprite.width, static_cast<int>(std::ceil(box.x1)) + 1);
        const int y1 = std::min(sprite.height, static_cast<int>(std::ceil(box.y1)) + 1);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                int hits = 0;
                for (int sy = 0; sy < kSamples; ++sy) {
                    for (int sx = 0; sx < kSamples; ++sx) {
                        // Samples sit at the centres of a 4 x 4 grid, at offsets 0.125, 0.375,
                        // 0.625 and 0.875. Eight hits of sixteen give a coverage of 0.5.
                        if (ShapeContains(shape, x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples)) ++hits;
                    }
                }
                if (hits == 0) continue;
                const float coverage = static_cast<float>(hits) / (kSamples * kSamples);
                BlendOver(pixels[static_cast<std::size_t>(y) * sprite.width + x], ColorAt(shape, box, y + 0.5f), coverage);
            }
        }
    }
    Bitmap bitmap{sprite.width, sprite.height, std::vector<std::uint8_t>(pixels.size() * 4)};
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const Rgba& p = pixels[i];
        const float channels[4] = {p.r, p.g, p.b, p.a};
        for (int c = 0; c < 4; ++c) {
            // Rounds to the nearest step instead of truncating, so 0.5 becomes 128.
            bitmap.rgba[i * 4 + c] = static_cast<std::uint8_t>(std::lround(std::clamp(channels[c], 0.0f, 1.0f) * 255));
        }
    }
    return bitmap;
}

}  // namespace ui_atlas
