/*
 * Runs a component's enabled state, its timed routines and its named message handlers.
 * StartRoutine appends an entry and runs its first step at once, and TickRoutines advances the
 * entries afterwards and erases those that are done. Both go through Step, which records the
 * running entry in stepping_ so that a stop or a cleanup from inside that step does not free a
 * coroutine still on the call stack.
 */
#include "platform/scene/Component.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace vq {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

void Component::Update() {
    // Reached only when no override hides it, or when an override calls it, which would take that
    // component off the update list too.
    hasUpdate_ = false;
    owner_->world().updates_.Remove(order_);
}

void Component::LateUpdate() {
    hasLateUpdate_ = false;
    owner_->world().lateUpdates_.Remove(order_);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already stored here; hooks are left to the world, and only when the object is
    // active and the world is not building.
    if (!owner_ || destroyed_ || !owner_->activeInHierarchy() || owner_->world().building()) return;
    if (enabled) owner_->world().EnableComponent(*this);
    else owner_->world().DisableComponent(*this);
}

void Component::Load(const Json& fields, const LoadContext&) {
    enabled_ = fields.Get("enabled", enabled_);
}

int Component::StartRoutine(Routine routine) {
    if (!routine.Valid()) return 0;
    // A hidden object runs no routines, as a phone engine refuses them there.
    if (!isActiveAndEnabled()) return 0;
    // Ids start at 1, so the 0 returned above means nothing was started.
    int id = nextRoutineId_++;
    // The list keeps this reference valid when the first step starts further routines.
    auto& entry = routines_.emplace_back(RunningRoutine{id, std::move(routine)});
    owner_->world().routines_.Add(*this, order_);
    Step(entry, 0, 0, true);
    return id;
}

void Component::Step(RunningRoutine& entry, float dt, float realDt, bool first) {
    stepping_.push_back(&entry);
    if (first) entry.routine.Begin();
    else entry.routine.Tick(dt, realDt);
    stepping_.pop_back();
    // Carries out a stop that End had to put off while the step ran.
    if (entry.stopRequested) entry.routine = Routine();
}

void Component::End(RunningRoutine& entry) {
    // A coroutine cannot be destroyed while its own step runs; that one ends when it yields.
    if (std::find(stepping_.begin(), stepping_.end(), &entry) != stepping_.end()) entry.stopRequested = true;
    else entry.routine = Routine();
}

void Component::StopRoutine(int id) {
    for (auto& r : routines_)
        if (r.id == id) End(r);
}

void Component::StopAllRoutines() {
    for (auto& r : routines_) End(r);
}

void Component::DropEndedRoutines() {
    routines_.remove_if([this](const RunningRoutine& r) {
        return r.routine.Done() && std::find(stepping_.begin(), stepping_.end(), &r) == stepping_.end();
    });
}

bool Component::IsRoutineRunning(int id) const {
    for (const auto& r : routines_)
        if (r.id == id) return !r.routine.Done();
    return false;
}

void Component::TickRoutines(float dt, float realDt) {
    for (auto it = routines_.begin(); it != routines_.end();) {
        if (!it->routine.Done()) Step(*it, dt, realDt, false);
        if (it->routine.Done()) it = routines_.erase(it);
        else ++it;
        // The step may have hidden or disabled this component, so the remaining routines must not
        // advance.
        if (!isActiveAndEnabled()) break;
    }
}

bool Component::Receive(std::string_view name, const Json& argument) {
    auto it = handlers_.find(std::string(name));
    if (it == handlers_.end()) return false;
    it->second(argument);
    return true;
}

}  // namespace vq
