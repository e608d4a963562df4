#pragma once
// A held direction as steps of the focus: one step when it is pushed, then, while it stays held,
// one after kFirstDelay and every kInterval after that, as console menus repeat.
#include <optional>

#include "platform/ui/UiNavigator.h"

namespace vq {

class UiNavRepeat {
public:
    static constexpr float kFirstDelay = 0.4f;  // seconds
    static constexpr float kInterval = 0.12f;

    /// `held`: the direction held this frame, if any. Returns the step to take now, if any.
    std::optional<NavDirection> Step(std::optional<NavDirection> held, float dt);

private:
    std::optional<NavDirection> held_;
    float wait_ = 0;
};

}  // namespace vq
