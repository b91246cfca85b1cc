#pragma once

#include <functional>
#include <span>
#include <vector>

#include "Library.h"
#include "Repetition.h"

namespace hx::bake {

/// The variable that says whether objects written in a scope are bound unless they say otherwise.
inline const std::string bindsByDefault = "#binds";

/// One key of an object or a shape.
struct Setting : Instance {
    bool fromPart = false;

    const std::string& key() const { return node->key; }
};

/// The keys of an object or a shape with those of its parts, less the ones that were parameters.
class Settings {
public:
    /// `layers` are maps; later ones override earlier ones.
    Settings(std::span<const Instance> layers, Library& library);

    /// From the innermost part to the last layer.
    const std::vector<Setting>& all() const { return settings; }
    /// The one that overrides the others, or null.
    const Setting* last(std::string_view key) const;
    /// The value of `last`; null without one.
    Data value(std::string_view key) const;
    /// The settings that add up to a list: those after the last `null`.
    std::vector<Setting> additions(std::string_view key) const;
    /// All values of the key, merged as `overlay` does.
    Data merged(std::string_view key) const;
    /// What a part's parameter of that name came to; null without one.
    Data parameter(std::string_view name) const;

private:
    void prepend(const Instance& layer, bool fromPart);
    std::optional<Setting> take(std::string_view key);
    void applyPart(const Setting& use, Library& library);

    std::vector<Setting> settings;
    Scope parameters;
};

/// Maps are merged key by key, and a null takes a key away; anything else replaces what is below.
Data overlay(const Data& below, const Data& above);

/// Adds a definition's `params` to its scope. `given` answers with what the user wrote for a name, if anything.
Scope withParameters(Scope scope, const Node& definition, const Node& user,
                     const std::function<std::optional<Written>(const std::string&)>& given);

}  // namespace hx::bake
