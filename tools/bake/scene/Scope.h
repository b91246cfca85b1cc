#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Node.h"
#include "engine/core/Data.h"

namespace hx::bake {

struct Written;

/// The variables that can be seen at some place of a file. It never changes: adding to it gives a new scope.
class Scope {
public:
    Scope with(std::string name, Data value) const;
    /// The value is worked out when it is first asked for, so it may also be a list of objects or of shapes.
    Scope with(std::string name, const Written& value) const;
    /// Adds each entry of a map, if there is one; each sees those before it.
    Scope withAll(const Node* map) const;
    /// This scope, and behind it `outer`.
    Scope over(const Scope& outer) const;

    bool has(std::string_view name) const { return find(name); }
    /// Null when there is no such variable.
    const Data* value(std::string_view name) const;
    /// How the variable was written, unless it was computed.
    std::optional<Written> written(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    struct Link;

    const Link* find(std::string_view name) const;
    Scope extended(Link link) const;

    std::shared_ptr<const Link> innermost;
};

/// A piece of a file with the variables that it sees.
struct Written {
    const Node* node = nullptr;
    Scope scope;

    /// Parses numbers and flags, computes expressions and fills in braces, all the way down.
    Data evaluate() const;
    /// Follows a plain `$name` to where its value was written.
    Written resolved() const;
    Written at(const Node& other) const { return {&other, scope}; }
};

/// Replaces each `{expression}` of a text by its value.
std::string interpolate(std::string_view text, const Written& where);
/// The `name` of a text that is exactly `$name`, else nothing.
std::string_view plainVariable(std::string_view text);
/// The index of the brace that closes the one at `open`.
size_t closingBrace(std::string_view text, size_t open, const Node& where);
/// The variable that holds a family's number as it is spelt, leading zeros included.
inline std::string spellingOf(std::string_view variable) {
    return "#" + std::string(variable);
}

}  // namespace hx::bake
