#pragma once
// Touching the interface from code, for bots and tests: through the same hit test as a finger,
// so a panel lying over the element takes the touch instead, as it would from a player.
#include "platform/core/Math.h"

namespace vq {

class GameObject;

class UiEvents {
public:
    /// The finger id injected presses use.
    static constexpr int kInjectedFinger = -100;

    /// The front-most active raycast target under a screen point, or null.
    static GameObject* HitTest(Vec2 position);
    /// A tap (down, then up) at a screen point. Returns the object whose handlers took it, or null.
    static GameObject* PressAt(Vec2 position);
    /// A tap at the centre of `object`; true when it reached `object` or something inside it.
    static bool PressObject(GameObject& object);
};

}  // namespace vq
