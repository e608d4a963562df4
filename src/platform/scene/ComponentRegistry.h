#pragma once
// Component types by name, so that scene and template files can create them.
//   VQ_REGISTER_COMPONENT(ZOMBIE_Script);   // in the type's .cpp
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace vq {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    static bool Register(std::string typeName, Factory factory);
    /// A new component of the named type, or null when no such type is registered.
    static std::unique_ptr<Component> Create(std::string_view typeName);
    static bool Has(std::string_view typeName);
    /// Every registered type name, in name order.
    static std::vector<std::string> Names();
};

}  // namespace vq

#define VQ_REGISTER_COMPONENT(Type) \
    static const bool vq_registered_##Type = ::vq::ComponentRegistry::Register(#Type, [] { return std::make_unique<Type>(); })
