#pragma once
// The bodies of a skeleton that goes limp. Its parts hang on bones (AttachToBone), each at its
// bone's root and turned as the bone, with a collider, a Rigidbody and a Joint to the part it
// hangs from. While the animation moves the bones the parts' colliders and joints stay off (a hit
// part may keep its collider on over a kinematic body), so the ragdoll costs physics nothing;
// GoLimp turns them on where the bones stand, and from then on Follow puts every part's bone
// where physics moved its body, so the whole skinned mesh falls as one body.
#include <vector>

#include "platform/scene/Ref.h"

namespace vq {

class GameObject;
class Transform;

class Ragdoll {
public:
    Ragdoll() = default;
    /// `parts` in order, each after the part it hangs from; once loose they hang from `root`.
    Ragdoll(Transform& root, const std::vector<GameObject*>& parts);

    /// Frees the bodies where the bones stand, once: each moves to `layer`, out from under its
    /// bone, its collider and joints on and its body dynamic.
    void GoLimp(int layer);
    bool limp() const { return limp_; }
    /// Puts each part's bone where its body is; nothing until the ragdoll is limp.
    void Follow() const;
    /// Brings the limp body to rest: from the parts' own drag at 0 it slows down harder and
    /// harder, and at 1 its bodies stop where they lie (the last tremble of limbs on the floor
    /// would never end by itself), so a body about to be removed lies still.
    void Settle(float progress);

private:
    struct Part {
        Ref<GameObject> body;
        Ref<GameObject> bone;
        float drag = 0;  // the body's own, as authored
        float angularDrag = 0;
    };
    Ref<GameObject> root_;
    std::vector<Part> parts_;
    bool limp_ = false;
    bool still_ = false;
};

}  // namespace vq
