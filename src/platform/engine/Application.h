#pragma once
// Whether the game has the player's attention: on a phone, in the foreground; on the desktop,
// its window focused and not minimised. Hosts and input scripts report changes between frames;
// the frame loop applies them right after the input and calls every active component's
// OnApplicationFocus once per change, in the order they happened.
#include <functional>
#include <vector>

namespace vq {

class Application {
public:
    static bool focused();
    /// Reports the focus for the next frame; a report of the state already held changes nothing.
    static void PushFocus(bool focused);
    /// Applies the reported changes and tells the components of each (the frame loop calls it).
    static void BeginFrame();
    /// Hears each reported change as BeginFrame applies it (one listener; an empty one stops it).
    static void SetTap(std::function<void(bool focused)> tap);
    /// Focused, nothing reported (tests).
    static void Reset();
};

}  // namespace vq
