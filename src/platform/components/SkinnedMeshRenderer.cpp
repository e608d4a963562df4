/*
 * Setup binds the joint objects to a skin, and enabling puts the component on RenderSystem's
 * skinned list, from which each drawn frame calls Submit. Submit has Pose work out the joint
 * matrices and bounds, then hands them to the renderer. Setup must come before the first Pose,
 * which reads skin_ without a check.
 */
#include "platform/components/SkinnedMeshRenderer.h"

#include "platform/components/RenderSystem.h"
#include "platform/scene/GameObject.h"

namespace vq {

void SkinnedMeshRenderer::Setup(std::shared_ptr<const ModelAsset> model, const ModelSkin& skin,
                                std::vector<GameObject*> joints, MeshHandle mesh, Material material) {
    model_ = std::move(model);
    skin_ = &skin;
    joints_.assign(joints.begin(), joints.end());
    // A joint whose parent is an earlier joint takes its world matrix from it: a pose then costs
    // one matrix product a joint, not a walk to the root for each.
    parents_.assign(joints.size(), -1);
    // Only earlier joints are searched, because Pose fills the matrices in this order and a
    // parent's must be ready first. A parent listed later leaves -1. The links are not renewed if
    // a joint is moved under another parent.
    for (std::size_t j = 0; j < joints.size(); ++j)
        for (std::size_t p = 0; p < j && joints[j]; ++p)
            if (joints[p] && joints[j]->transform().parent() == &joints[p]->transform()) parents_[j] = static_cast<int>(p);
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
    static thread_local std::vector<Mat4> worlds;
    worlds.resize(joints_.size());
    for (std::size_t j = 0; j < joints_.size(); ++j) {
        GameObject* joint = joints_[j].Get();
        // If the parent joint is gone, its slot holds the mesh's own matrix, so the child takes
        // its full world matrix instead.
        const int parent = parents_[j];
        // A joint taken away keeps the rest pose of the mesh there.
        if (!joint) worlds[j] = transform().localToWorldMatrix();
        else if (parent >= 0 && joints_[parent]) worlds[j] = worlds[parent] * joint->transform().localMatrix();
        else worlds[j] = joint->transform().localToWorldMatrix();
        const Mat4& world = worlds[j];
        // The inverse bind matrix brings a resting vertex into the joint's space, and world
        // carries it to the joint's present place.
        joints[j] = world * skin_->inverseBind[j];
        Vec3 p{world(0, 3), world(1, 3), world(2, 3)};
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
        // The length of a matrix column is the scale along that axis; the largest over all joints
        // is kept.
        for (int c = 0; c < 3; ++c) scale = std::max(scale, Vec3{world(0, c), world(1, c), world(2, c)}.Length());
    }
    // The box so far holds only joint origins, so it grows by the skin's reach: reach 0.3 at scale
    // 2 adds 0.6 on each side.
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
