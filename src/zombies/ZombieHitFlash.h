#pragma once
// The short bright flash of a zombie's body when a hit lands, so every hit reads at a glance: its
// skinned meshes glow for a moment.
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"

namespace vq {
class Component;
class GameObject;
class SkinnedMeshRenderer;
}  // namespace vq

class ZombieHitFlash {
public:
    static constexpr float Flash_Seconds = 0.12f;
    static constexpr float Flash_Strength = 0.3f;
    static constexpr vq::Color Flash_Color{1.0f, 0.85f, 0.8f, 1.0f};

    /// Remembers the authored glow of every mesh on the body.
    explicit ZombieHitFlash(vq::GameObject& body);
    /// Brightens the body now and puts its glow back after a moment (a routine of `owner`).
    void Flash(vq::Component& owner);
    bool flashing() const { return routine_ != 0; }

private:
    struct Part {
        vq::Ref<vq::SkinnedMeshRenderer> renderer;
        vq::Color glow;
    };
    void Tint(float strength);
    std::vector<Part> parts_;
    int routine_ = 0;
};
