#pragma once
// What a component sees while it reads its authored fields: a way to turn the paths its fields
// give into the objects they name, within the tree being built.
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/json/Json.h"
#include "platform/scene/GameObject.h"

namespace vq {

class LoadContext {
public:
    explicit LoadContext(std::vector<GameObject*> roots) : roots_(std::move(roots)) {}

    /// The object a path names: "Body/Head" from a root of the tree, else the first object of
    /// that name anywhere in the tree, else an active object of that name in the world.
    GameObject* Resolve(std::string_view path) const;
    /// Resolve for a field holding a path; null when the field is absent or empty.
    GameObject* Object(const Json& fields, std::string_view key) const;
    /// The component of type T on the object a field names; null when either is missing.
    template <typename T>
    T* Component(const Json& fields, std::string_view key) const {
        GameObject* object = Object(fields, key);
        return object ? object->GetComponent<T>() : nullptr;
    }
    /// The objects of a field holding a list of paths.
    std::vector<GameObject*> Objects(const Json& fields, std::string_view key) const;

    // Readers for authored vectors and colours: [x, y, z] / [r, g, b, a].
    static Vec3 ReadVec3(const Json& value, Vec3 fallback);
    static Vec2 ReadVec2(const Json& value, Vec2 fallback);
    static Color ReadColor(const Json& value, Color fallback);

private:
    std::vector<GameObject*> roots_;
};

}  // namespace vq
