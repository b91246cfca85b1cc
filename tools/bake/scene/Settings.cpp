/*
 * Flattens the layers of an object or a shape, and the parts they use, into one list in which
 * later settings override earlier ones. The constructor puts in the layers, then takes out `part`
 * keys one by one and puts the entries of each part in front, where they are weakest. Arguments
 * leave the list on the way and are kept as parameters. Lookups of a single value search from the
 * back, while additions and merges run from the front.
 */
#include "Settings.h"

#include <fmt/format.h>

#include <algorithm>

namespace hx::bake {
namespace {

constexpr int deepestPart = 32;

}  // namespace

Settings::Settings(std::span<const Instance> layers, Library& library) {
    // Each call inserts at the front, so going backwards keeps the given order: for layers A and
    // B, B goes in first and A then lands before it.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) prepend(*layer, false);
    // A part may bring in a `part` key of its own, so this goes on until none is left. After 32
    // parts the next one counts as endless recursion.
    for (int depth = 0; const auto use = take("part"); ++depth) {
        if (depth == deepestPart) use->node->fail("the part is built on itself");
        applyPart(*use, library);
    }
}

void Settings::prepend(const Instance& layer, bool fromPart) {
    std::vector<Setting> added;
    for (const Node& entry : layer.node->entries()) {
        if (fromPart && (entry.key == "for" || entry.key == "if")) {
            entry.fail(fmt::format("'{}' belongs where the part is used, or on its shapes", entry.key));
        }
        if (isControlKey(entry.key) || (fromPart && entry.key == "params")) continue;
        added.push_back({{layer.at(entry), layer.slot}, fromPart});
    }
    settings.insert(settings.begin(), added.begin(), added.end());
}

std::optional<Setting> Settings::take(std::string_view key) {
    const Setting* found = last(key);
    if (!found) return std::nullopt;
    // Copied before the erasure, since `found` points into the list.
    const Setting taken = *found;
    // Weaker settings of the key go as well, or an overridden `part` would be applied in the next
    // round.
    std::erase_if(settings, [&](const Setting& setting) { return setting.key() == key; });
    return taken;
}

void Settings::applyPart(const Setting& use, Library& library) {
    const Data name = use.evaluate();
    if (name.isNull()) return;
    const Library::Definition part = library.find(Library::Section::Parts, name);

    Scope scope = library.scopeOf(part).with(bindsByDefault, false);
    // A part sees the scope of its definition, not that of its use, so these variables are handed
    // over one by one.
    for (const std::string& variable : {std::string("n"), spellingOf("n"), std::string("i")}) {
        if (const auto written = use.scope.written(variable)) {
            scope = scope.with(variable, *written);
        } else if (const Data* value = use.scope.value(variable)) {
            scope = scope.with(variable, *value);
        }
    }
    scope = withParameters(scope, *part.node, *use.node, [&](const std::string& key) -> std::optional<Written> {
        // Taking the argument keeps it from also counting as a setting of the object. Without one,
        // a parameter of the same name from a part applied earlier is passed on.
        if (const auto given = take(key)) return *given;
        return parameters.written(key);
    });
    if (const Node* declared = part.node->find("params")) {
        for (const Node& entry : declared->items) parameters = parameters.with(entry.key, *scope.written(entry.key));
    }
    // The part's `let` entries are added last, so they can use its parameters.
    prepend({{part.node, scope.withAll(part.node->find("let"))}, use.slot}, true);
}

const Setting* Settings::last(std::string_view key) const {
    const auto found = std::ranges::find(settings.rbegin(), settings.rend(), key, &Setting::key);
    return found == settings.rend() ? nullptr : &*found;
}

Data Settings::value(std::string_view key) const {
    const Setting* setting = last(key);
    return setting ? setting->evaluate() : Data();
}

std::vector<Setting> Settings::additions(std::string_view key) const {
    std::vector<Setting> found;
    for (const Setting& setting : settings) {
        if (setting.key() != key) continue;
        // A null drops what was gathered below it: a, null, b gives only b.
        if (setting.node->isNull()) {
            found.clear();
        } else {
            found.push_back(setting);
        }
    }
    return found;
}

Data Settings::merged(std::string_view key) const {
    Data result;
    for (const Setting& setting : additions(key)) result = overlay(result, setting.evaluate());
    return result;
}

Data Settings::parameter(std::string_view name) const {
    const Data* value = parameters.value(name);
    return value ? *value : Data();
}

// Laying {b: null, c: 3} over {a: 1, b: 2} gives {a: 1, c: 3}. Maps within maps are merged the
// same way.
Data overlay(const Data& below, const Data& above) {
    if (!below.isMap() || !above.isMap()) return above;
    Data result = below;
    result.source = above.source;
    for (const Data::Entry& entry : above.entries()) {
        const auto old = std::ranges::find(below.entries(), entry.key, &Data::Entry::key);
        if (entry.value.isNull()) {
            result.erase(entry.key);
        } else {
            result.set(entry.key, old == below.entries().end() ? entry.value : overlay(old->value, entry.value));
        }
    }
    return result;
}

Scope withParameters(Scope scope, const Node& definition, const Node& user,
                     const std::function<std::optional<Written>(const std::string&)>& given) {
    const Node* declared = definition.find("params");
    if (!declared) return scope;
    for (const Node& parameter : declared->entries()) {
        const auto argument = given(parameter.key);
        // Only the bare word counts; a quoted "required" is an ordinary default.
        if (!argument && !parameter.quoted && parameter.text == "required") {
            user.fail(fmt::format("'{}' needs a value for '{}'", definition.key, parameter.key));
        }
        // A default is paired with the scope built so far, so it can refer to the parameters
        // before it.
        scope = scope.with(parameter.key, argument.value_or(Written{&parameter, scope}));
    }
    return scope;
}

}  // namespace hx::bake
