// Templates and scenes: a hostile object tree is built and taken down. A whole number given as
// a component's "type" names the registered type at that place, so every component's reader
// is reached without knowing the names.
#include <memory>

#include "FuzzSupport.h"
#include "platform/json/Json.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Templates.h"
#include "platform/scene/World.h"

namespace {

void Name_Types(vq::Json& value, const std::vector<std::string>& names) {
    if (value.IsArray()) {
        for (vq::Json& element : value.MutableArray()) Name_Types(element, names);
    } else if (value.IsObject()) {
        for (auto& [key, member] : value.MutableObject()) {
            if (key == "type" && member.IsInt()) member = vq::Json(names[static_cast<std::uint64_t>(member.AsInt()) % names.size()]);
            else Name_Types(member, names);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::string> names = vq::ComponentRegistry::Names();
    auto json = vq::Json::Parse(fuzz::Text(data, size));
    if (!json) return 0;
    Name_Types(*json, names);
    vq::Json scene;
    if (json->IsObject() && (*json)["objects"].IsArray()) scene = std::move(*json);
    else if (json->IsArray()) scene.Set("objects", std::move(*json));
    else scene.Set("objects", vq::Json::Array{std::move(*json)});
    auto document = std::make_shared<const vq::Json>(std::move(scene));
    vq::World& world = vq::World::Main();
    vq::Templates::Build(world, document, (*document)["objects"].AsArray(), nullptr);
    world.Clear();
    vq::Templates::ClearCache();
    return 0;
}
