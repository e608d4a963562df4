/*
 * Maps behaviour type names to factories, which the registration macro fills in during static
 * initialization.
 */
#include "platform/animation/StateBehaviour.h"

#include <map>

#include "platform/animation/Animator.h"

namespace vq {
namespace {
// A function-local static exists by the first Register call, whichever source file's initializers
// run first.
std::map<std::string, StateBehaviourRegistry::Factory, std::less<>>& Types() {
    static std::map<std::string, StateBehaviourRegistry::Factory, std::less<>> types;
    return types;
}
}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const { return nameHash == Animator::StringToHash(name); }

bool StateBehaviourRegistry::Register(std::string typeName, Factory factory) {
    // Registering a name again replaces its factory.
    Types()[std::move(typeName)] = std::move(factory);
    return true;
}

std::unique_ptr<StateBehaviour> StateBehaviourRegistry::Create(std::string_view typeName) {
    auto it = Types().find(typeName);
    return it == Types().end() ? nullptr : it->second();
}

}  // namespace vq
