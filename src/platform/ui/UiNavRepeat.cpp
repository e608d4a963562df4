/*
 * Turns a held direction into timed steps, restarting the wait on every change and carrying any
 * overshoot into the next interval.
 */
#include "platform/ui/UiNavRepeat.h"

namespace vq {

std::optional<NavDirection> UiNavRepeat::Step(std::optional<NavDirection> held, float dt) {
    if (held != held_) {
        held_ = held;
        wait_ = kFirstDelay;
        return held;
    }
    if (!held) return std::nullopt;
    wait_ -= dt;
    if (wait_ > 0) return std::nullopt;
    wait_ += kInterval;
    return held;
}

}  // namespace vq
