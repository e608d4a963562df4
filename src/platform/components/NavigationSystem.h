#pragma once
// Bakes the navigation mesh of each map scene from its static colliders when the scene becomes
// active (cached in a file keyed by the geometry), and steps every agent once per frame.
// Scene settings: "navigation": {"agentRadius": 0.4, "agentHeight": 1.8, "agentMaxClimb": 0.4,
// "agentMaxSlope": 45, "cellSize": 0.2, "cellHeight": 0.1}; a scene without it has no mesh.
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/navigation/NavCrowd.h"

namespace vq {

class NavMeshAgent;
class Json;

class NavigationSystem : public EngineSystem {
public:
    static NavigationSystem& Instance();

    /// Bakes (or loads) the mesh for a scene and makes a new crowd over it.
    void BuildForScene(const std::string& sceneName, const Json& settings);
    void Clear();
    NavCrowd* crowd() { return crowd_.get(); }
    const NavMesh* mesh() const { return mesh_.get(); }

    void AfterUpdate(float dt) override;
    void Register(NavMeshAgent* agent) { agents_.push_back(agent); }
    void Unregister(NavMeshAgent* agent);

private:
    NavigationSystem() = default;
    std::shared_ptr<const NavMesh> mesh_;
    std::unique_ptr<NavCrowd> crowd_;
    std::vector<NavMeshAgent*> agents_;
};

}  // namespace vq
