#pragma once
// Focus navigation of the interface for game controllers and keyboards: one focused element among
// the pressable ones, moved to the nearest one in a direction by their screen rectangles, pressed
// as a tap at its centre would press it, and shown by a highlight (a glow and an outline) that
// the navigator owns on a canvas of its own above the game's panels and below the scene fade.
// Which elements may take the focus is the caller's choice; Reachable() keeps those a tap can get.
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/ui/ScreenRect.h"

namespace vq {

class GameObject;
class Transform;
struct UiNode;

enum class NavDirection { Up, Down, Left, Right };

class UiNavigator {
public:
    struct Target {
        GameObject* object = nullptr;
        ScreenRect rect;  // pixels
    };

    /// Above every panel, below the scene fade and full-screen advertisements.
    static constexpr int kHighlightSortOrder = 9000;

    /// The highlight is made under `host` and goes with it.
    explicit UiNavigator(Transform& host);
    ~UiNavigator();
    UiNavigator(const UiNavigator&) = delete;
    UiNavigator& operator=(const UiNavigator&) = delete;

    /// Of `candidates`, those a tap at their centre reaches: active, centre on the screen, and
    /// nothing else lying over it. Their rectangles come from `nodes` (UiSystem::LayOut()).
    static std::vector<Target> Reachable(const std::vector<UiNode>& nodes, const std::vector<GameObject*>& candidates);
    /// The nearest rectangle beyond `from` in `direction`, or nothing. Rectangles in line with it
    /// (overlapping it across the direction, as a row or a column does) win over those off to a
    /// side; of those off to a side, the nearer across wins, and none more than about 72 degrees
    /// off the direction is taken.
    static std::optional<std::size_t> Neighbour(const std::vector<ScreenRect>& rects, std::size_t from, NavDirection direction);
    /// The left-most of the top row: the first a reader's eye lands on. Nothing for no rectangles.
    static std::optional<std::size_t> FirstInReadingOrder(const std::vector<ScreenRect>& rects);

    /// The elements that may have the focus now. The focus stays on its element while it is among
    /// them; otherwise it goes to targets[preferred] (or is lost when there are none).
    void SetTargets(std::vector<Target> targets, std::size_t preferred);
    const std::vector<Target>& targets() const { return targets_; }
    /// Puts the focus on `object` if it is a target; false otherwise.
    bool Focus(const GameObject* object);
    GameObject* focused() const { return focused_.Get(); }

    /// Moves the focus to the neighbour in `direction`; false when there is none.
    bool Move(NavDirection direction);
    /// A tap (down, then up) at the focused element's centre; false when nothing has the focus
    /// or the tap went elsewhere.
    bool Press();

    /// Whether the highlight should be seen (it is, while something has the focus).
    void SetShown(bool shown) { shown_ = shown; }
    bool shown() const { return shown_; }
    /// Places the highlight over the focused element, easing after it as the focus moves, and
    /// hides or shows it; call once a frame, after the targets and the focus are set.
    void UpdateHighlight(float unscaledDt);
    /// The highlight's root object (made on first use), for inspection.
    GameObject* highlight() const { return highlight_.Get(); }
    /// Where the highlight's outline stands now, in pixels.
    ScreenRect highlightRect() const { return drawn_; }

private:
    void MakeHighlight();
    void Place(GameObject* part, const ScreenRect& rect) const;
    const Target* FocusedTarget() const;

    Transform* host_;
    std::vector<Target> targets_;
    Ref<GameObject> focused_;
    bool shown_ = false;
    bool wasVisible_ = false;
    float pulse_ = 0;
    ScreenRect drawn_;
    Ref<GameObject> highlight_;
    Ref<GameObject> glow_;
    Ref<GameObject> edges_[4];
};

}  // namespace vq
