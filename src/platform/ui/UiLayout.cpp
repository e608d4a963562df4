/*
 * Walks the object tree below each root canvas and turns anchors, sizes, positions and scales into
 * pixel rectangles. Place() derives a child's Space from its parent's, and ToScreen() and
 * MakeNode() turn a Space into pixels. Collect() does this for a whole world, while ScreenRectOf()
 * repeats the same steps along one chain of parents, so the two must stay in agreement. A root
 * canvas takes the whole screen, whatever its own transform says.
 */
#include "platform/ui/UiLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Screen.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

namespace vq {
namespace {

// An element's own coordinates: its rectangle before the scales above it are applied, and the
// mapping offset + scale * p from those coordinates to screen pixels.
struct Space {
    ScreenRect local;
    Vec2 offset;
    Vec2 scale{1, 1};
    float unit = 1;  // pixels per reference unit of the canvas
    float rotation = 0;
    Vec2 pivot;      // in its own coordinates
};

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

ScreenRect ToScreen(const Space& s) {
    ScreenRect r{s.offset.x + s.scale.x * s.local.x, s.offset.y + s.scale.y * s.local.y, s.scale.x * s.local.width,
                 s.scale.y * s.local.height};
    // A negative scale mirrors the element and makes its size negative. The corner moves so that
    // the same area has a positive size: x -100 with width -50 becomes x -150 with width 50.
    if (r.width < 0) { r.x += r.width; r.width = -r.width; }
    if (r.height < 0) { r.y += r.height; r.height = -r.height; }
    return r;
}

Space RootSpace(float unit) {
    Space s;
    s.local = {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    s.unit = unit;
    s.pivot = s.local.Center();
    return s;
}

Space Place(const Space& parent, const GameObject& child) {
    // A child without a UiRect fills its parent and has its pivot in the middle.
    const UiRect* rect = child.GetComponent<UiRect>();
    Vec2 anchorMin = rect ? rect->anchorMin() : Vec2{0, 0};
    Vec2 anchorMax = rect ? rect->anchorMax() : Vec2{1, 1};
    Vec2 pivot = rect ? rect->pivot() : Vec2{0.5f, 0.5f};
    Vec2 sizeDelta = rect ? rect->sizeDelta() : Vec2{};
    const Transform& t = child.transform();
    Vec2 anchored{t.localPosition().x, t.localPosition().y};

    const ScreenRect& p = parent.local;
    Vec2 low{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
    Vec2 high{p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
    // The size delta adds to the span between the anchors. With both anchors at the middle of an
    // 800 pixel wide parent, a delta of 100, a position of 10 and unit 2, the width is 0 + 200 and
    // the pivot lies at 400 + 20 = 420.
    Vec2 size = (high - low) + sizeDelta * parent.unit;
    Vec2 reference = low + Mul(high - low, pivot);
    Vec2 pivotAt = reference + anchored * parent.unit;

    Space s;
    s.local = {pivotAt.x - pivot.x * size.x, pivotAt.y - pivot.y * size.y, size.x, size.y};
    Vec2 own{t.localScale().x, t.localScale().y};
    s.scale = Mul(parent.scale, own);
    // Chosen so that scaling leaves the pivot where the parent puts it: under an unscaled parent,
    // pivot 420 and own scale 0.5 give offset 210, and 210 + 0.5 * 420 is 420 again.
    s.offset = parent.offset + Mul(parent.scale, pivotAt) - Mul(s.scale, pivotAt);
    s.unit = parent.unit;
    float z = t.localEulerAngles().z;
    // Angles above 180 count as turns the other way, so 350 adds -10 to the sum.
    s.rotation = parent.rotation + (z > 180 ? z - 360 : z);
    s.pivot = pivotAt;
    return s;
}

UiNode MakeNode(GameObject& object, const Space& s) {
    Vec2 pivot = s.offset + Mul(s.scale, s.pivot);
    return {&object, ToScreen(s), {std::abs(s.scale.x) * s.unit, std::abs(s.scale.y) * s.unit}, s.rotation, pivot};
}

void Visit(GameObject& object, const Space& space, std::vector<UiNode>& out) {
    // An inactive or destroyed object takes its whole subtree out of the layout.
    if (!object.activeSelf() || object.destroyed()) return;
    out.push_back(MakeNode(object, space));
    for (Transform* child : object.transform().children()) Visit(child->gameObject(), Place(space, child->gameObject()), out);
}

bool InsideAnotherCanvas(const Canvas& canvas) {
    Transform* parent = canvas.transform().parent();
    return parent && parent->gameObject().GetComponentInParent<Canvas>();
}

}  // namespace

std::vector<Canvas*> UiLayout::Canvases(const World& world) {
    std::vector<Canvas*> out;
    for (Canvas* c : Canvas::Enabled())
        if (&c->gameObject().world() == &world && c->isActiveAndEnabled() && !InsideAnotherCanvas(*c)) out.push_back(c);
    // Stable, so canvases of equal sort order keep the order in which Canvas::Enabled() lists
    // them.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortOrder() < b->sortOrder(); });
    return out;
}

void UiLayout::Collect(const World& world, std::vector<UiNode>& out) {
    out.clear();
    for (Canvas* canvas : Canvases(world)) Visit(canvas->gameObject(), RootSpace(canvas->scaleFactor()), out);
}

ScreenRect UiLayout::ScreenRectOf(const GameObject& object) {
    // The chain from the outermost canvas (or the top object) down to this one.
    std::vector<const GameObject*> chain;
    const GameObject* root = nullptr;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        chain.push_back(&t->gameObject());
        // Overwritten on the way up, so the outermost canvas wins, as in Canvases(). Whether
        // objects are active is not checked here.
        if (t->gameObject().GetComponent<Canvas>()) root = &t->gameObject();
    }
    if (!root) root = chain.back();
    while (chain.back() != root) chain.pop_back();
    const Canvas* canvas = root->GetComponent<Canvas>();
    Space space = RootSpace(canvas ? canvas->scaleFactor() : 1.0f);
    // Without a canvas the top object is itself placed within the screen, at one pixel per unit.
    if (!canvas) space = Place(space, *root);
    for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it) space = Place(space, **it);
    return ToScreen(space);
}

}  // namespace vq
