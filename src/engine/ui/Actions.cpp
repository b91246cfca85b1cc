/*
 * Keeps a table from names to callables and runs textual calls against it. Event::read gathers
 * call strings from data, and Event::raise hands them to Actions::run, which splits off the name,
 * looks it up and passes on the rest as the argument. A name has to be added before a call that
 * uses it runs.
 */
#include "engine/ui/Actions.h"

#include <charconv>
#include <map>

#include "engine/core/Data.h"
#include "engine/core/Log.h"

namespace hx::ui {
namespace {

auto& operations() {
    // Built on first use, so static initializers in other source files can register in any order.
    static std::map<std::string, Actions::Operation, std::less<>> byName;
    return byName;
}

ActionArgument parseArgument(std::string_view text) {
    if (text == "true" || text == "false") return {text, text == "true" ? 1.0f : 0.0f};
    float number = 0;
    const char* end = text.data() + text.size();
    // The whole text has to parse: "2" gives the number 2, while "2x" stops early and stays text
    // alone.
    if (std::from_chars(text.data(), end, number).ptr == end) return {text, number};
    return {text, std::nullopt};
}

}  // namespace

bool Actions::add(std::string_view name, Operation operation) {
    // The first registration of a name stays; a second changes nothing and returns false.
    return operations().emplace(name, std::move(operation)).second;
}

bool Actions::knows(std::string_view name) {
    return operations().contains(name);
}

std::vector<std::string> Actions::named(std::string_view operation) {
    std::vector<std::string> names;
    for (const auto& [name, ignored] : operations()) {
        const size_t dot = name.find('.');
        if (dot != std::string::npos && std::string_view(name).substr(dot + 1) == operation) names.push_back(name);
    }
    return names;
}

void Actions::run(std::string_view call, SceneObject& control, std::optional<float> value) {
    const std::string_view name = nameIn(call);
    const auto operation = operations().find(name);
    if (operation == operations().end()) return Log::error("Unknown action '{}' on {}", name, control.path());
    // For "Menu.FadeToScreen 2" the name has 17 characters and the rest starts at 18. Without an
    // argument the minimum holds the offset at 17, since substr throws beyond the end.
    const std::string_view rest = call.substr(std::min(name.size() + 1, call.size()));
    // The control's own value counts only when the call brings no text.
    operation->second(control, rest.empty() ? ActionArgument{{}, value} : parseArgument(rest));
}

void Actions::reportNoTarget(std::string_view name) {
    Log::error("Nothing in the scene takes the action '{}'", name);
}

void Event::raise(SceneObject& control, std::optional<float> value) const {
    // A call may rebind the very control that it came from.
    const Event before = *this;
    for (const std::string& call : before.calls) Actions::run(call, control, value);
    for (const auto& listener : before.listeners_) listener(value.value_or(0));
}

void Event::read(const Data& data) {
    if (data.isText()) {
        calls.push_back(data.as<std::string>());
        return;
    }
    // Nested lists are flattened in order, and reading appends to the calls already there.
    for (const Data& item : data.items()) read(item);
}

}  // namespace hx::ui
