#pragma once
// Walks its object over the map's navigation mesh ("NavMeshAgent" in scene files):
//   {"type": "NavMeshAgent", "speed": 3.5, "acceleration": 8, "radius": 0.4, "height": 1.8,
//    "stoppingDistance": 0.1, "angularSpeed": 360, "updateRotation": true}
// Disabling the component switches the agent off where it stands; moving the object while it is
// off places it there, and enabling it again puts it back on the mesh.
#include <optional>

#include "platform/navigation/NavCrowd.h"
#include "platform/scene/Component.h"

namespace vq {

class NavMeshAgent : public Component {
public:
    void Load(const Json& fields, const LoadContext& context) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool SetDestination(Vec3 destination);
    void Stop();
    bool Warp(Vec3 position);
    float speed() const { return params_.speed; }
    void SetSpeed(float speed);
    float stoppingDistance() const { return params_.stoppingDistance; }
    void SetStoppingDistance(float distance);
    /// Paused: the agent keeps its path but brakes and stands.
    bool isStopped() const { return stopped_; }
    void SetStopped(bool stopped);
    Vec3 velocity() const;
    float remainingDistance() const;
    bool pathPending() const;
    bool hasArrived() const;
    /// True once the agent is in the crowd of the current map.
    bool isOnNavMesh() const;
    bool updateRotation = true;
    float angularSpeed = 360.0f;

private:
    friend class NavigationSystem;
    void Join();
    void Follow(float dt);
    NavAgentParams params_;
    std::optional<NavAgentId> id_;
    std::optional<Vec3> destination_;
    bool stopped_ = false;
    Vec3 written_;  // where the agent last put the object
};

}  // namespace vq
