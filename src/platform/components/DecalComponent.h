#pragma once
// Leaves a mark on the surface its object stands on ("Decal" in scene files): when the object
// starts, a decal is laid at its position with the object's up as the surface's normal, one
// frame of the run picked at random, turned at random. The mark then lives on its own (its
// object may go), fading at the end of its life; the oldest marks give way to new ones.
//   {"type": "Decal", "texture": "6_Effect_Prefab/Textures/bullet_holes", "frames": [4, 4],
//    "firstFrame": 0, "frameCount": 4, "size": [0.08, 0.11], "color": [..], "lifetime": 20,
//    "fade": 4}
// "size" is the side of the square, drawn between the two at random (or one number).
#include "platform/render/DecalSet.h"
#include "platform/scene/Component.h"

namespace vq {

class DecalComponent : public Component {
public:
    void Load(const Json& fields, const LoadContext& context) override;
    void Start() override;

    /// The decal laid by Start, as it was stamped.
    const DecalStamp& stamp() const { return stamp_; }

private:
    DecalStamp stamp_;
    float sizeLow_ = 0.1f, sizeHigh_ = 0.1f;
};

}  // namespace vq
