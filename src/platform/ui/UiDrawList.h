#pragma once
// What the user interface looks like this frame, for the renderer: plain draw commands, back to
// front, in pixels with (0, 0) at the bottom left. Plain data only (the elements may be gone by
// the time it is drawn).
//   Rect:  a plain panel: colour, rounded corners, fill.
//   Image: a sprite (its renderer id, and the atlas path and sprite name it came from), tinted
//          by the colour, with corners and fill as for a rect. An id of -1 draws as a rect.
//   Text:  UTF-8 text in the rectangle with a pixel size, colour, alignment and wrapping.
// Rotation turns the whole command about `pivot`; most commands have none.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace vq {
struct UiNode;
}

namespace vq::ui {

enum class DrawKind { Rect, Image, Text };

struct DrawCommand {
    DrawKind kind = DrawKind::Rect;
    ScreenRect rect;
    Color color;
    float rotation = 0;  // degrees, counter-clockwise
    Vec2 pivot;
    // Rect and Image.
    float cornerRadius = 0;  // pixels
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;
    // Image.
    int spriteId = -1;
    std::string atlas;
    std::string sprite;
    // Text.
    std::string text;
    float fontSize = 0;  // pixels
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
};

struct DrawList {
    std::vector<DrawCommand> commands;
    int screenWidth = 0, screenHeight = 0;  // the screen it was laid out for

    /// Rebuilds the list from laid-out elements (UiLayout::Collect order).
    void Build(const std::vector<UiNode>& nodes);
};

}  // namespace vq::ui
