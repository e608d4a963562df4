#pragma once
// A scene object: name, tag, layer, active flag, a transform, and components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/json/Json.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace vq {

class World;

class GameObject {
public:
    GameObject(World& world, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    World& world() const { return world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    /// Sets the layer on this object and every descendant.
    void SetLayerRecursively(int layer);

    bool activeSelf() const { return activeSelf_; }
    /// Active itself and every parent; kept up to date when either changes.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    /// Marked to survive scene loads (only for objects at the scene root).
    bool survivesSceneLoad() const { return survives_; }
    bool destroyed() const { return destroyed_; }

    // Components.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c), "");
        return raw;
    }
    /// Adds an already-made component (the registry uses this for authored types).
    Component* AddComponent(std::unique_ptr<Component> component, std::string typeName);

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    /// On this object or a descendant (depth first); inactive descendants only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (includeInactive || activeInHierarchy())
            if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    /// On this object or an ancestor.
    template <typename T>
    T* GetComponentInParent() {
        for (Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Calls the named handler on every component of this object; false when none had it.
    bool SendMessage(std::string_view handler, const Json& argument = {});

    /// Where this object's authored description came from (for copies), may be null.
    const std::shared_ptr<const Json>& source() const { return source_; }
    void SetSource(std::shared_ptr<const Json> source) { source_ = std::move(source); }

    std::shared_ptr<const Lifetime> lifetime() const { return lifetime_; }

private:
    friend class World;
    friend class Transform;
    void Attach(std::unique_ptr<Component> c, std::string typeName);
    /// Recomputes the cached hierarchy flag here and below after an active flag or parent changed.
    void RefreshActiveInHierarchy();
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
        if (!includeInactive && !activeSelf_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        for (Transform* child : transform_.children()) child->gameObject().CollectInChildren(out, includeInactive);
    }

    World& world_;
    Transform transform_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool survives_ = false;
    bool destroyed_ = false;
    bool awoken_ = false;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const Json> source_;
    std::shared_ptr<Lifetime> lifetime_ = std::make_shared<Lifetime>();
};

template <typename T>
Ref<T>::Ref(T* target) : target_(target) {
    if (!target) return;
    if constexpr (std::is_base_of_v<GameObject, T>) life_ = target->lifetime();
    else life_ = target->gameObject().lifetime();
}

}  // namespace vq
