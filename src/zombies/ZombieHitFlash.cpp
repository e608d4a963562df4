/*
 * Blends each skinned mesh's emissive colour from a glow stored once at construction toward the
 * flash colour, so overlapping hits never add up.
 */
#include "zombies/ZombieHitFlash.h"

#include "platform/components/SkinnedMeshRenderer.h"
#include "platform/scene/GameObject.h"

ZombieHitFlash::ZombieHitFlash(vq::GameObject& body) {
    for (vq::SkinnedMeshRenderer* renderer : body.GetComponentsInChildren<vq::SkinnedMeshRenderer>(true))
        parts_.push_back({vq::Ref<vq::SkinnedMeshRenderer>(renderer), renderer->material().emissive});
}

void ZombieHitFlash::Tint(float strength) {
    for (const Part& part : parts_) {
        vq::SkinnedMeshRenderer* renderer = part.renderer.Get();
        if (!renderer) continue;
        const vq::Color c = part.glow;
        renderer->material().emissive = {vq::Lerp(c.r, Flash_Color.r, strength), vq::Lerp(c.g, Flash_Color.g, strength),
                                         vq::Lerp(c.b, Flash_Color.b, strength), c.a};
    }
}

void ZombieHitFlash::Flash(vq::Component& owner) {
    // Left running, the earlier routine would end the new flash before its full 0.12 seconds.
    if (routine_ != 0) owner.StopRoutine(routine_);
    Tint(Flash_Strength);
    // A coroutine copies its parameters into its frame; a capture would die with the temporary
    // lambda.
    routine_ = owner.StartRoutine([](ZombieHitFlash* self) -> vq::Routine {
        co_await vq::WaitSeconds{Flash_Seconds};
        self->Tint(0);
        self->routine_ = 0;
    }(this));
}
