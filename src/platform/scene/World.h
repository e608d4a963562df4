#pragma once
// Every scene object lives here. The world runs the component lifecycle, the updates and the
// timed routines, and removes destroyed objects at the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/RunList.h"

namespace vq {

class World {
public:
    /// The game's world.
    static World& Main();

    World() = default;
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    /// Destroys at the end of this frame (or after `delaySeconds` of game time).
    void Destroy(GameObject* object, float delaySeconds = 0);
    /// Destroys now; never call it from inside an object's own update.
    void DestroyImmediate(GameObject* object);
    /// Keeps a root object (and its children) alive across scene loads.
    void KeepAcrossScenes(GameObject* object);

    /// The first active object with this name, or a "/"-separated path from a root object.
    GameObject* Find(std::string_view nameOrPath) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    template <typename T>
    T* FindObjectOfType() const {
        for (const auto& o : objects_)
            if (!o->destroyed_ && o->activeInHierarchy())
                if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (const auto& o : objects_)
            if (!o->destroyed_ && o->activeInHierarchy())
                for (T* t : o->GetComponents<T>()) out.push_back(t);
        return out;
    }

    const std::vector<Transform*>& roots() const { return roots_; }
    std::size_t objectCount() const { return objects_.size(); }

    // The frame, as the frame loop drives it.
    /// Start for components that have not started, then every Update, then due routine steps.
    void Update(float dt, float realDt);
    void LateUpdate();
    /// Removes what was destroyed this frame and counts down delayed destroys.
    void EndFrame(float dt);
    /// Destroys every object that does not survive scene loads.
    void ClearScene();
    /// Destroys everything (tests, shutdown).
    void Clear();

    // Object building (templates, scenes): components added while building wait for AwakeTree.
    void BeginBuild() { ++building_; }
    void EndBuild() { --building_; }
    bool building() const { return building_ > 0; }
    /// Awake and OnEnable for every component of a freshly built tree that is active.
    void AwakeTree(GameObject& root);

private:
    friend class GameObject;
    friend class Transform;
    friend class Component;
    void OnComponentAdded(Component& c);
    void ActivateComponents(GameObject& object);
    void DeactivateComponents(GameObject& object);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void CollectSubtree(GameObject& root, std::vector<GameObject*>& out);
    void DestroyNow(std::vector<GameObject*> roots);
    std::vector<Transform*>& RootList() { return roots_; }

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    // The components each phase calls: updates and late updates of enabled components on
    // active objects whose type has them, and components with routines.
    RunList updates_;
    RunList lateUpdates_;
    RunList routines_;
    std::uint64_t nextOrder_ = 0;
    std::vector<Component*> pendingStart_;
    std::vector<GameObject*> destroyQueue_;
    struct Delayed {
        Ref<GameObject> object;
        float seconds;
    };
    std::vector<Delayed> delayed_;
    int building_ = 0;
};

/// Shorthands for the game's world.
inline GameObject* Instantiate(std::string name, Transform* parent = nullptr) { return World::Main().CreateObject(std::move(name), parent); }
inline void Destroy(GameObject* object, float delaySeconds = 0) { World::Main().Destroy(object, delaySeconds); }

}  // namespace vq
