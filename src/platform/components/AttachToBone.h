#pragma once
// Hangs its object on a node of a model shown higher up ("AttachToBone" in scene files), so a
// hit part or a ragdoll body follows that bone as the animation moves it. The object keeps its
// authored local pose, now taken from the bone. The bone is a node path of the model, looked up
// from the object's parent upwards; the Model must come earlier in the file, so that its nodes
// stand when this is read.
//   {"type": "AttachToBone", "bone": "Zombie_1/Hips/Spine/Chest/Neck/Head"}
#include "platform/scene/Component.h"

namespace vq {

class AttachToBone : public Component {
public:
    void Load(const Json& fields, const LoadContext& context) override;
};

}  // namespace vq
