#pragma once
// Turns pointers (touches by finger id, the mouse as finger -1) into element events: press on the
// front-most raycast target under the pointer, drag once it moved past the threshold, release to
// the pressed element, and a click when released over it without dragging.
#include <map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerHandler.h"

namespace vq {

class GameObject;
struct UiNode;

class UiPointerInput {
public:
    static constexpr int kMouseFinger = -1;

    /// The front-most active raycast target containing `position`, or null.
    static GameObject* HitTest(const std::vector<UiNode>& nodes, Vec2 position);

    /// Reads this frame's touches (or, with none, the left mouse button) from Input.
    void Process(const std::vector<UiNode>& nodes, float dragThreshold);

    // One pointer's steps; `nodes` is the laid-out interface to test against.
    /// Returns the object whose handlers took the press, or null.
    GameObject* Down(const std::vector<UiNode>& nodes, int finger, Vec2 position);
    void Move(int finger, Vec2 position, float dragThreshold);
    void Up(const std::vector<UiNode>& nodes, int finger, Vec2 position, bool canceled, float dragThreshold);

    bool IsTracking(int finger) const { return pointers_.count(finger) > 0; }
    /// The object whose handlers took this finger's press while it is held, or null (a finger
    /// on no element, or none): lets game input ignore touches that went to the interface.
    GameObject* PressedBy(int finger) const;
    /// Forgets every pointer without telling anyone (scene changes, tests).
    void Clear() { pointers_.clear(); }

private:
    struct Pointer {
        Vec2 pressPosition, lastPosition;
        Ref<GameObject> pressed;     // whose handlers hear down, up and click
        Ref<GameObject> dragTarget;  // whose handlers hear the drag
        bool dragging = false;
    };
    std::map<int, Pointer> pointers_;
};

}  // namespace vq
