#pragma once
// Makes the player's hands feel a hit: a game controller's rumble, or another rumble device,
// when one is there; otherwise, and always headless, a line in the log. Main thread only.
#include <cstdint>

namespace vq {

class Vibrator {
public:
    /// Rumbles for that many milliseconds (at most 10 s; none for 0 or less).
    static void Vibrate(std::int64_t milliseconds);
};

}  // namespace vq
