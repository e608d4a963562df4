#pragma once
// One clip as one object plays it: the objects its curves move, found once below the animated
// object by their paths, and the writing of the clip's pose into them.
#include <memory>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/scene/Ref.h"

namespace vq {

class GameObject;

class ClipBinding {
public:
    explicit ClipBinding(std::shared_ptr<AnimationClip> clip) : clip_(std::move(clip)) {}

    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
    /// Finds the curves' objects below `root` the first time; a path that names nothing is
    /// reported once and skipped.
    void Bind(GameObject& root);
    std::size_t size() const { return targets_.size(); }

    /// Sets the bound objects to the clip's pose at `clipTime`.
    void Apply(float clipTime) const;
    /// Blends the bound objects from `from` (one pose per curve) towards the clip's pose.
    void ApplyBlend(float clipTime, const std::vector<LocalPose>& from, float weight) const;
    /// The bound objects' current local poses, one per curve (kept for a later blend).
    void Capture(std::vector<LocalPose>& out) const;

private:
    std::shared_ptr<AnimationClip> clip_;
    std::vector<Ref<GameObject>> targets_;
    bool bound_ = false;
};

}  // namespace vq
