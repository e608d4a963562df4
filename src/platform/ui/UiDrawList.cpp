/*
 * Turns laid-out elements into plain draw commands for the renderer. Build walks the nodes and
 * each node's components in order, skips what would not show, and fills the commands with pixel
 * values and copies of names and text. Node order thus becomes drawing order, so callers must pass
 * the nodes back to front.
 */
#include "platform/ui/UiDrawList.h"

#include "platform/core/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiLayout.h"

namespace vq::ui {
namespace {

DrawCommand Placed(DrawKind kind, const UiNode& node, Color color) {
    DrawCommand c;
    c.kind = kind;
    c.rect = node.rect;
    c.color = color;
    c.rotation = node.rotation;
    c.pivot = node.pivot;
    return c;
}

DrawCommand ImageCommand(const UiNode& node, const UiImage& image) {
    DrawCommand c = Placed(image.hasSprite() ? DrawKind::Image : DrawKind::Rect, node, image.color());
    // Taking the smaller scale keeps corners round under uneven scaling: a radius of 8 at scales 2
    // and 1.5 becomes 12 pixels.
    c.cornerRadius = image.cornerRadius() * std::min(node.unitScale.x, node.unitScale.y);
    c.fill = image.fillMethod();
    c.fillAmount = image.fillAmount();
    if (image.hasSprite()) {
        c.spriteId = image.spriteId();
        c.atlas = image.atlas();
        c.sprite = image.sprite();
    }
    return c;
}

DrawCommand TextCommand(const UiNode& node, const UiText& text) {
    DrawCommand c = Placed(DrawKind::Text, node, text.color());
    c.text = text.text();
    // The vertical scale alone sets the text size: 20 at a scale of 1.5 becomes 30 pixels.
    c.fontSize = text.fontSize() * node.unitScale.y;
    c.alignment = text.alignment();
    c.wrap = text.wrap();
    return c;
}

bool Visible(const UiNode& node, const UiGraphic& g) {
    return g.isActiveAndEnabled() && g.color().a > 0 && node.rect.width > 0 && node.rect.height > 0;
}

}  // namespace

void DrawList::Build(const std::vector<UiNode>& nodes) {
    commands.clear();
    screenWidth = Screen::width();
    screenHeight = Screen::height();
    for (const UiNode& node : nodes)
        for (const auto& component : node.object->components()) {
            if (auto* image = dynamic_cast<const UiImage*>(component.get()); image && Visible(node, *image)) {
                // An image filled to 0 has nothing to draw; without a fill method the amount is
                // ignored.
                if (image->fillMethod() == FillMethod::None || image->fillAmount() > 0)
                    commands.push_back(ImageCommand(node, *image));
            } else if (auto* text = dynamic_cast<const UiText*>(component.get());
                       text && Visible(node, *text) && !text->text().empty()) {
                commands.push_back(TextCommand(node, *text));
            }
        }
}

}  // namespace vq::ui
