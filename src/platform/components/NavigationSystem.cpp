/*
 * Owns the navigation mesh and the crowd of the current scene and drives the registered agents.
 * BuildForScene drops the old pair, gathers the scene's colliders, gets a mesh from the cache or a
 * bake, and puts a new crowd over it. AfterUpdate then moves the crowd and lets each agent place
 * its object. Agents find the crowd through this single instance and have to cope with there being
 * none.
 */
#include "platform/components/NavigationSystem.h"

#include <algorithm>
#include <filesystem>

#include "platform/components/Collider.h"
#include "platform/components/NavMeshAgent.h"
#include "platform/components/Rigidbody.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/NavMeshCache.h"
#include "platform/prefs/ProfileFolder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace vq {
namespace {

// A field left out of the scene keeps the default of NavMeshSettings.
NavMeshSettings ReadSettings(const Json& n) {
    NavMeshSettings s;
    s.agentRadius = n.Get("agentRadius", s.agentRadius);
    s.agentHeight = n.Get("agentHeight", s.agentHeight);
    s.agentMaxClimb = n.Get("agentMaxClimb", s.agentMaxClimb);
    s.agentMaxSlope = n.Get("agentMaxSlope", s.agentMaxSlope);
    s.cellSize = n.Get("cellSize", s.cellSize);
    s.cellHeight = n.Get("cellHeight", s.cellHeight);
    return s;
}

// The map's still, solid colliders make its walkable floor and its obstacles.
NavGeometry CollectGeometry() {
    NavGeometry geometry;
    for (Collider* c : World::Main().FindObjectsOfType<Collider>()) {
        // Triggers do not block, and anything on a rigidbody may move away, so neither belongs in
        // a fixed mesh. Of the rest, only box and mesh colliders add geometry.
        if (c->isTrigger() || !c->navigation() || c->attachedRigidbody()) continue;
        Mat4 world = c->transform().localToWorldMatrix();
        if (auto* box = dynamic_cast<BoxCollider*>(c)) geometry.AddBox(box->center(), box->size(), world);
        else if (auto* mesh = dynamic_cast<MeshCollider*>(c)) geometry.AddMesh(mesh->vertices(), mesh->triangles(), world);
    }
    return geometry;
}

std::string CachePath(const std::string& sceneName) {
    namespace fs = std::filesystem;
    // A sibling of the default profile folder: "data/profile" and scene "town" give
    // "data/navmesh-cache/town.navmesh". A failure to create it lands in ec instead of throwing,
    // and the path is returned all the same.
    fs::path dir = fs::path(profile::DefaultFolder()).parent_path() / "navmesh-cache";
    std::error_code ec;
    fs::create_directories(dir, ec);
    return (dir / (sceneName + ".navmesh")).string();
}

}  // namespace

NavigationSystem& NavigationSystem::Instance() {
    static NavigationSystem system;
    return system;
}

void NavigationSystem::Clear() {
    // Agents lose their crowd; they join the next one when it exists.
    for (NavMeshAgent* a : agents_) a->id_.reset();
    crowd_.reset();
    mesh_.reset();
}

void NavigationSystem::BuildForScene(const std::string& sceneName, const Json& settings) {
    // Comes before the early returns, so a scene without navigation does not keep the last scene's
    // mesh.
    Clear();
    const Json* nav = settings.Find("navigation");
    if (!nav) return;
    NavMeshSettings s = ReadSettings(*nav);
    NavGeometry geometry = CollectGeometry();
    if (geometry.Empty()) {
        log::Error("scene " + sceneName + " asks for navigation but has no static colliders");
        return;
    }
    // The hash covers geometry and settings, since a change to either calls for another mesh under
    // the same file name.
    auto result = NavMeshCache::LoadOrBake(CachePath(sceneName), NavMeshBuilder::Hash(geometry, s), geometry, s);
    mesh_ = result.mesh;
    if (!mesh_) return;
    log::Info("navigation mesh of " + sceneName + (result.loaded ? " loaded from the cache" : " baked"));
    crowd_ = std::make_unique<NavCrowd>(mesh_);
}

void NavigationSystem::Unregister(NavMeshAgent* agent) {
    agents_.erase(std::remove(agents_.begin(), agents_.end(), agent), agents_.end());
}

void NavigationSystem::AfterUpdate(float dt) {
    if (!crowd_) return;
    // The crowd moves first, so that Follow copies this frame's positions. Follow also joins
    // agents that were enabled before the crowd existed.
    crowd_->Update(dt);
    for (std::size_t i = 0; i < agents_.size(); ++i) agents_[i]->Follow(dt);
}

}  // namespace vq
