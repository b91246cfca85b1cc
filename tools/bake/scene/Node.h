#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hx::bake {

/// A piece of a YAML file as it was written, which knows where it stands.
struct Node {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    std::string text;         ///< of a scalar
    bool quoted = false;      ///< a quoted scalar is never a number or a bool
    std::string key;          ///< under which it stands in a map
    std::vector<Node> items;  ///< of a list or a map
    std::string_view file;
    int line = 0;

    bool isNull() const { return kind == Kind::Null; }
    bool isScalar() const { return kind == Kind::Scalar; }
    bool isList() const { return kind == Kind::List; }
    bool isMap() const { return kind == Kind::Map; }

    const Node* find(std::string_view name) const;
    /// The entries of a map or a list; null counts as empty, and anything else is a mistake.
    const std::vector<Node>& entries() const;
    const std::vector<Node>& elements() const;

    std::string place() const;
    /// Throws a DataError that starts with the place.
    [[noreturn]] void fail(std::string_view message) const;
};

Node parseYaml(const std::filesystem::path& file);

/// " (did you mean 'x'?)" when one of `known` is nearly `word`, else nothing.
std::string suggestion(std::string_view word, const std::vector<std::string>& known);

}  // namespace hx::bake
