/*
 * Keeps a scene object and its agent in the navigation crowd in step. Settings and the destination
 * are held here as well as in the crowd, so they can be given before a crowd exists and are handed
 * over by Join. Each frame NavigationSystem updates the crowd and then calls Follow, which copies
 * the agent's position to the object. The last position written is remembered, so that a move made
 * by other code can be told from the agent's own.
 */
#include "platform/components/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/components/NavigationSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace vq {

VQ_REGISTER_COMPONENT(NavMeshAgent);

void NavMeshAgent::Load(const Json& f, const LoadContext& context) {
    Component::Load(f, context);
    params_.speed = f.Get("speed", params_.speed);
    params_.acceleration = f.Get("acceleration", params_.acceleration);
    params_.radius = f.Get("radius", params_.radius);
    params_.height = f.Get("height", params_.height);
    params_.stoppingDistance = f.Get("stoppingDistance", params_.stoppingDistance);
    params_.avoidOthers = f.Get("avoidOthers", params_.avoidOthers);
    angularSpeed = f.Get("angularSpeed", angularSpeed);
    updateRotation = f.Get("updateRotation", updateRotation);
}

static NavCrowd* Crowd() { return NavigationSystem::Instance().crowd(); }

// Does nothing without a crowd or when the agent is already in it, so OnEnable and Follow can both
// call it. The destination goes last because the crowd needs the new id.
void NavMeshAgent::Join() {
    NavCrowd* crowd = Crowd();
    if (!crowd) return;
    if (id_ && crowd->Contains(*id_)) return;
    id_ = crowd->Add(transform().position(), params_);
    written_ = crowd->Position(*id_);
    transform().SetPosition(written_);
    if (destination_) crowd->SetDestination(*id_, *destination_);
}

// Registers even when there is no crowd yet: Follow then joins the agent once a map has one.
void NavMeshAgent::OnEnable() {
    NavigationSystem::Instance().Register(this);
    NavCrowd* crowd = Crowd();
    if (!crowd) return;
    if (!id_ || !crowd->Contains(*id_)) {
        Join();
        return;
    }
    // Placed by hand while off: start from there.
    crowd->Warp(*id_, transform().position());
    crowd->SetEnabled(*id_, true);
    written_ = crowd->Position(*id_);
    transform().SetPosition(written_);
}

// The agent is switched off, not removed, so its id stays valid for OnEnable to take up again;
// OnDestroy removes it.
void NavMeshAgent::OnDisable() {
    if (NavCrowd* crowd = Crowd(); crowd && id_ && crowd->Contains(*id_)) crowd->SetEnabled(*id_, false);
    NavigationSystem::Instance().Unregister(this);
}

void NavMeshAgent::OnDestroy() {
    if (NavCrowd* crowd = Crowd(); crowd && id_ && crowd->Contains(*id_)) crowd->Remove(*id_);
    id_.reset();
}

bool NavMeshAgent::isOnNavMesh() const {
    NavCrowd* crowd = Crowd();
    return crowd && id_ && crowd->Contains(*id_) && crowd->IsEnabled(*id_);
}

// The destination is stored before the check, so after a false answer Join can still send it.
// While stopped it is only stored, and SetStopped(false) sends it.
bool NavMeshAgent::SetDestination(Vec3 destination) {
    destination_ = destination;
    if (!isOnNavMesh()) return false;
    if (stopped_) return true;
    return Crowd()->SetDestination(*id_, destination);
}

// Unlike SetStopped, this forgets the destination, so there is nothing to resume.
void NavMeshAgent::Stop() {
    destination_.reset();
    if (isOnNavMesh()) Crowd()->Stop(*id_);
}

void NavMeshAgent::SetStopped(bool stopped) {
    if (stopped_ == stopped) return;
    stopped_ = stopped;
    if (!isOnNavMesh()) return;
    if (stopped) Crowd()->Stop(*id_);
    else if (destination_) Crowd()->SetDestination(*id_, *destination_);
}

bool NavMeshAgent::Warp(Vec3 position) {
    transform().SetPosition(position);
    written_ = position;
    NavCrowd* crowd = Crowd();
    if (!crowd || !id_ || !crowd->Contains(*id_)) return false;
    bool ok = crowd->Warp(*id_, position);
    // A switched-off agent leaves the object exactly where it was asked to go; OnEnable starts
    // from there.
    if (ok && crowd->IsEnabled(*id_)) {
        written_ = crowd->Position(*id_);
        transform().SetPosition(written_);
    }
    return ok;
}

void NavMeshAgent::SetSpeed(float speed) {
    params_.speed = speed;
    if (isOnNavMesh()) Crowd()->SetSpeed(*id_, speed);
}

void NavMeshAgent::SetStoppingDistance(float distance) {
    params_.stoppingDistance = distance;
    if (isOnNavMesh()) Crowd()->SetStoppingDistance(*id_, distance);
}

Vec3 NavMeshAgent::velocity() const { return isOnNavMesh() ? Crowd()->Velocity(*id_) : Vec3{}; }
float NavMeshAgent::remainingDistance() const {
    // Infinity, so that a "closer than" test does not pass for an agent that is off the mesh.
    return isOnNavMesh() ? Crowd()->RemainingDistance(*id_) : std::numeric_limits<float>::infinity();
}
bool NavMeshAgent::pathPending() const { return isOnNavMesh() && Crowd()->PathPending(*id_); }
bool NavMeshAgent::hasArrived() const { return isOnNavMesh() && Crowd()->HasArrived(*id_); }

void NavMeshAgent::Follow(float dt) {
    if (!isOnNavMesh()) {
        Join();
        return;
    }
    NavCrowd& crowd = *Crowd();
    // Moved by the game since the last frame: take the agent along.
    if ((transform().position() - written_).SqrLength() > 1e-8f) crowd.Warp(*id_, transform().position());
    written_ = crowd.Position(*id_);
    transform().SetPosition(written_);
    Vec3 v = crowd.Velocity(*id_);
    // Only the heading counts, so the object stays upright on slopes. The test below is on the
    // squared speed: under 0.1 the object keeps its facing.
    v.y = 0;
    if (updateRotation && v.SqrLength() > 0.01f) {
        Quat target = Quat::LookRotation(v.Normalized());
        // Turns by at most angularSpeed * dt: at 360 and a dt of 0.02, 7.2 per frame.
        transform().SetRotation(Quat::RotateTowards(transform().rotation(), target, angularSpeed * dt));
    }
}

}  // namespace vq
