/*
 * Keeps one map from type name to factory, filled by static initialisers through the registration
 * macro and read when components are created by name. Registering a name twice keeps the later
 * factory.
 */
#include "platform/scene/ComponentRegistry.h"

#include <map>

namespace vq {
namespace {
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Types() {
    // Built on first call, so registrations from other source files work whatever order their
    // statics initialise in.
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> types;
    return types;
}
}  // namespace

bool ComponentRegistry::Register(std::string typeName, Factory factory) {
    Types()[std::move(typeName)] = std::move(factory);
    return true;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) {
    auto it = Types().find(typeName);
    return it == Types().end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(std::string_view typeName) { return Types().find(typeName) != Types().end(); }

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& entry : Types()) names.push_back(entry.first);
    return names;
}

}  // namespace vq
