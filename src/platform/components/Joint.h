#pragma once
// Joins this object's body to another's ("Joint" in scene files), as ragdoll limbs hang together.
//   {"type": "Joint", "kind": "cone" | "hinge" | "fixed", "connectedBody": "Hips",
//    "anchor": [0, 0.2, 0], "axis": [1, 0, 0], "swing": 45, "twist": 20, "lower": -45, "upper": 45}
// The anchor is in this object's local space; the joint is made when it is enabled and both
// bodies are in the world (or, failing that, at its start), so a ragdoll can join its bodies
// the moment it turns them on.
#include "platform/physics/JointTypes.h"
#include "platform/scene/Component.h"

namespace vq {

class GameObject;

class Joint : public Component {
public:
    void Load(const Json& fields, const LoadContext& context) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    bool connected() const { return static_cast<bool>(id_); }

private:
    /// Joins the bodies when both are in the world; `report` logs why it cannot.
    void Connect(bool report);
    JointDesc desc_;
    Vec3 anchor_;
    Vec3 axis_{1, 0, 0};
    GameObject* other_ = nullptr;
    JointId id_;
};

}  // namespace vq
