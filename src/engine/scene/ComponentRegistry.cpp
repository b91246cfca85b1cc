/*
 * Keeps the table from scene file names to the functions that attach components, and builds
 * components from their settings.
 */
#include "engine/scene/ComponentRegistry.h"

#include <fmt/core.h>

#include <map>

namespace hx {
namespace {

auto& factories() {
    // Built on first use, because HX_COMPONENT adds entries during static initialisation, whose
    // order across source files is not fixed.
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> byName;
    return byName;
}

}  // namespace

bool ComponentRegistry::add(std::string_view name, Factory factory) {
    // A name already taken keeps its first factory, and the result is false.
    return factories().emplace(name, factory).second;
}

bool ComponentRegistry::knows(std::string_view name) {
    return factories().contains(name);
}

Component* ComponentRegistry::create(std::string_view name, SceneObject& object, const Data& settings) {
    const auto factory = factories().find(name);
    if (factory == factories().end()) settings.fail(fmt::format("unknown component '{}'", name));
    Component* component = factory->second(object);
    if (settings.isMap()) component->setEnabled(settings.get("enabled", true));
    component->read(settings);
    settings.rejectUnknownKeys();
    return component;
}

}  // namespace hx
