/*
 * Turns each stamp into a square with its corners worked out once, and keeps the squares until
 * Update() finds their lifetime used up. Opacity is worked out from the age when asked for.
 */
#include "platform/render/DecalSet.h"

#include <algorithm>

namespace vq {

void DecalSet::Stamp(const DecalStamp& stamp) {
    if (capacity_ == 0) return;
    Decal d;
    d.stamp = stamp;
    d.stamp.sheet = stamp.sheet.Checked();
    Vec3 n = stamp.normal.SqrLength() > 0 ? stamp.normal.Normalized() : Vec3::Up();
    d.stamp.normal = n;
    d.centre = stamp.point + n * kLift;
    // Two axes across the surface, turned about the normal.
    Vec3 helper = std::abs(n.y) < 0.9f ? Vec3::Up() : Vec3::Forward();
    // The helper changes to Forward within about 26 degrees of vertical, because the cross product
    // of Up with a parallel normal is zero.
    Vec3 u = Cross(helper, n).Normalized(), v = Cross(n, u);
    float turn = stamp.turnDegrees * kDeg2Rad, c = std::cos(turn), s = std::sin(turn);
    Vec3 across = (u * c + v * s) * (stamp.size * 0.5f), up = (v * c - u * s) * (stamp.size * 0.5f);
    d.corners[0] = d.centre - across + up;
    d.corners[1] = d.centre + across + up;
    d.corners[2] = d.centre + across - up;
    d.corners[3] = d.centre - across - up;
    if (decals_.size() < capacity_) {
        decals_.push_back(d);
        return;
    }
    // The replacement goes into the same slot, so the order in the vector is not the order of age.
    auto oldest = std::max_element(decals_.begin(), decals_.end(), [](const Decal& a, const Decal& b) { return a.age < b.age; });
    *oldest = d;
}

void DecalSet::Update(float dt) {
    for (Decal& d : decals_) d.age += dt;
    std::erase_if(decals_, [](const Decal& d) { return d.age >= d.stamp.lifetime; });
}

float DecalSet::Opacity(const Decal& d) {
    float left = d.stamp.lifetime - d.age;
    if (d.stamp.fadeSeconds <= 0) return left > 0 ? 1.0f : 0.0f;
    // With a lifetime of 20 and a fade of 3, age 18.5 leaves 1.5 seconds and gives 0.5.
    return Clamp01(left / d.stamp.fadeSeconds);
}

}  // namespace vq
