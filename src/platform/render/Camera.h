#pragma once
// A view into the world: projection settings, where it draws on the screen and what it clears.
// Pure math, usable without a window: the game projects points and casts rays with it headless.
#include <cstdint>

#include "platform/core/Math.h"

namespace vq {

/// An axis-aligned rectangle: x, y is the lower-left corner.
struct Rect {
    float x = 0, y = 0, width = 1, height = 1;
    constexpr bool operator==(const Rect&) const = default;
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
};

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
    constexpr Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// What a camera does to the screen before it draws.
enum class ClearFlags {
    Sky,         // colour (the environment's sky colour) and depth
    SolidColor,  // colour (the camera's background colour) and depth
    DepthOnly,   // keeps what earlier cameras drew: an overlay such as the weapon view
    Nothing,
};

class Camera {
public:
    Vec3 position;
    Quat rotation;
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    Rect viewport;          // normalised: (0, 0, 1, 1) is the whole screen
    float depth = 0.0f;     // cameras draw in increasing depth
    ClearFlags clearFlags = ClearFlags::Sky;
    Color backgroundColor = Color::Black();
    std::uint32_t cullingMask = 0xFFFFFFFFu;  // bit n set: objects on layer n are drawn

    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1u); }

    /// The viewport in pixels of a screen of the given size.
    Rect PixelRect(Vec2 screenSize) const;
    float Aspect(Vec2 screenSize) const;
    Vec3 Forward() const { return rotation * Vec3::Forward(); }

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(Vec2 screenSize) const;
    Mat4 ViewProjection(Vec2 screenSize) const { return ProjectionMatrix(screenSize) * ViewMatrix(); }

    /// Screen pixels (y from the bottom) and, in z, the distance in front of the camera
    /// (negative behind it).
    Vec3 WorldToScreenPoint(Vec3 world, Vec2 screenSize) const;
    /// The point at `screen`.z in front of the camera under the pixel `screen`.xy.
    Vec3 ScreenToWorldPoint(Vec3 screen, Vec2 screenSize) const;
    /// The ray from the near plane through a pixel.
    Ray ScreenPointToRay(Vec2 screen, Vec2 screenSize) const;
};

}  // namespace vq
