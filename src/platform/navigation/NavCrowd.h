#pragma once
// Agents that walk over a navigation mesh to their destinations and steer around each other.
// Positions live here; whoever owns an agent copies them to its object every frame.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/navigation/NavMesh.h"

namespace vq {

/// Names one agent of a crowd. An id whose agent was removed names nothing, even once its
/// slot is reused.
struct NavAgentId {
    std::uint32_t index = ~0u;
    std::uint32_t generation = 0;
    constexpr bool operator==(const NavAgentId&) const = default;
};

struct NavAgentParams {
    float radius = 0.4f;
    float height = 1.8f;
    float speed = 3.5f;          // top speed, metres per second
    float acceleration = 8.0f;   // metres per second squared
    float stoppingDistance = 0.1f;  // arrived when this close to the destination along the path
    bool avoidOthers = true;     // local avoidance of the other agents
};

struct NavCrowdSettings {
    int maxAgents = 1024;          // agents switched on at the same time
    float maxAgentRadius = 1.0f;   // sizes the neighbour search
    Vec3 placementExtent = kNavSearchExtent;  // how far an agent is moved to reach the mesh
    Vec3 destinationExtent{10.0f, 10.0f, 10.0f};  // how far a destination is moved to reach it
};

class NavCrowd {
public:
    /// The crowd keeps the mesh alive.
    explicit NavCrowd(std::shared_ptr<const NavMesh> mesh, const NavCrowdSettings& settings = {});
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    /// A new agent, switched on at the mesh point nearest to `position`. When there is no mesh
    /// near it or the crowd is full it stays off (with a warning in the log).
    NavAgentId Add(Vec3 position, const NavAgentParams& params = {});
    void Remove(NavAgentId id);
    bool Contains(NavAgentId id) const;

    /// Off: the agent stands still exactly where it is and the others no longer steer around
    /// it. On: it is put on the mesh point nearest to its position and walks on to its
    /// destination. False when it cannot be switched on (no mesh near, crowd full).
    bool SetEnabled(NavAgentId id, bool enabled);
    bool IsEnabled(NavAgentId id) const;

    /// Moves the agent at once. While off it is kept exactly at `position` until switched on;
    /// while on it is put on the mesh near `position` (false, unmoved, when there is none).
    bool Warp(NavAgentId id, Vec3 position);

    void SetSpeed(NavAgentId id, float speed);
    float Speed(NavAgentId id) const;
    void SetStoppingDistance(NavAgentId id, float distance);

    /// Asks for a path to the mesh point nearest to `destination`; an unreachable one leads as
    /// close as the mesh allows. False when no mesh is near it.
    bool SetDestination(NavAgentId id, Vec3 destination);
    /// Forgets the destination; the agent brakes to a halt.
    void Stop(NavAgentId id);
    /// Where the agent is heading, as it will really get there: snapped, and clamped to the
    /// reachable part of the mesh once the path is known.
    std::optional<Vec3> Destination(NavAgentId id) const;

    Vec3 Position(NavAgentId id) const;
    Vec3 Velocity(NavAgentId id) const;
    /// True while a path is being searched for.
    bool PathPending(NavAgentId id) const;
    /// Along the path; infinite while it is pending or when none was found, 0 without destination.
    float RemainingDistance(NavAgentId id) const;
    /// True once the agent came within its stopping distance of its destination, or as close
    /// as it can get to one beside a wall, and halted there; until the next destination.
    bool HasArrived(NavAgentId id) const;

    /// Steps every agent that is on.
    void Update(float dt);

    const NavMesh& Mesh() const { return *mesh_; }

private:
    struct Agent;
    struct Detour;

    Agent* Find(NavAgentId id);
    const Agent* Find(NavAgentId id) const;
    bool Join(Agent& agent);
    void Leave(Agent& agent);
    void RequestDestination(Agent& agent);
    void Arrive(Agent& agent);
    float PathLength(const Agent& agent) const;

    std::shared_ptr<const NavMesh> mesh_;
    NavCrowdSettings settings_;
    std::unique_ptr<Detour> detour_;
    std::vector<Agent> agents_;
    std::vector<std::uint32_t> freeSlots_;
};

}  // namespace vq
