#pragma once
// How a tween runs: its curve, whether and how it loops, a delay before it starts, the clock it
// follows, and what to do when it ends.
#include <functional>
#include <optional>
#include <string_view>

#include "platform/tween/Ease.h"

namespace vq {

enum class TweenLoop {
    None,      // once from the start to the end value
    Restart,   // start to end, jump back, again
    PingPong,  // start to end, end to start, again
};
/// "None", "Restart", "PingPong".
std::optional<TweenLoop> TweenLoopFromName(std::string_view name);

struct TweenOptions {
    Ease ease = kDefaultEase;
    TweenLoop loop = TweenLoop::None;
    /// Runs (one way each) of a looping tween; -1 loops until canceled. Ignored without a loop.
    int loops = -1;
    /// Seconds before it starts; the object is left alone until then.
    float delay = 0;
    /// Real time: it keeps running while the game is paused by a time scale of 0.
    bool realtime = false;
    /// Called once when it runs to its end (not when canceled, nor when its object is destroyed).
    std::function<void()> onComplete = nullptr;
};

}  // namespace vq
