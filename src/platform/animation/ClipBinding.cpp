/*
 * Ties a clip's curves to scene objects and moves poses between the two. Entry i of targets_
 * belongs to curve i of the clip, and the pose lists that Capture fills and ApplyBlend reads use
 * the same index. Bind has to come first: before it targets_ is empty, so applying does nothing
 * and Capture yields an empty list.
 */
#include "platform/animation/ClipBinding.h"

#include "platform/animation/LogLine.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace vq {

void ClipBinding::Bind(GameObject& root) {
    // Later calls return here, so an object added below the root after the first Bind is not
    // picked up.
    if (bound_ || !clip_) return;
    bound_ = true;
    targets_.reserve(clip_->curves().size());
    for (const auto& curve : clip_->curves()) {
        Transform* target = curve.path.empty() ? &root.transform() : root.transform().Find(curve.path);
        if (!target) log::Warning(LogLine(root.name(), "clip \"" + clip_->name() + "\" animates \"" + curve.path + "\", which is not there"));
        // An unfound path still gets an entry, a null one, to keep the indices in step with the
        // curves.
        targets_.emplace_back(target ? &target->gameObject() : nullptr);
    }
}

void ClipBinding::Apply(float clipTime) const {
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        GameObject* target = targets_[i].Get();
        if (!target) continue;
        Transform& t = target->transform();
        LocalPose pose{t.localPosition(), t.localRotation(), t.localScale()};
        clip_->Sample(i, clipTime, pose);
        t.SetLocalPosition(pose.position);
        t.SetLocalRotation(pose.rotation);
        t.SetLocalScale(pose.scale);
    }
}

// Starts from the stored pose, not the object's present one, so repeated calls do not compound:
// from x = 2 towards x = 6, weight 0.25 gives 3 each time.
void ClipBinding::ApplyBlend(float clipTime, const std::vector<LocalPose>& from, float weight) const {
    for (std::size_t i = 0; i < targets_.size() && i < from.size(); ++i) {
        GameObject* target = targets_[i].Get();
        if (!target) continue;
        const AnimationClip::Curve& curve = clip_->curves()[i];
        LocalPose pose = from[i];
        clip_->Sample(i, clipTime, pose);
        Transform& t = target->transform();
        if (!curve.position.empty()) t.SetLocalPosition(Lerp(from[i].position, pose.position, weight));
        if (!curve.rotation.empty()) t.SetLocalRotation(Quat::Slerp(from[i].rotation, pose.rotation, weight));
        if (!curve.scale.empty()) t.SetLocalScale(Lerp(from[i].scale, pose.scale, weight));
    }
}

void ClipBinding::Capture(std::vector<LocalPose>& out) const {
    out.resize(targets_.size());
    for (std::size_t i = 0; i < targets_.size(); ++i)
        if (GameObject* target = targets_[i].Get()) {
            const Transform& t = target->transform();
            out[i] = {t.localPosition(), t.localRotation(), t.localScale()};
        }
}

}  // namespace vq
