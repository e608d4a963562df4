#pragma once
// Object templates: JSON object trees under assets/, placed as independent copies.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"

namespace vq {

class GameObject;
class Transform;
class World;

class Templates {
public:
    /// Places a copy of the template at `resourcePath` ("5_Zombie/3") under `parent`;
    /// null, with an error in the log, when it is missing or broken.
    static GameObject* Instantiate(std::string_view resourcePath, Transform* parent = nullptr);
    /// Places a fresh copy of the authored description `original` came from.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    /// Builds objects from descriptions held in `document` (a scene file's object list).
    static std::vector<GameObject*> Build(World& world, const std::shared_ptr<const Json>& document, const Json::Array& objects, Transform* parent);
    /// The parsed template, cached after the first load; null when missing or broken.
    static std::shared_ptr<const Json> Load(std::string_view resourcePath);
    static void ClearCache();
};

}  // namespace vq
