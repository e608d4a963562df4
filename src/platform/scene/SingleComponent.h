#pragma once
// A service that lives as one component on its own object, made on first use and kept across
// scene loads. Made again (on a fresh object) if its object was destroyed.
#include <string>

#include "platform/scene/World.h"

namespace vq {

template <typename T>
T& SingleComponent(const std::string& objectName) {
    static Ref<T> instance;
    if (T* live = instance.Get()) return *live;
    World& world = World::Main();
    GameObject* object = world.CreateObject(objectName);
    world.KeepAcrossScenes(object);
    T* component = object->AddComponent<T>();
    instance = Ref<T>(component);
    return *component;
}

}  // namespace vq
