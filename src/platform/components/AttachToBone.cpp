/*
 * Moves the object under a named node when it is loaded; after that the transform hierarchy alone
 * carries it along.
 */
#include "platform/components/AttachToBone.h"

#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace vq {

VQ_REGISTER_COMPONENT(AttachToBone);

void AttachToBone::Load(const Json& f, const LoadContext& context) {
    Component::Load(f, context);
    const std::string bone = f.Get("bone", "");
    // The nearest ancestor that finds the node wins; an empty name skips the search and ends in
    // the error.
    for (Transform* holder = transform().parent(); holder && !bone.empty(); holder = holder->parent()) {
        if (Transform* node = holder->Find(bone)) {
            transform().SetParent(node, false);
            return;
        }
    }
    log::Error("AttachToBone on " + gameObject().name() + ": no bone \"" + bone + "\" above it; it stays where it is");
}

}  // namespace vq
