#pragma once
// The rumble of the game controllers in the player's hands: the heavy (low) and the light (high)
// motor, each 0 to 1, for a time. Every connected controller that a window opened plays it (SDL's
// game controller rumble, which replaces the one in progress); without a window nothing moves.
// Either way the requests are kept (the latest ones), so that a test can read what was asked.
#include <cstddef>
#include <vector>

namespace vq {

struct RumbleRequest {
    float low = 0;
    float high = 0;
    int milliseconds = 0;
};

class PadRumble {
public:
    /// How many of the latest requests are kept.
    static constexpr std::size_t kKept = 64;
    /// The longest rumble asked for in one request.
    static constexpr int kLongestMs = 2000;

    /// Motors are clamped to 0..1 and the time to kLongestMs; nothing for a time of 0 or less
    /// or both motors at 0. Main thread only.
    static void Play(float low, float high, int milliseconds);
    /// The latest requests, oldest first.
    static const std::vector<RumbleRequest>& requests();
    static void ClearRequests();
};

}  // namespace vq
