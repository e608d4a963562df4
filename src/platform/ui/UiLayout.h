#pragma once
// Lays out the user interface: every element's screen rectangle from its parent's, canvases in
// sort order, and within a canvas parents before children and earlier siblings before later ones.
// That order is the drawing order (back to front); touches search it from the end. Rotation
// turns what is drawn but not the rectangle touches are tested against.
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/ScreenRect.h"

namespace vq {

class Canvas;
class GameObject;
class World;

struct UiNode {
    GameObject* object = nullptr;
    ScreenRect rect;      // pixels
    Vec2 unitScale;       // pixels per reference unit, with every scale above and its own
    float rotation = 0;   // degrees about the screen's normal, summed down the tree
    Vec2 pivot;           // pixels: the point it turns about
};

class UiLayout {
public:
    /// Every active element under the world's enabled canvases, back to front.
    static void Collect(const World& world, std::vector<UiNode>& out);
    /// The root canvases in drawing order (a canvas inside another is part of the outer one).
    static std::vector<Canvas*> Canvases(const World& world);
    /// One element's rectangle, computed from its root canvas down.
    static ScreenRect ScreenRectOf(const GameObject& object);
};

}  // namespace vq
