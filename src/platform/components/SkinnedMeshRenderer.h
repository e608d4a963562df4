#pragma once
// Draws a model's skinned mesh posed by its joint objects (made by Model, moved by an Animator,
// an Animation or the physics); the drawn bounds follow the pose.
#include <memory>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/resources/ModelAsset.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace vq {

class Renderer;

class SkinnedMeshRenderer : public Component {
public:
    void Setup(std::shared_ptr<const ModelAsset> model, const ModelSkin& skin, std::vector<GameObject*> joints,
               MeshHandle mesh, Material material);
    void OnEnable() override;
    void OnDisable() override;

    MeshHandle mesh() const { return mesh_; }
    Material& material() { return material_; }
    /// The joints' matrices (world from the mesh at rest) and the box the pose fills.
    void Pose(std::vector<Mat4>& joints, Vec3& low, Vec3& high) const;
    void Submit(Renderer& renderer) const;

private:
    std::shared_ptr<const ModelAsset> model_;  // holds the skin
    const ModelSkin* skin_ = nullptr;
    std::vector<Ref<GameObject>> joints_;
    std::vector<int> parents_;  // per joint, the index of its parent among the joints, or -1
    MeshHandle mesh_;
    Material material_;
};

}  // namespace vq
