#pragma once
// A rectangle on the screen in pixels, (0, 0) at the bottom-left corner.
#include "platform/core/Math.h"

namespace vq {

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const ScreenRect&) const = default;
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

}  // namespace vq
