/*
 * The constructor notes each part's bone and own drag while the parts still hang on the skeleton.
 * GoLimp then hands the bodies to physics, and nothing turns limp_ back. Follow and Settle return
 * at once before that: Follow carries body poses back to the bones, and Settle slows the bodies
 * down until they are kinematic.
 */
#include "platform/components/Ragdoll.h"

#include <algorithm>

#include "platform/components/Collider.h"
#include "platform/components/Joint.h"
#include "platform/components/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace vq {

Ragdoll::Ragdoll(Transform& root, const std::vector<GameObject*>& parts) : root_(&root.gameObject()) {
    // Null parts are skipped. The bone is whatever parent the part has now, so parts must be
    // attached before this runs; one without a parent gets an empty bone, which Follow passes
    // over.
    for (GameObject* part : parts) {
        if (!part) continue;
        Transform* bone = part->transform().parent();
        Rigidbody* body = part->GetComponent<Rigidbody>();
        parts_.push_back({Ref<GameObject>(part), Ref<GameObject>(bone ? &bone->gameObject() : nullptr),
                          body ? body->drag() : 0.0f, body ? body->angularDrag() : 0.0f});
    }
}

void Ragdoll::GoLimp(int layer) {
    GameObject* root = root_.Get();
    if (limp_ || !root) return;
    limp_ = true;
    for (const Part& part : parts_) {
        GameObject* body = part.body.Get();
        if (!body) continue;
        body->SetLayer(layer);
        // Loose, each body places only itself, and its bone follows it.
        body->transform().SetParent(&root->transform(), true);
        // SetKinematic reaches the physics world through the collider's id, so the colliders come
        // on first.
        for (Collider* collider : body->GetComponents<Collider>()) collider->SetEnabled(true);
        if (Rigidbody* rigidbody = body->GetComponent<Rigidbody>()) rigidbody->SetKinematic(false);
    }
    // Joints join bodies that are all in the world by now.
    for (const Part& part : parts_)
        if (GameObject* body = part.body.Get())
            for (Joint* joint : body->GetComponents<Joint>()) joint->SetEnabled(true);
}

void Ragdoll::Follow() const {
    if (!limp_) return;
    // Parents first: a bone placed in the world carries its children along until they are placed.
    for (const Part& part : parts_) {
        GameObject* body = part.body.Get();
        GameObject* bone = part.bone.Get();
        if (!body || !bone) continue;
        bone->transform().SetPosition(body->transform().position());
        bone->transform().SetRotation(body->transform().rotation());
    }
}

void Ragdoll::Settle(float progress) {
    if (!limp_ || still_) return;
    constexpr float kAlmostStill = 0.999f;
    const float t = std::clamp(progress, 0.0f, 1.0f);
    // At 1 the bodies turn kinematic below, and still_ makes later calls return early.
    still_ = t >= 1;
    for (const Part& part : parts_)
        if (GameObject* body = part.body.Get())
            if (Rigidbody* rigidbody = body->GetComponent<Rigidbody>()) {
                // Blends from the saved drag, not the current one, so repeated calls don't
                // compound: 0.1 at t = 0.5 gives 0.1 + 0.899 * 0.5 = 0.5495.
                rigidbody->SetDrag(part.drag + (kAlmostStill - part.drag) * t, part.angularDrag + (kAlmostStill - part.angularDrag) * t);
                if (still_) rigidbody->SetKinematic(true);
            }
}

}  // namespace vq
