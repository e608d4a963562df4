#pragma once
// Shows a loaded model at its object ("Model" in scene files): the model's node tree becomes
// child objects named as its nodes, each mesh drawn by a MeshRenderer, or a SkinnedMeshRenderer
// posed by the joint objects, so an Animator on this object plays the model's clips by their
// node paths ("models/demo/humanoid.glb#Walk"). "node" shows one node of the model (and what
// hangs below it) here instead of the whole; "static" merges its meshes into the map's batches;
// "lightmap" lights them by a baked picture through their second uv set; "shadow" lays a blob
// shadow of that radius under the object, or under the node "shadowNode" names (a body's hips,
// so the shadow stays under a ragdoll thrown from where it stood), at the object's height.
// Collision stays with the object's own colliders.
//   {"type": "Model", "model": "models/demo/room.glb", "static": true,
//    "lightmap": "models/demo/room_lightmap.png"}
//   {"type": "Model", "model": "models/demo/crate.glb", "node": "Crate", "shadow": 0.7}
//   {"type": "Model", "model": "models/demo/humanoid.glb", "shadow": 0.4, "shadowNode": "Humanoid/Bone"}
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace vq {

struct RenderModel;

class Model : public Component {
public:
    void Load(const Json& fields, const LoadContext& context) override;
    void OnEnable() override;
    void OnDisable() override;

    const std::string& path() const { return path_; }
    float shadowRadius() const { return shadow_; }
    /// Where the blob shadow lies: under the followed node, at the object's height.
    Vec3 shadowPoint() const;

private:
    void BuildNode(const RenderModel& model, int node, Transform& parent, bool placeHere);

    std::string path_;
    bool static_ = false;
    float shadow_ = 0;
    Ref<GameObject> shadowNode_;
    std::string lightmap_;
};

}  // namespace vq
