#pragma once
// Draws the user interface's draw list with the renderer, and finds its sprites in the atlases
// that the renderer has taken as textures (each atlas loaded once, on first use).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/SpriteAtlas.h"
#include "platform/ui/UiSpriteResolver.h"

namespace vq {

class Renderer;
namespace ui {
struct DrawList;
}

class UiPainter : public UiSpriteResolver {
public:
    explicit UiPainter(Renderer& renderer) : renderer_(renderer) {}

    int Resolve(std::string_view atlasPath, std::string_view spriteName) override;
    Vec2 Size(int spriteId) const override;
    void Paint(const ui::DrawList& list);

private:
    Renderer& renderer_;
    std::map<std::string, std::unique_ptr<SpriteAtlas>, std::less<>> atlases_;  // null: failed to load
    std::map<std::string, int, std::less<>> ids_;
    std::vector<Sprite> sprites_;
};

}  // namespace vq
