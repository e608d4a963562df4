#include "platform/animation/AnimationSystem.h"

#include <algorithm>

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/scene/ComponentRegistry.h"

namespace vq {
namespace {

// Registered here, beside the system that every program which animates must reach, so that
// the linker keeps them for scene and template files.
const bool kAnimatorRegistered = ComponentRegistry::Register("Animator", [] { return std::make_unique<Animator>(); });
const bool kAnimationRegistered = ComponentRegistry::Register("Animation", [] { return std::make_unique<Animation>(); });

template <typename T>
void Unlist(std::vector<T*>& list, T* item, bool advancing, bool& holes) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    if (advancing) {
        *it = nullptr;
        holes = true;
    } else {
        list.erase(it);
    }
}

template <typename T>
void Advance(const std::vector<T*>& list, float dt) {
    // Index loop: a handler may place new animated objects, which join the list.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (T* item = list[i]; item && item->isActiveAndEnabled()) item->Advance(dt);
}

}  // namespace

AnimationSystem& AnimationSystem::Instance() {
    // Never destroyed: animated objects may outlive static teardown's order.
    static AnimationSystem* system = new AnimationSystem;
    return *system;
}

void AnimationSystem::Remove(Animator* animator) { Unlist(animators_, animator, advancing_, holes_); }

void AnimationSystem::Remove(Animation* animation) { Unlist(animations_, animation, advancing_, holes_); }

void AnimationSystem::AfterUpdate(float dt) {
    if (holes_) {
        std::erase(animators_, nullptr);
        std::erase(animations_, nullptr);
        holes_ = false;
    }
    advancing_ = true;
    Advance(animators_, dt);
    Advance(animations_, dt);
    advancing_ = false;
}

}  // namespace vq
