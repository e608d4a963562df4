#include "platform/components/SkinnedMeshRenderer.h"

#include "platform/components/RenderSystem.h"
#include "platform/scene/GameObject.h"

namespace vq {

void SkinnedMeshRenderer::Setup(std::shared_ptr<const ModelAsset> model, const ModelSkin& skin,
                                std::vector<GameObject*> joints, MeshHandle mesh, Material material) {
    model_ = std::move(model);
    skin_ = &skin;
    joints_.assign(joints.begin(), joints.end());
    mesh_ = mesh;
    material_ = material;
}

void SkinnedMeshRenderer::OnEnable() { RenderSystem::Instance().Add(RenderSystem::Instance().skinned, this); }
void SkinnedMeshRenderer::OnDisable() { RenderSystem::Instance().Remove(RenderSystem::Instance().skinned, this); }

void SkinnedMeshRenderer::Pose(std::vector<Mat4>& joints, Vec3& low, Vec3& high) const {
    joints.resize(joints_.size());
    low = Vec3{1e30f, 1e30f, 1e30f};
    high = low * -1.0f;
    float scale = 0;
    for (std::size_t j = 0; j < joints_.size(); ++j) {
        // A joint taken away keeps the rest pose of the mesh there.
        Mat4 world = joints_[j] ? joints_[j]->transform().localToWorldMatrix() : transform().localToWorldMatrix();
        joints[j] = world * skin_->inverseBind[j];
        Vec3 p{world(0, 3), world(1, 3), world(2, 3)};
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
        for (int c = 0; c < 3; ++c) scale = std::max(scale, Vec3{world(0, c), world(1, c), world(2, c)}.Length());
    }
    Vec3 reach = Vec3::One() * (skin_->reach * scale);
    low -= reach;
    high += reach;
}

void SkinnedMeshRenderer::Submit(Renderer& renderer) const {
    static thread_local std::vector<Mat4> joints;
    Vec3 low, high;
    Pose(joints, low, high);
    renderer.SubmitSkinned(mesh_, material_, joints.data(), static_cast<int>(joints.size()), low, high,
                           gameObject().layer());
}

}  // namespace vq
