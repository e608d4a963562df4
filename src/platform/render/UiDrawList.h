#pragma once
// The user interface of one frame as triangles, in pixels with (0, 0) at the bottom left, in the
// order they were drawn. Rounded corners and radial fill are cut per pixel by the UI shader.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/SpriteAtlas.h"

namespace vq {

enum class ImageFill {
    None,
    Horizontal,  // from the left
    Vertical,    // from the bottom
    Radial,      // clockwise from the top, like a cooldown dial
};

struct UiImageStyle {
    Color tint = Color::White();
    float cornerRadius = 0;
    ImageFill fill = ImageFill::None;
    float fillAmount = 1.0f;  // 0..1
};

/// Turns a whole element counter-clockwise about a screen point (an arrow pointing somewhere).
struct UiTurn {
    float degrees = 0;
    Vec2 pivot;
};

struct UiVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
    Vec2 local;        // from the centre of the whole element
    Vec2 halfSize;     // of the whole element
    float cornerRadius;
    float radialFill;  // 0..1 of the turn shown; above 1 shows all
};

struct UiBatch {
    TextureHandle texture;  // none: plain colour
    bool shaped = false;    // rounded corners, a radial fill or edges between pixels, cut per pixel
    std::uint32_t first = 0, count = 0;
};

class UiDrawList {
public:
    UiDrawList(const FontLibrary& fonts, GlyphAtlas& glyphs, TextureHandle glyphTexture);

    void Clear();
    void AddRect(Rect rect, Color color, float cornerRadius = 0);
    void AddImage(Rect rect, const Sprite& sprite, const UiImageStyle& style = {}, UiTurn turn = {});
    /// Text too big for the box is drawn at FontLibrary::FitSize.
    void AddText(std::string_view utf8, Rect box, const TextStyle& style);

    const std::vector<UiVertex>& Vertices() const { return vertices_; }
    const std::vector<UiBatch>& Batches() const { return batches_; }

private:
    struct Element {
        Rect rect;
        Color color;
        float cornerRadius = 0;
        float radialFill = 2;
        UiTurn turn{};
        bool glyph = false;  // its quad is all there is: nothing to cut
    };
    void AddQuad(Rect quad, Rect uv, const Element& element, TextureHandle texture);
    static bool NeedsShape(const Element& element);

    const FontLibrary& fonts_;
    GlyphAtlas& glyphs_;
    TextureHandle glyphTexture_;
    TextLayout layout_;
    std::vector<UiVertex> vertices_;
    std::vector<UiBatch> batches_;
};

}  // namespace vq
