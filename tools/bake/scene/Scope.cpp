/*
 * Looks up variables and evaluates what is written in terms of them. A scope is a chain of
 * immutable links, so extending one leaves the original as it was, and many scopes can share a
 * tail. A Written pairs a node with the scope for its variables; evaluating it recurses through
 * lists and maps, while a scalar becomes a number, a truth value, a computed value or a text with
 * its braces filled in. Variables that come from a node are evaluated on first use.
 */
#include "Scope.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "Expression.h"

namespace hx::bake {

// Holds a ready value, a source still to be evaluated, or a whole inner scope; in the last case
// the name is empty.
struct Scope::Link {
    std::string name;
    Written source;
    // Mutable because links are shared as const, yet value() stores its result here.
    mutable std::optional<Data> value;
    Scope inner;  ///< of a link that stands for a whole scope
    Scope next;
};

Scope Scope::extended(Link link) const {
    link.next = *this;
    Scope scope;
    scope.innermost = std::make_shared<const Link>(std::move(link));
    return scope;
}

// A variable made this way has no source, so written() does not find it.
Scope Scope::with(std::string name, Data value) const {
    return extended({.name = std::move(name), .value = std::move(value)});
}

Scope Scope::with(std::string name, const Written& value) const {
    return extended({.name = std::move(name), .source = value});
}

Scope Scope::withAll(const Node* map) const {
    Scope scope = *this;
    if (map) {
        // Each entry gets the scope as it was before it, so in {a: 1, b: $a} `b` sees `a` but not
        // itself. That rules out cycles within the map.
        for (const Node& entry : map->entries()) scope = scope.with(entry.key, Written{&entry, scope});
    }
    return scope;
}

Scope Scope::over(const Scope& outer) const {
    // The whole of this scope becomes one link in front of `outer`, so its names win over those of
    // `outer`.
    return outer.extended({.inner = *this});
}

const Scope::Link* Scope::find(std::string_view name) const {
    for (const Link* link = innermost.get(); link; link = link->next.innermost.get()) {
        if (link->name == name) return link;
        // An inner scope is searched in full before the links behind it.
        if (const Link* found = link->inner.find(name)) return found;
    }
    return nullptr;
}

const Data* Scope::value(std::string_view name) const {
    const Link* link = find(name);
    if (!link) return nullptr;
    // Evaluated once for all scopes that share the link. The pointer returned is good as long as
    // one of them lives.
    if (!link->value) link->value = link->source.evaluate();
    return &*link->value;
}

std::optional<Written> Scope::written(std::string_view name) const {
    const Link* link = find(name);
    if (!link || !link->source.node) return std::nullopt;
    return link->source;
}

std::vector<std::string> Scope::names() const {
    std::vector<std::string> all;
    for (const Link* link = innermost.get(); link; link = link->next.innermost.get()) {
        // Names that begin with '#' stay hidden here, though find() still finds them. A name that
        // is hidden by a nearer one is listed twice.
        if (!link->name.empty() && link->name[0] != '#') all.push_back(link->name);
        std::ranges::move(link->inner.names(), std::back_inserter(all));
    }
    return all;
}

namespace {

constexpr std::string_view spliceMark = "...";

bool isComputed(std::string_view text) {
    if (text.size() > 1 && text[0] == '=') return true;
    int depth = 0;
    for (size_t k = 0; k + 1 < text.size(); ++k) {
        // A variable inside braces belongs to interpolation: "Lamp_{$n}" is text, while "$n + 1"
        // is computed.
        depth += (text[k] == '{') - (text[k] == '}');
        if (depth == 0 && text[k] == '$' && startsWord(text[k + 1])) return true;
    }
    return false;
}

std::optional<double> parseNumber(std::string_view text) {
    // std::from_chars does not accept a leading plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    // std::from_chars would also read words such as "inf" and "nan" as numbers.
    if (text.find_first_of("0123456789") == text.npos) return std::nullopt;
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "0..5" and "3px" stay text.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

Data evaluateScalar(const Written& written) {
    const std::string_view text = written.node->text;
    // Quoted text is never taken for a number or a truth value, but its variables and braces still
    // work.
    if (!written.node->quoted) {
        if (const auto number = parseNumber(text)) return *number;
        if (text == "true" || text == "false") return text == "true";
    }
    if (isComputed(text)) return compute(text.substr(text[0] == '='), written);
    return interpolate(text, written);
}

Data evaluateList(const Written& written) {
    Data list = Data::list();
    for (const Node& item : written.node->items) {
        // Without a variable after it the mark is ordinary text, as in "...and then".
        if (item.isScalar() && item.text.starts_with(spliceMark) && isComputed(item.text)) {
            const Data spliced = compute(std::string_view(item.text).substr(spliceMark.size()), written.at(item));
            if (!spliced.isList() && !spliced.isNull()) item.fail("expected a list after '...'");
            for (const Data& each : spliced.items()) list.push(each);
        } else {
            list.push(written.at(item).evaluate());
        }
    }
    return list;
}

Data evaluateMap(const Written& written) {
    Data map = Data::map();
    for (const Node& entry : written.node->items) map.set(entry.key, written.at(entry).evaluate());
    return map;
}

/// Gives what an expression made the place of that expression.
void locate(Data& value, Data::Source source) {
    // A value that already has a place keeps it, so an error in a variable's value points to its
    // definition.
    if (value.source.line != 0) return;
    if (value.isList() && std::ranges::any_of(value.items(), [](const Data& item) { return item.source.line == 0; })) {
        std::vector<Data> items = value.items();
        for (Data& item : items) locate(item, source);
        value = Data::list(std::move(items));
    }
    value.source = source;
}

/// A family's number keeps its leading zeros, unless the variable has since been given another value.
std::string spell(std::string_view expression, const Written& where) {
    const Data value = compute(expression, where, BareWords::MustBeVariables);
    // Both {n} and {$n} find the spelling; a sum such as {n + 1} has none and is written without
    // zeros.
    const Data* spelling = where.scope.value(spellingOf(expression.substr(expression.starts_with('$'))));
    // With `n` as 7 spelled "07" this gives "07"; if a `let` has since made `n` 8, the numbers
    // differ and "8" is written.
    if (spelling && value.isNumber() && parseNumber(toText(*spelling)) == value.as<double>()) return toText(*spelling);
    if (value.isList() || value.isMap()) where.node->fail(fmt::format("expected one value for '{{{}}}'", expression));
    return toText(value);
}

}  // namespace

Data Written::evaluate() const {
    Data value;
    if (node->isScalar()) value = evaluateScalar(*this);
    if (node->isList()) value = evaluateList(*this);
    if (node->isMap()) value = evaluateMap(*this);
    locate(value, {node->file, node->line});
    return value;
}

Written Written::resolved() const {
    const std::string_view name = node->isScalar() ? plainVariable(node->text) : "";
    const auto source = name.empty() ? std::nullopt : scope.written(name);
    // Follows a chain of bare `$name` scalars, each in the scope of its own source, and stops at a
    // variable without a source or at anything else.
    return source ? source->resolved() : *this;
}

std::string_view plainVariable(std::string_view text) {
    const bool plain = text.size() > 1 && text[0] == '$' && std::all_of(text.begin() + 1, text.end(), continuesWord);
    return plain ? text.substr(1) : "";
}

size_t closingBrace(std::string_view text, size_t open, const Node& where) {
    // The first closing brace counts, so an expression cannot contain one.
    const size_t close = text.find('}', open);
    if (close == text.npos) where.fail(fmt::format("expected '}}' in '{}'", text));
    return close;
}

std::string interpolate(std::string_view text, const Written& where) {
    std::string result;
    for (size_t k = 0; k < text.size(); ++k) {
        if (text.substr(k, 2) == "{{" || text.substr(k, 2) == "}}") {
            // The extra step skips the second brace of the pair: "{{a}}" gives "{a}". A single '}'
            // is kept as it is.
            result += text[k++];
        } else if (text[k] == '{') {
            const size_t close = closingBrace(text, k, *where.node);
            result += spell(text.substr(k + 1, close - k - 1), where);
            k = close;
        } else {
            result += text[k];
        }
    }
    return result;
}

}  // namespace hx::bake
