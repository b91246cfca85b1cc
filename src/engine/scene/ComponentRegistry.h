#pragma once

#include <string_view>

#include "engine/core/Data.h"
#include "engine/scene/SceneObject.h"

namespace hx {

/// The names under which scene files ask for components.
struct ComponentRegistry {
    /// Attaches a component to an object that is not in a scene yet.
    using Factory = Component* (*)(SceneObject&);

    static bool add(std::string_view name, Factory factory);
    static bool knows(std::string_view name);
    /// Attaches the component and lets it read its settings (and `enabled`). Throws DataError for an unknown name, a
    /// bad setting or an unknown key.
    static Component* create(std::string_view name, SceneObject& object, const Data& settings);
};

}  // namespace hx

#define HX_JOIN_(a, b) a##b
#define HX_JOIN(a, b) HX_JOIN_(a, b)

/// In a source file: lets scene files write `name: {...}` on an object.
#define HX_COMPONENT(name, Type)                                                                              \
    [[maybe_unused]] static const bool HX_JOIN(componentRegistered, __LINE__) = ::hx::ComponentRegistry::add( \
        name, [](::hx::SceneObject& object) -> ::hx::Component* { return object.add<Type>(); })

/// The same for the game's own components, which scene files list by class name under `scripts:`.
#define HX_SCRIPT(Type) HX_COMPONENT(#Type, Type)
