/*
 * Keeps the focus on one of a list of targets, moves it by comparing their rectangles, and draws a
 * highlight around it. Reachable() filters candidates by the same hit test as a touch,
 * SetTargets() installs the list, and Move(), Focus() and Press() then work on it. The focus is
 * held as a Ref and looked up in the list on each use, so an element that has left the list counts
 * as unfocused. UpdateHighlight() comes last in a frame, since it reads the target's rectangle and
 * eases the drawn one towards it.
 */
#include "platform/ui/UiNavigator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiPointerInput.h"
#include "platform/ui/UiRect.h"

namespace vq {
namespace {

// The interface's accent, toxic green: an outline that reads on dark panels and on bright ones.
constexpr Color kOutline{0.55f, 1.0f, 0.25f, 0.95f};
constexpr Color kGlow{0.55f, 1.0f, 0.25f, 0.16f};
constexpr float kOutlineWidth = 3;    // pixels
constexpr float kOutlineMargin = 5;   // pixels between the element and the outline
constexpr float kGlowMargin = 10;
constexpr float kGlowPulse = 0.08f;   // alpha the glow breathes by
constexpr float kPulsePerSecond = 1.2f;
constexpr float kEasePerSecond = 24;  // how fast the highlight follows a moving focus
// Off to a side, the distance across counts this many times the distance along the direction,
// and nothing more than kConeSlope times as far across as along (about 72 degrees) is taken.
constexpr float kCrossWeight = 2;
constexpr float kConeSlope = 3;

ScreenRect Grown(const ScreenRect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

bool OnScreen(Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(Screen::width()) && p.y <= static_cast<float>(Screen::height());
}

// A rectangle's extent along the axis of a direction and across it: {low, high}.
struct Span {
    float low, high;
};
Span Along(const ScreenRect& r, NavDirection d) {
    return d == NavDirection::Left || d == NavDirection::Right ? Span{r.x, r.x + r.width} : Span{r.y, r.y + r.height};
}
Span Across(const ScreenRect& r, NavDirection d) {
    return d == NavDirection::Left || d == NavDirection::Right ? Span{r.y, r.y + r.height} : Span{r.x, r.x + r.width};
}
float Mid(Span s) { return (s.low + s.high) * 0.5f; }
// The distance between two spans, negative when they overlap: {0, 10} and {15, 20} give 5, {0, 10}
// and {6, 20} give -4.
float Gap(Span a, Span b) { return std::max(b.low - a.high, a.low - b.high); }

}  // namespace

UiNavigator::UiNavigator(Transform& host) : host_(&host) {}

UiNavigator::~UiNavigator() = default;

std::vector<UiNavigator::Target> UiNavigator::Reachable(const std::vector<UiNode>& nodes, const std::vector<GameObject*>& candidates) {
    std::vector<Target> out;
    for (GameObject* object : candidates) {
        if (!object || object->destroyed() || !object->activeInHierarchy()) continue;
        auto node = std::find_if(nodes.begin(), nodes.end(), [object](const UiNode& n) { return n.object == object; });
        // An element missing from the layout or without area has no centre to tap.
        if (node == nodes.end() || node->rect.width <= 0 || node->rect.height <= 0) continue;
        Vec2 centre = node->rect.Center();
        if (!OnScreen(centre)) continue;
        GameObject* hit = UiPointerInput::HitTest(nodes, centre);
        // A hit on a child counts, as when a label lies over its button; a hit on anything else
        // means the element is covered.
        if (hit && (hit == object || hit->transform().IsChildOf(object->transform()))) out.push_back({object, node->rect});
    }
    return out;
}

std::optional<std::size_t> UiNavigator::Neighbour(const std::vector<ScreenRect>& rects, std::size_t from, NavDirection direction) {
    if (from >= rects.size()) return std::nullopt;
    // Screen y grows upwards, so Up and Right are the positive directions.
    const float sign = direction == NavDirection::Right || direction == NavDirection::Up ? 1.0f : -1.0f;
    const ScreenRect& a = rects[from];
    std::optional<std::size_t> best;
    bool bestInLine = false;
    float bestScore = 0;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (i == from) continue;
        const ScreenRect& b = rects[i];
        float ahead = sign * (Mid(Along(b, direction)) - Mid(Along(a, direction)));
        // Centres level to within half a pixel are not ahead, so rounding cannot make two elements
        // of one row neighbours upwards or downwards.
        if (ahead <= 0.5f) continue;
        // Measured between the facing edges, and 0 when the rectangles overlap along the
        // direction.
        float gap = std::max(0.0f, sign > 0 ? Along(b, direction).low - Along(a, direction).high
                                            : Along(a, direction).low - Along(b, direction).high);
        float offset = std::abs(Mid(Across(b, direction)) - Mid(Across(a, direction)));
        // In line: the two overlap across the direction, as buttons of one row or column do.
        bool inLine = Gap(Across(a, direction), Across(b, direction)) <= 0;
        // With the centre 20 pixels ahead, an element not in line may be up to 60 pixels across;
        // at 70 it is dropped.
        if (!inLine && offset > kConeSlope * ahead) continue;
        // For a gap of 10 and an offset of 30, an element in line scores 13 and one off to a side
        // 70. The lower score wins, but only within the same group.
        float score = inLine ? gap + 0.1f * offset : gap + kCrossWeight * offset;
        // The first element in line replaces any best that is not, however near that one is. On
        // equal scores the earlier index stays.
        if (!best || (inLine && !bestInLine) || (inLine == bestInLine && score < bestScore)) {
            best = i;
            bestInLine = inLine;
            bestScore = score;
        }
    }
    return best;
}

std::optional<std::size_t> UiNavigator::FirstInReadingOrder(const std::vector<ScreenRect>& rects) {
    if (rects.empty()) return std::nullopt;
    auto top = [](const ScreenRect& r) { return r.y + r.height; };
    std::size_t highest = 0;
    for (std::size_t i = 1; i < rects.size(); ++i)
        if (top(rects[i]) > top(rects[highest])) highest = i;
    // The top row: everything level with the highest rectangle.
    std::size_t first = highest;
    // Level means overlapping the highest rectangle vertically; merely touching its edge does not
    // count.
    for (std::size_t i = 0; i < rects.size(); ++i)
        if (rects[i].y < top(rects[highest]) && top(rects[i]) > rects[highest].y && rects[i].x < rects[first].x) first = i;
    return first;
}

void UiNavigator::SetTargets(std::vector<Target> targets, std::size_t preferred) {
    targets_ = std::move(targets);
    // Looks in the new list, which is why it is stored first. A `preferred` past the end clears
    // the focus.
    if (FocusedTarget()) return;
    focused_ = preferred < targets_.size() ? targets_[preferred].object : nullptr;
}

bool UiNavigator::Focus(const GameObject* object) {
    for (const Target& t : targets_)
        if (object && t.object == object) {
            focused_ = t.object;
            return true;
        }
    return false;
}

// The result points into targets_, so it is good only until the next SetTargets().
const UiNavigator::Target* UiNavigator::FocusedTarget() const {
    GameObject* object = focused_.Get();
    for (const Target& t : targets_)
        if (object && t.object == object) return &t;
    return nullptr;
}

bool UiNavigator::Move(NavDirection direction) {
    const Target* current = FocusedTarget();
    if (!current) return false;
    std::vector<ScreenRect> rects;
    for (const Target& t : targets_) rects.push_back(t.rect);
    // The index comes from the target's position in targets_, which `rects` follows one for one.
    std::optional<std::size_t> next = Neighbour(rects, static_cast<std::size_t>(current - targets_.data()), direction);
    if (!next) return false;
    focused_ = targets_[*next].object;
    return true;
}

bool UiNavigator::Press() {
    GameObject* object = focused_.Get();
    // The tap goes to the element's rectangle as it is now, not to the one stored in its target.
    return object && FocusedTarget() && UiEvents::PressObject(*object);
}

void UiNavigator::MakeHighlight() {
    World& world = World::Main();
    GameObject* root = world.CreateObject("Focus_Highlight", host_);
    // The sort order counts only while no canvas lies above `host`; UiLayout treats a nested
    // canvas as part of the outer one.
    root->AddComponent<Canvas>()->SetSortOrder(kHighlightSortOrder);
    auto part = [&](const char* name, Color color, float corner) {
        GameObject* o = world.CreateObject(name, &root->transform());
        UiRect* rect = o->AddComponent<UiRect>();
        // With anchors and pivot at the lower left corner, a part's local position is its lower
        // left pixel and its size delta its size.
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        UiImage* image = o->AddComponent<UiImage>();
        image->SetColor(color);
        image->SetCornerRadius(corner);
        // Otherwise the glow would cover the focused element's centre, and Reachable() and Press()
        // would hit the glow instead.
        image->SetRaycastTarget(false);  // touches go through to the game
        return o;
    };
    glow_ = part("Focus_Glow", kGlow, kGlowMargin);
    const char* edges[4] = {"Focus_Edge_Top", "Focus_Edge_Bottom", "Focus_Edge_Left", "Focus_Edge_Right"};
    for (int i = 0; i < 4; ++i) edges_[i] = part(edges[i], kOutline, 0);
    highlight_ = root;
}

void UiNavigator::Place(GameObject* part, const ScreenRect& rect) const {
    if (!part) return;
    part->transform().SetLocalPosition({rect.x, rect.y, 0});
    part->transform().SetLocalScale({1, 1, 1});
    part->GetComponent<UiRect>()->SetSizeDelta({rect.width, rect.height});
}

void UiNavigator::UpdateHighlight(float unscaledDt) {
    const Target* target = FocusedTarget();
    bool visible = shown_ && target;
    if (!visible) {
        if (GameObject* h = highlight_.Get()) h->SetActive(false);
        // Makes the next appearance start at its goal instead of sliding in from the old place.
        wasVisible_ = false;
        return;
    }
    if (!highlight_) MakeHighlight();
    GameObject* root = highlight_.Get();
    root->SetActive(true);
    // One reference unit a pixel, so that the highlight is placed in screen pixels.
    root->GetComponent<Canvas>()->SetReferenceResolution({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});

    ScreenRect goal = Grown(target->rect, kOutlineMargin);
    if (!wasVisible_) {
        drawn_ = goal;
    } else {
        // Exponential easing, so the speed does not depend on the frame rate: a frame of 1/60
        // second covers 1 - exp(-0.4), about a third of the remaining way.
        float t = 1.0f - std::exp(-kEasePerSecond * unscaledDt);
        drawn_ = {Lerp(drawn_.x, goal.x, t), Lerp(drawn_.y, goal.y, t), Lerp(drawn_.width, goal.width, t),
                  Lerp(drawn_.height, goal.height, t)};
    }
    wasVisible_ = true;

    // Counted in cycles and wrapped at 1, so it does not grow and lose precision.
    pulse_ = std::fmod(pulse_ + unscaledDt * kPulsePerSecond, 1.0f);
    Color glow = kGlow;
    // The sine is mapped to 0..1, so the alpha moves between 0.16 and 0.24.
    glow.a += kGlowPulse * 0.5f * (1.0f + std::sin(pulse_ * 6.2831853f));
    if (GameObject* g = glow_.Get()) {
        g->GetComponent<UiImage>()->SetColor(glow);
        // drawn_ already includes the outline's margin of 5, so 5 more puts the glow 10 pixels
        // from the element.
        Place(g, Grown(drawn_, kGlowMargin - kOutlineMargin));
    }
    const ScreenRect& r = drawn_;
    const float w = kOutlineWidth;
    // Top, bottom, left and right, the order of edges_. The strips lie inside drawn_ and overlap
    // at the corners.
    const ScreenRect edges[4] = {{r.x, r.y + r.height - w, r.width, w}, {r.x, r.y, r.width, w},
                                 {r.x, r.y, w, r.height}, {r.x + r.width - w, r.y, w, r.height}};
    for (int i = 0; i < 4; ++i) Place(edges_[i].Get(), edges[i]);
}

}  // namespace vq
