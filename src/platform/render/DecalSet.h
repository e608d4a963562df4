#pragma once
// Marks left on the scenery (bullet holes, blood, scorch): flat squares lying on the surface
// they were left on, lifted a hair off it so they never fight it for depth, fading out at the
// end of their life. At most `capacity` live at once: a new one takes the place of the oldest.
// The renderer draws them over the solid scene, multiplying what lies under them (white keeps
// it, dark darkens it), so they take the light of the surface they lie on.
#include <cstddef>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/SpriteSheet.h"

namespace vq {

struct DecalStamp {
    Vec3 point;                  // on the surface
    Vec3 normal = Vec3::Up();    // out of it
    float size = 0.1f;           // side of the square
    float turnDegrees = 0;       // about the normal
    Color color = Color::White();
    SpriteSheet sheet;
    int frame = 0;               // in the sheet's run
    float lifetime = 20;         // seconds
    float fadeSeconds = 3;       // at the end of its life
    int layer = 0;
};

struct Decal {
    DecalStamp stamp;
    Vec3 centre;          // the point lifted off the surface
    Vec3 corners[4];      // around the normal, in drawing order
    float age = 0;
};

class DecalSet {
public:
    /// How far a decal lies above its surface.
    static constexpr float kLift = 0.004f;

    explicit DecalSet(std::size_t capacity = 128) : capacity_(capacity) {}

    void Stamp(const DecalStamp& stamp);
    /// Ages every decal and removes those whose life is over.
    void Update(float deltaSeconds);
    void Clear() { decals_.clear(); }

    const std::vector<Decal>& Decals() const { return decals_; }
    std::size_t Count() const { return decals_.size(); }
    std::size_t Capacity() const { return capacity_; }
    /// 1 until the fade begins, then down to 0 at the end of its life.
    static float Opacity(const Decal& decal);

private:
    std::vector<Decal> decals_;
    std::size_t capacity_;
};

}  // namespace vq
