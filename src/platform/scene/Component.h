#pragma once
// Behaviour attached to a scene object. Lifecycle, each called once and in this order:
// Awake -> OnEnable -> Start (before the first Update) -> Update / LateUpdate every frame ->
// OnDisable -> OnDestroy. Hiding the object (or disabling the component) calls OnDisable and
// ends its timed routines; showing it again calls OnEnable.
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/json/Json.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace vq {

class GameObject;
class Transform;
class Collider;
struct Collision;
class LoadContext;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    /// The registered type name ("ZOMBIE_Script", "BoxCollider").
    const std::string& typeName() const { return typeName_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const;

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A type without its own Update or LateUpdate is taken off the world's list for that
    // phase the first time the empty one runs.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The application lost (false) or regained (true) the player's attention: called on every
    /// active component once per change, at the start of the frame after the input is read.
    virtual void OnApplicationFocus(bool /*focused*/) {}

    /// Reads the authored fields of a template or scene file. Object references given as paths
    /// are resolved through `context` (the whole tree exists by then).
    virtual void Load(const Json& fields, const LoadContext& context);

    // Physics contacts (Rigidbody or collider on this object or its children's bodies).
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}

    // Timed routines owned by this component.
    /// Runs the routine's first step now; later steps follow each frame after the updates.
    int StartRoutine(Routine routine);
    void StopRoutine(int id);
    void StopAllRoutines();
    bool IsRoutineRunning(int id) const;
    int runningRoutineCount() const { return static_cast<int>(routines_.size()); }

    /// Handlers called by name (animation clip events, messages sent to an object).
    using Handler = std::function<void(const Json& argument)>;
    void OnMessage(std::string name, Handler handler) { handlers_[std::move(name)] = std::move(handler); }
    /// Calls the named handler; false when this component has none.
    bool Receive(std::string_view name, const Json& argument);

private:
    friend class GameObject;
    friend class World;
    void TickRoutines(float dt, float realDt);
    /// Forgets routines that have ended and are not in the middle of a step.
    void DropEndedRoutines();

    GameObject* owner_ = nullptr;
    std::string typeName_;
    std::uint64_t order_ = 0;  // when it was added to the world: the order of every phase
    bool hasUpdate_ = true;
    bool hasLateUpdate_ = true;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyed_ = false;
    struct RunningRoutine {
        int id;
        Routine routine;
        bool stopRequested = false;  // stopped from inside its own step: ended once it yields
    };
    void Step(RunningRoutine& entry, float dt, float realDt, bool first);
    void End(RunningRoutine& entry);
    std::list<RunningRoutine> routines_;
    std::vector<RunningRoutine*> stepping_;  // routines whose step is on the call stack
    int nextRoutineId_ = 1;
    std::unordered_map<std::string, Handler> handlers_;
};

}  // namespace vq
