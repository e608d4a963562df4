#pragma once
// Behaviour attached to one state of an Animator's controller, authored in the controller by
// type name and fields: {"type": "ANIMATOR_Script", "State_Machine": 2}. Each Animator has its
// own instances. Told when its state is entered and every animation frame while it runs.
//   VQ_REGISTER_STATE_BEHAVIOUR(ANIMATOR_Script);   // in the type's .cpp
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/json/Json.h"

namespace vq {

class Animator;

/// The running state as a behaviour or a caller sees it.
struct AnimatorStateInfo {
    int nameHash = 0;
    /// Seconds one pass of the state takes at its current speed (the clip's length when paused).
    float length = 0;
    /// Passes played since entry: grows by frame time × speed / clip length, past 1 as it loops.
    float normalizedTime = 0;
    float speed = 1;
    bool loop = false;
    bool IsName(std::string_view name) const;
};

class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    /// Reads the authored fields.
    virtual void Load(const Json& /*fields*/) {}
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

/// State behaviour types by name, so that controllers can create them.
class StateBehaviourRegistry {
public:
    using Factory = std::function<std::unique_ptr<StateBehaviour>()>;
    static bool Register(std::string typeName, Factory factory);
    /// A new behaviour of the named type, or null when no such type is registered.
    static std::unique_ptr<StateBehaviour> Create(std::string_view typeName);
};

}  // namespace vq

#define VQ_REGISTER_STATE_BEHAVIOUR(Type)                                 \
    static const bool vq_state_behaviour_##Type = ::vq::StateBehaviourRegistry::Register( \
        #Type, [] { return std::make_unique<Type>(); })
