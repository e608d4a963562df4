#include "platform/render/Camera.h"

namespace vq {

Rect Camera::PixelRect(Vec2 screenSize) const {
    return {viewport.x * screenSize.x, viewport.y * screenSize.y, viewport.width * screenSize.x,
            viewport.height * screenSize.y};
}

float Camera::Aspect(Vec2 screenSize) const {
    Rect r = PixelRect(screenSize);
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Mat4 Camera::ViewMatrix() const { return Mat4::TRS(position, rotation, Vec3::One()).Inverse(); }

Mat4 Camera::ProjectionMatrix(Vec2 screenSize) const {
    return Mat4::Perspective(fieldOfView, Aspect(screenSize), nearClip, farClip);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world, Vec2 screenSize) const {
    Vec4 clip = ViewProjection(screenSize) * Vec4{world.x, world.y, world.z, 1.0f};
    // w is the distance along the view direction; dividing by it keeps the mirror image of a point
    // behind the camera, as the game's off-screen checks expect.
    float w = std::fabs(clip.w) > 1e-7f ? clip.w : 1e-7f;
    Rect r = PixelRect(screenSize);
    return {r.x + (clip.x / w * 0.5f + 0.5f) * r.width, r.y + (clip.y / w * 0.5f + 0.5f) * r.height, clip.w};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen, Vec2 screenSize) const {
    Ray ray = ScreenPointToRay({screen.x, screen.y}, screenSize);
    // The ray's length per unit of view depth grows off-centre.
    float cosine = Dot(ray.direction, Forward());
    Vec3 nearPoint = ray.origin;
    float nearDepth = Dot(nearPoint - position, Forward());
    return nearPoint + ray.direction * ((screen.z - nearDepth) / cosine);
}

Ray Camera::ScreenPointToRay(Vec2 screen, Vec2 screenSize) const {
    Rect r = PixelRect(screenSize);
    float nx = r.width > 0 ? (screen.x - r.x) / r.width * 2.0f - 1.0f : 0.0f;
    float ny = r.height > 0 ? (screen.y - r.y) / r.height * 2.0f - 1.0f : 0.0f;
    Mat4 inverse = ViewProjection(screenSize).Inverse();
    Vec3 nearPoint = inverse.MultiplyPoint({nx, ny, -1.0f});
    Vec3 farPoint = inverse.MultiplyPoint({nx, ny, 1.0f});
    return {nearPoint, (farPoint - nearPoint).Normalized()};
}

}  // namespace vq
