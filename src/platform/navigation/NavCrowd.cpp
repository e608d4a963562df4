/*
 * Wraps a Detour crowd behind stable ids, so agents can be switched off, moved and removed without
 * callers handling Detour's own indices. Add, SetEnabled and Warp go through Join and Leave, which
 * create and drop the Detour agent while the slot in agents_ keeps parameters, position and
 * destination. SetDestination stores a snapped target and requests a path; Update steps the crowd,
 * copies back where the path ends and decides who has arrived. While an agent is on, its position
 * is Detour's npos; while off, it is the stored one.
 */
#include "platform/navigation/NavCrowd.h"

#include <limits>
#include <string>

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include "platform/core/Log.h"
#include "platform/navigation/NavMeshImpl.h"

namespace vq {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Arrival is never asked closer than this: agents slow down near their goal and only creep
// towards it.
constexpr float kMinArrivalDistance = 0.05f;
// Near a mesh edge the steering keeps an agent from the very end of its path: one that stays
// within its radius of the end without getting closer for this long has arrived as well.
constexpr float kStallTime = 0.5f;
// The gain is measured from the best distance so far, so slow creeping adds up: with closest at
// 0.300, reaching 0.295 changes nothing, but 0.289 counts as progress and restarts the stall
// clock.
constexpr float kProgress = 0.01f;
constexpr int kMaxRemainingCorners = 256;
constexpr int kAvoidanceSetting = 0;
constexpr int kWalkFilter = 0;

// Detour reads three consecutive floats from this pointer, so Vec3 must keep x, y and z next to
// each other in that order.
const float* Ptr(const Vec3& v) { return &v.x; }
Vec3 ToVec3(const float* v) { return {v[0], v[1], v[2]}; }

// Builds the complete Detour parameter set, because Join and SetSpeed both hand over all of it at
// once. The ranges scale with the radius: 0.4 gives a neighbour query range of 4.8 and a path
// optimisation range of 12. The stopping distance is left out, since Update applies it itself.
dtCrowdAgentParams DetourParams(const NavAgentParams& p) {
    dtCrowdAgentParams params{};
    params.radius = p.radius;
    params.height = p.height;
    params.maxAcceleration = p.acceleration;
    params.maxSpeed = p.speed;
    params.collisionQueryRange = p.radius * 12.0f;
    params.pathOptimizationRange = p.radius * 30.0f;
    params.separationWeight = p.avoidOthers ? 2.0f : 0.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (p.avoidOthers) params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    params.obstacleAvoidanceType = kAvoidanceSetting;
    params.queryFilterType = kWalkFilter;
    return params;
}

// These are the states between asking for a target and getting an answer. A failed request is not
// among them, so PathPending turns false for it while RemainingDistance stays infinite.
bool Pending(const dtCrowdAgent& agent) {
    return agent.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           agent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           agent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace

// One slot of agents_. It outlives its agent and is reused, with generation telling the successive
// owners apart. The field order matters: Add fills the struct by position.
struct NavCrowd::Agent {
    std::uint32_t generation = 0;
    bool used = false;
    int crowdIndex = -1;  // -1 while switched off
    NavAgentParams params;
    Vec3 position;  // kept while off
    bool hasDestination = false;
    bool arrived = false;
    Vec3 target;  // the destination as asked, on the mesh
    dtPolyRef targetPolygon = 0;
    Vec3 destination;  // where the path really ends
    float closest = kInfinity;  // nearest it came to the end along the path
    float stalled = 0.0f;       // seconds without getting closer, within its radius of the end
};

// Detour's crowd needs its own free function, hence the deleter. At expects the index of an agent
// that is switched on; callers check crowdIndex first.
struct NavCrowd::Detour {
    struct CrowdDeleter {
        void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
    };
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd{dtAllocCrowd()};

    dtCrowdAgent& At(int index) { return *crowd->getEditableAgent(index); }
    const dtCrowdAgent& At(int index) const { return *crowd->getAgent(index); }
};

NavCrowd::NavCrowd(std::shared_ptr<const NavMesh> mesh, const NavCrowdSettings& settings)
    : mesh_(std::move(mesh)), settings_(settings), detour_(std::make_unique<Detour>()) {
    // init comes before the tuning below because it fills the avoidance slots with defaults, which
    // would overwrite values set earlier.
    detour_->crowd->init(settings_.maxAgents, settings_.maxAgentRadius, mesh_->GetImpl().mesh.get());
    dtObstacleAvoidanceParams avoidance = *detour_->crowd->getObstacleAvoidanceParams(kAvoidanceSetting);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    detour_->crowd->setObstacleAvoidanceParams(kAvoidanceSetting, &avoidance);
    // The same flags as in the mesh's own query filter, so the crowd walks on the polygons that
    // NearestPoint and FindPath accept.
    dtQueryFilter* filter = detour_->crowd->getEditableFilter(kWalkFilter);
    filter->setIncludeFlags(kNavWalkableFlag);
    filter->setExcludeFlags(0);
}

// Defined here, where Agent and Detour are complete types. Members go in reverse order of
// declaration, so the crowd is freed before the mesh it refers to.
NavCrowd::~NavCrowd() = default;

// Both checks are needed: the index may lie past the end, as in a default id, and a reused slot
// carries a newer generation. The pointer holds until Add grows agents_, which may move the slots.
NavCrowd::Agent* NavCrowd::Find(NavAgentId id) {
    if (id.index >= agents_.size()) return nullptr;
    Agent& agent = agents_[id.index];
    return agent.used && agent.generation == id.generation ? &agent : nullptr;
}

const NavCrowd::Agent* NavCrowd::Find(NavAgentId id) const { return const_cast<NavCrowd*>(this)->Find(id); }

bool NavCrowd::Contains(NavAgentId id) const { return Find(id) != nullptr; }

NavAgentId NavCrowd::Add(Vec3 position, const NavAgentParams& params) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(agents_.size());
        agents_.emplace_back();
    }
    Agent& agent = agents_[index];
    // The old generation is read before the slot is overwritten. A fresh slot goes from 0 to 1; if
    // it is removed and reused, the next id has 2 and the first one no longer matches.
    agent = Agent{agent.generation + 1, true, -1, params, position, false, false, {}, 0, {}, kInfinity, 0.0f};
    // The result is not needed: an agent that could not join keeps crowdIndex -1 and its id stays
    // valid, so SetEnabled can try again later.
    Join(agent);
    return {index, agent.generation};
}

// A second call with the same id finds nothing, which keeps a slot from entering freeSlots_ twice.
void NavCrowd::Remove(NavAgentId id) {
    Agent* agent = Find(id);
    if (!agent) return;
    Leave(*agent);
    agent->used = false;
    freeSlots_.push_back(id.index);
}

// Expects an agent that is off. On failure nothing in it changes, so it stays off at its stored
// position.
bool NavCrowd::Join(Agent& agent) {
    const std::optional<Vec3> onMesh = mesh_->NearestPoint(agent.position, settings_.placementExtent);
    if (!onMesh) {
        log::Warning("navigation agent stays off: no mesh near its position");
        return false;
    }
    const dtCrowdAgentParams params = DetourParams(agent.params);
    const int index = detour_->crowd->addAgent(Ptr(*onMesh), &params);
    if (index < 0) {
        log::Warning("navigation agent stays off: the crowd is full (" + std::to_string(settings_.maxAgents) + ")");
        return false;
    }
    agent.crowdIndex = index;
    // A newly added Detour agent has no target, so an unfinished walk must be requested again. One
    // that had arrived is left standing.
    if (agent.hasDestination && !agent.arrived) RequestDestination(agent);
    return true;
}

void NavCrowd::Leave(Agent& agent) {
    if (agent.crowdIndex < 0) return;
    // Read before removeAgent, after which the Detour slot may be given to another agent.
    // Resetting crowdIndex below matters for the same reason.
    agent.position = ToVec3(detour_->At(agent.crowdIndex).npos);
    detour_->crowd->removeAgent(agent.crowdIndex);
    agent.crowdIndex = -1;
}

bool NavCrowd::SetEnabled(NavAgentId id, bool enabled) {
    Agent* agent = Find(id);
    if (!agent) return false;
    if (!enabled) {
        Leave(*agent);
        return true;
    }
    return agent->crowdIndex >= 0 || Join(*agent);
}

bool NavCrowd::IsEnabled(NavAgentId id) const {
    const Agent* agent = Find(id);
    return agent && agent->crowdIndex >= 0;
}

bool NavCrowd::Warp(NavAgentId id, Vec3 position) {
    Agent* agent = Find(id);
    if (!agent) return false;
    if (agent->crowdIndex < 0) {
        agent->position = position;
        return true;
    }
    // Checked before leaving, so a refused warp leaves the agent walking where it was.
    if (!mesh_->NearestPoint(position, settings_.placementExtent)) return false;
    Leave(*agent);
    // Must follow Leave, which stores the old position in this field.
    agent->position = position;
    return Join(*agent);
}

// While the agent is off the speed is just stored; Join passes it on when the agent is switched
// on.
void NavCrowd::SetSpeed(NavAgentId id, float speed) {
    Agent* agent = Find(id);
    if (!agent) return;
    agent->params.speed = speed;
    if (agent->crowdIndex < 0) return;
    const dtCrowdAgentParams params = DetourParams(agent->params);
    detour_->crowd->updateAgentParameters(agent->crowdIndex, &params);
}

float NavCrowd::Speed(NavAgentId id) const {
    const Agent* agent = Find(id);
    return agent ? agent->params.speed : 0.0f;
}

void NavCrowd::SetStoppingDistance(NavAgentId id, float distance) {
    if (Agent* agent = Find(id)) agent->params.stoppingDistance = distance;
}

// With no mesh nearby it returns before touching the agent, so an earlier destination stays in
// force. For an agent that is off the target waits until Join requests it.
bool NavCrowd::SetDestination(NavAgentId id, Vec3 destination) {
    Agent* agent = Find(id);
    if (!agent) return false;
    Vec3 onMesh;
    const dtPolyRef polygon = mesh_->GetImpl().FindNearest(destination, settings_.destinationExtent, onMesh);
    if (polygon == 0) return false;
    agent->hasDestination = true;
    agent->arrived = false;
    agent->target = agent->destination = onMesh;
    agent->targetPolygon = polygon;
    agent->closest = kInfinity;
    agent->stalled = 0.0f;
    if (agent->crowdIndex >= 0) RequestDestination(*agent);
    return true;
}

void NavCrowd::RequestDestination(Agent& agent) {
    // Sends target rather than destination: Update may have moved destination to the reachable
    // end, which need not lie on targetPolygon.
    detour_->crowd->requestMoveTarget(agent.crowdIndex, agent.targetPolygon, Ptr(agent.target));
}

void NavCrowd::Stop(NavAgentId id) {
    Agent* agent = Find(id);
    if (!agent) return;
    agent->hasDestination = false;
    agent->arrived = false;
    if (agent->crowdIndex >= 0) detour_->crowd->resetMoveTarget(agent->crowdIndex);
}

std::optional<Vec3> NavCrowd::Destination(NavAgentId id) const {
    const Agent* agent = Find(id);
    if (!agent || !agent->hasDestination) return std::nullopt;
    return agent->destination;
}

Vec3 NavCrowd::Position(NavAgentId id) const {
    const Agent* agent = Find(id);
    if (!agent) return {};
    return agent->crowdIndex >= 0 ? ToVec3(detour_->At(agent->crowdIndex).npos) : agent->position;
}

Vec3 NavCrowd::Velocity(NavAgentId id) const {
    const Agent* agent = Find(id);
    if (!agent || agent->crowdIndex < 0) return {};
    return ToVec3(detour_->At(agent->crowdIndex).vel);
}

bool NavCrowd::PathPending(NavAgentId id) const {
    const Agent* agent = Find(id);
    if (!agent || !agent->hasDestination || agent->arrived) return false;
    return agent->crowdIndex >= 0 && Pending(detour_->At(agent->crowdIndex));
}

// Sums the straightened path from the agent through the corners still ahead. Needs an agent that
// is on and has a valid corridor.
float NavCrowd::PathLength(const Agent& agent) const {
    const dtCrowdAgent& crowdAgent = detour_->At(agent.crowdIndex);
    const dtPathCorridor& corridor = crowdAgent.corridor;
    float corners[kMaxRemainingCorners * 3];
    int cornerCount = 0;
    detour_->crowd->getNavMeshQuery()->findStraightPath(corridor.getPos(), corridor.getTarget(), corridor.getPath(),
                                                        corridor.getPathCount(), corners, nullptr, nullptr,
                                                        &cornerCount, kMaxRemainingCorners);
    float length = 0.0f;
    Vec3 from = ToVec3(crowdAgent.npos);
    for (int i = 0; i < cornerCount; ++i) {
        const Vec3 corner = ToVec3(corners + i * 3);
        length += Distance(from, corner);
        from = corner;
    }
    return length;
}

float NavCrowd::RemainingDistance(NavAgentId id) const {
    const Agent* agent = Find(id);
    if (!agent || !agent->hasDestination) return 0.0f;
    // Tested before the target state, because Arrive resets the Detour target and the checks below
    // would then report infinity.
    if (agent->arrived) return Distance(Position(id), agent->destination);
    if (agent->crowdIndex < 0) return kInfinity;
    const dtCrowdAgent& crowdAgent = detour_->At(agent->crowdIndex);
    if (crowdAgent.targetState != DT_CROWDAGENT_TARGET_VALID) return kInfinity;
    return PathLength(*agent);
}

bool NavCrowd::HasArrived(NavAgentId id) const {
    const Agent* agent = Find(id);
    return agent && agent->arrived;
}

// Detour moves the agents first, then arrival is judged from the new positions. Agents that are
// off, have no destination, have arrived or still lack a valid path are passed over.
void NavCrowd::Update(float dt) {
    if (dt <= 0.0f) return;
    detour_->crowd->update(dt, nullptr);
    for (Agent& agent : agents_) {
        if (!agent.used || agent.crowdIndex < 0 || !agent.hasDestination || agent.arrived) continue;
        const dtCrowdAgent& crowdAgent = detour_->At(agent.crowdIndex);
        if (crowdAgent.targetState != DT_CROWDAGENT_TARGET_VALID) continue;
        // For an unreachable destination the corridor ends at the closest point that could be
        // reached, and arrival is measured to that point.
        agent.destination = ToVec3(crowdAgent.corridor.getTarget());
        const float arrival = std::max(agent.params.stoppingDistance, kMinArrivalDistance);
        // With the defaults, arrival is 0.1 and stallRange 0.1 + 0.4 = 0.5. An agent held at 0.3
        // from the end arrives after half a second without progress.
        const float stallRange = arrival + agent.params.radius;
        // The walk is never shorter than the straight line: most agents skip the path sum.
        if (Distance(ToVec3(crowdAgent.npos), agent.destination) > stallRange) continue;
        const float remaining = PathLength(agent);
        // closest starts at infinity, so the first measurement after SetDestination counts as
        // progress.
        if (remaining < agent.closest - kProgress) {
            agent.closest = remaining;
            agent.stalled = 0.0f;
        } else if (remaining <= stallRange) {
            agent.stalled += dt;
        }
        if (remaining <= arrival || agent.stalled >= kStallTime) Arrive(agent);
    }
}

// hasDestination stays set, so Destination and RemainingDistance keep answering for the place
// reached. The agent must be on.
void NavCrowd::Arrive(Agent& agent) {
    agent.arrived = true;
    detour_->crowd->resetMoveTarget(agent.crowdIndex);
    // Halts on the spot rather than coasting past the end.
    dtCrowdAgent& crowdAgent = detour_->At(agent.crowdIndex);
    dtVset(crowdAgent.vel, 0, 0, 0);
    dtVset(crowdAgent.dvel, 0, 0, 0);
    dtVset(crowdAgent.nvel, 0, 0, 0);
}

}  // namespace vq
