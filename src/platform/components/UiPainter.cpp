/*
 * Resolve turns an atlas path and sprite name into an index into sprites_, and draw commands carry
 * that index back to Paint. Sprites are only ever appended, so an id stays valid for the painter's
 * life. Size and Paint both accept unknown ids: Size gives zero, and Paint draws with an empty
 * Sprite.
 */
#include "platform/components/UiPainter.h"

#include "platform/render/Renderer.h"
#include "platform/ui/UiDrawList.h"

namespace vq {
namespace {

Rect ToRect(const ScreenRect& r) { return {r.x, r.y, r.width, r.height}; }

ImageFill ToFill(FillMethod f) {
    switch (f) {
        case FillMethod::Horizontal: return ImageFill::Horizontal;
        case FillMethod::Vertical: return ImageFill::Vertical;
        case FillMethod::Radial360: return ImageFill::Radial;
        default: return ImageFill::None;
    }
}

TextStyle ToStyle(const ui::DrawCommand& c) {
    TextStyle s;
    s.size = c.fontSize;
    s.color = c.color;
    s.wrap = c.wrap;
    // Relies on the alignments being numbered row by row in a grid of three: 5 gives 5 % 3 = 2,
    // right, and 5 / 3 = 1, middle.
    int a = static_cast<int>(c.alignment);
    s.align = a % 3 == 0 ? TextAlign::Left : a % 3 == 1 ? TextAlign::Center : TextAlign::Right;
    s.verticalAlign = a / 3 == 0 ? TextVerticalAlign::Top : a / 3 == 1 ? TextVerticalAlign::Middle : TextVerticalAlign::Bottom;
    return s;
}

}  // namespace

int UiPainter::Resolve(std::string_view atlasPath, std::string_view spriteName) {
    std::string key = std::string(atlasPath) + "#" + std::string(spriteName);
    if (auto it = ids_.find(key); it != ids_.end()) return it->second;
    auto atlas = atlases_.find(atlasPath);
    if (atlas == atlases_.end()) {
        // Stays null when loading fails and is stored all the same, so a bad atlas is tried once
        // and its later lookups fail without reading the file.
        std::unique_ptr<SpriteAtlas> loaded;
        if (auto a = SpriteAtlas::Load(atlasPath)) {
            loaded = std::make_unique<SpriteAtlas>(std::move(*a));
            renderer_.UploadAtlas(*loaded);
        }
        // Moving the pointer into the map leaves the atlas at the address the renderer was given.
        atlas = atlases_.emplace(std::string(atlasPath), std::move(loaded)).first;
    }
    int id = -1;
    if (atlas->second)
        if (auto sprite = atlas->second->Find(spriteName)) {
            id = static_cast<int>(sprites_.size());
            sprites_.push_back(*sprite);
        }
    // Misses are remembered too, as -1, so a missing name is not searched for again.
    ids_.emplace(key, id);
    return id;
}

Vec2 UiPainter::Size(int spriteId) const {
    if (spriteId < 0 || spriteId >= static_cast<int>(sprites_.size())) return {};
    return sprites_[static_cast<std::size_t>(spriteId)].size;
}

void UiPainter::Paint(const ui::DrawList& list) {
    for (const ui::DrawCommand& c : list.commands) {
        switch (c.kind) {
            case ui::DrawKind::Rect:
                // A plain upright rectangle takes the direct call. A partial fill or a rotation
                // needs the image call, given an empty Sprite because there is no picture.
                if (c.fill == FillMethod::None && c.rotation == 0) renderer_.DrawUiRect(ToRect(c.rect), c.color, c.cornerRadius);
                else renderer_.DrawUiImage(ToRect(c.rect), Sprite{}, {c.color, c.cornerRadius, ToFill(c.fill), c.fillAmount}, {c.rotation, c.pivot});
                break;
            case ui::DrawKind::Image: {
                UiImageStyle style{c.color, c.cornerRadius, ToFill(c.fill), c.fillAmount};
                // Resolve returns -1 for a sprite it can't find, so the id is checked before it
                // indexes sprites_.
                bool known = c.spriteId >= 0 && c.spriteId < static_cast<int>(sprites_.size());
                renderer_.DrawUiImage(ToRect(c.rect), known ? sprites_[static_cast<std::size_t>(c.spriteId)] : Sprite{}, style, {c.rotation, c.pivot});
                break;
            }
            case ui::DrawKind::Text: renderer_.DrawUiText(c.text, ToRect(c.rect), ToStyle(c)); break;
        }
    }
}

}  // namespace vq
