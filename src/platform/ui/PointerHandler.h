#pragma once
// What a component hears of touches (and the mouse, as finger -1). A press goes to the handlers
// of the nearest object, from the touched element upwards, that has any; drags go to the nearest
// one that takes drags (a slider, a list), which may be an ancestor of the pressed button.
#include "platform/core/Math.h"

namespace vq {

struct PointerEvent {
    Vec2 position;       // pixels from the bottom-left corner
    int fingerId = 0;    // -1: the mouse
    Vec2 delta;          // movement since the pointer's last event
    Vec2 pressPosition;  // where it went down
    /// It moved farther than the drag threshold since it went down: a drag and not a click.
    bool dragging = false;
    /// On release: the pointer is still over the element it pressed.
    bool overPressed = false;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Always follows a down, on the same handler, wherever the pointer is let go.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Released over the pressed element without dragging.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// True for handlers that take drags.
    virtual bool takesDrags() const { return false; }
};

}  // namespace vq
