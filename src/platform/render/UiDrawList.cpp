/*
 * Collects rectangles, images and text as triangles, grouped into batches that follow the order of
 * the calls. The Add methods work out a quad, its texture rectangle and the element it belongs to,
 * and AddQuad turns these into six vertices, opening a batch when the texture or the need for
 * shaping changes. Clear starts the next frame's list.
 */
#include "platform/render/UiDrawList.h"

#include <cmath>

namespace vq {

UiDrawList::UiDrawList(const FontLibrary& fonts, GlyphAtlas& glyphs, TextureHandle glyphTexture)
    : fonts_(fonts), glyphs_(glyphs), glyphTexture_(glyphTexture) {}

void UiDrawList::Clear() {
    vertices_.clear();
    batches_.clear();
}

/// Whether the shader must cut the element per pixel. A square-cornered upright element with whole
/// pixel edges covers exactly the pixels the rasteriser fills, so it needs no cutting.
bool UiDrawList::NeedsShape(const Element& e) {
    if (e.glyph) return false;
    // The tolerance absorbs float error from layout sums; an edge at 10.25 still counts as lying
    // between pixels.
    auto whole = [](float v) { return std::abs(v - std::round(v)) < 1.0f / 512; };
    bool pixelEdges = whole(e.rect.x) && whole(e.rect.y) && whole(e.rect.x + e.rect.width) && whole(e.rect.y + e.rect.height);
    return e.cornerRadius > 0 || e.radialFill < 1 || e.turn.degrees != 0 || !pixelEdges;
}

void UiDrawList::AddQuad(Rect q, Rect uv, const Element& e, TextureHandle texture) {
    bool shaped = NeedsShape(e);
    // Only the last batch is extended, since joining an earlier one would change what covers what:
    // picture, text and the same picture again make three batches.
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().shaped != shaped)
        batches_.push_back({texture, shaped, static_cast<std::uint32_t>(vertices_.size()), 0});
    // Measured on the whole element, not the quad, so a half-filled bar keeps the corner rounding
    // of the full one.
    Vec2 half{e.rect.width * 0.5f, e.rect.height * 0.5f};
    Vec2 centre{e.rect.x + half.x, e.rect.y + half.y};
    auto vertex = [&](float x, float y, float u, float v) {
        return UiVertex{{x, y}, {u, v}, e.color, Vec2{x, y} - centre, half, e.cornerRadius, e.radialFill};
    };
    // uv.y is the top edge; texture rows grow downwards.
    UiVertex bl = vertex(q.x, q.y, uv.x, uv.y + uv.height);
    UiVertex br = vertex(q.x + q.width, q.y, uv.x + uv.width, uv.y + uv.height);
    UiVertex tr = vertex(q.x + q.width, q.y + q.height, uv.x + uv.width, uv.y);
    UiVertex tl = vertex(q.x, q.y + q.height, uv.x, uv.y);
    if (e.turn.degrees != 0) {
        // Only the corners turn: the shape's own coordinates keep corners and fills in place.
        float c = std::cos(e.turn.degrees * kDeg2Rad), s = std::sin(e.turn.degrees * kDeg2Rad);
        for (UiVertex* v : {&bl, &br, &tr, &tl}) {
            Vec2 d = v->position - e.turn.pivot;
            v->position = e.turn.pivot + Vec2{d.x * c - d.y * s, d.x * s + d.y * c};
        }
    }
    // Two counter-clockwise triangles sharing the diagonal from bottom left to top right; there is
    // no index list, so both corners are repeated.
    vertices_.insert(vertices_.end(), {bl, br, tr, bl, tr, tl});
    batches_.back().count += 6;
}

void UiDrawList::AddRect(Rect rect, Color color, float cornerRadius) {
    if (rect.width <= 0 || rect.height <= 0 || color.a <= 0) return;
    AddQuad(rect, {0, 0, 1, 1}, {rect, color, cornerRadius, 2, {}}, {});
}

void UiDrawList::AddImage(Rect rect, const Sprite& sprite, const UiImageStyle& style, UiTurn turn) {
    float amount = Clamp01(style.fillAmount);
    // The fill amount matters only when a fill is chosen, so an amount of 0 with ImageFill::None
    // still draws.
    if (rect.width <= 0 || rect.height <= 0 || style.tint.a <= 0 || (style.fill != ImageFill::None && amount <= 0))
        return;
    Element element{rect, style.tint, style.cornerRadius, 2, turn};
    Rect quad = rect, uv = sprite.uv;
    // Straight fills shrink the quad and its texture rectangle together, which uncovers the
    // picture instead of squeezing it. A vertical 0.25 of uv.y 0, height 1 takes uv.y 0.75, height
    // 0.25: the picture's lowest quarter.
    switch (style.fill) {
        case ImageFill::None: break;
        case ImageFill::Horizontal:
            quad.width *= amount;
            uv.width *= amount;
            break;
        case ImageFill::Vertical:
            quad.height *= amount;
            uv.y += uv.height * (1 - amount);
            uv.height *= amount;
            break;
        case ImageFill::Radial: element.radialFill = amount; break;
    }
    AddQuad(quad, uv, element, sprite.texture);
}

void UiDrawList::AddText(std::string_view utf8, Rect box, const TextStyle& style) {
    if (utf8.empty() || style.color.a <= 0) return;
    fonts_.Layout(utf8, style, box.width, layout_);
    // Text too big for its box (a long translation on a button) is drawn smaller until it fits.
    if (!FontLibrary::Fits(layout_.size, {box.width, box.height}, style.wrap)) {
        TextStyle fitted = style;
        fitted.size = fonts_.FitSize(utf8, style, {box.width, box.height});
        fonts_.Layout(utf8, fitted, box.width, layout_);
    }
    // The upper edge of the text block. For a box at y 100, 40 high, with text 20 high, top gives
    // 140, middle 130 and the remaining case 120.
    float top = style.verticalAlign == TextVerticalAlign::Top      ? box.y + box.height
                : style.verticalAlign == TextVerticalAlign::Middle ? box.y + (box.height + layout_.size.y) * 0.5f
                                                                   : box.y + layout_.size.y;
    const float inverseSize = 1.0f / glyphs_.Size();
    // A glyph quad with no element shape: nothing to round and nothing to cut.
    const Element plain{{0, 0, 1e6f, 1e6f}, style.color, 0, 2, {}, true};
    for (const PlacedGlyph& g : layout_.glyphs) {
        const AtlasGlyph* placed = glyphs_.Get(g.font, g.glyph, layout_.pixelSize);
        // Glyphs without a picture, such as a space, add no quad; their advance is already in the
        // pen positions.
        if (!placed || placed->width <= 0 || placed->height <= 0) continue;
        // Rounding the pen puts the quad on whole pixels, so each atlas texel lands on one screen
        // pixel.
        float left = std::round(box.x + g.pen.x) + placed->box.x0;
        float upper = std::round(top + g.pen.y) - placed->box.y0;
        Rect quad{left, upper - placed->height, float(placed->width), float(placed->height)};
        Rect uv{placed->x * inverseSize, placed->y * inverseSize, placed->width * inverseSize,
                placed->height * inverseSize};
        Element element = plain;
        // Centres the huge element roughly on the glyph, keeping its edges far from every pixel
        // drawn.
        element.rect.x = quad.x - 5e5f;
        element.rect.y = quad.y - 5e5f;
        AddQuad(quad, uv, element, glyphTexture_);
    }
}

}  // namespace vq
