#pragma once
// Advances every enabled Animator and Animation once per frame, after the updates, with the
// frame's game time, writing their poses into the animated objects. The frame loop must run it:
//   Engine::Main().AddSystem(&AnimationSystem::Instance());
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/engine/Engine.h"

namespace vq {

class Animator;
class Animation;

class AnimationSystem : public EngineSystem {
public:
    static AnimationSystem& Instance();

    void AfterUpdate(float dt) override;

    /// Whether a sphere on objects of a layer may be in some camera's view this frame; Animators
    /// that pose only what is seen ask it. Unset, everything is seen.
    using VisibilityTest = std::function<bool(Vec3 center, float radius, int layer)>;
    /// Gives the test that was set before.
    VisibilityTest SetVisibilityTest(VisibilityTest test) { return std::exchange(visible_, std::move(test)); }
    bool MayBeSeen(Vec3 center, float radius, int layer) const { return !visible_ || visible_(center, radius, layer); }

private:
    friend class Animator;
    friend class Animation;
    void Add(Animator* animator) { animators_.push_back(animator); }
    void Add(Animation* animation) { animations_.push_back(animation); }
    void Remove(Animator* animator);
    void Remove(Animation* animation);

    // Removed entries become null while a frame runs (a handler may destroy an object) and are
    // swept out at the start of the next.
    std::vector<Animator*> animators_;
    std::vector<Animation*> animations_;
    VisibilityTest visible_;
    bool advancing_ = false;
    bool holes_ = false;
};

}  // namespace vq
