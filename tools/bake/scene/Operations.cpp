/*
 * Carries out the operators, subscripts, ranges and named functions of the expression language on
 * `Data` values. Most of the work runs through a few conversions, `toNumber`, `toText`,
 * `toInteger` and `toItems`, which refuse values of the wrong kind with an ExpressionError.
 * `arithmetic` and `entryByEntry` call each other, so operators reach into nested lists, and
 * functions built on `arithmetic` take lists as well as numbers. `callFunction` finds a function
 * in a table and checks the number of arguments before the function indexes them.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "Expression.h"

namespace hx::bake {
namespace {

using Arguments = std::span<const Data>;

constexpr double degree = std::numbers::pi / 180;
constexpr int longestRange = 100'000;

// `toText` itself calls this for lists and maps, so those are named here without it; otherwise the
// two would call each other without end.
[[noreturn]] void expected(std::string_view what, const Data& value) {
    const std::string found = value.isList()   ? "a list"
                              : value.isMap()  ? "a map"
                              : value.isNull() ? "null"
                                               : fmt::format("'{}'", toText(value));
    throw ExpressionError(fmt::format("expected {}, not {}", what, found));
}

int toInteger(const Data& value) {
    const double number = toNumber(value);
    // The tolerance forgives rounding, so 0.1 * 30 counts as 3. The limit of 1e9 keeps the cast in
    // range and also lets `range` subtract two such integers without overflow.
    if (std::abs(number - std::round(number)) > 1e-6 || std::abs(number) > 1e9) expected("a whole number", value);
    return static_cast<int>(std::round(number));
}

// Turns infinities and NaN into an error at once, as from 1 / 0 or sqrt(-1), before they can
// spread into later results.
Data finite(double number) {
    if (!std::isfinite(number)) throw ExpressionError("the result is not a number");
    return number;
}

/// The entries of a list, or the characters of a text.
std::vector<Data> toItems(const Data& value) {
    if (value.isList() || value.isNull()) return value.items();
    if (!value.isText()) expected("a list", value);
    std::vector<std::string> characters;
    for (char byte : toText(value)) {
        // In UTF-8 the bytes after the first of a character have the top bits 10, so they join the
        // character before them: 'é' is two bytes but one item. The test for `empty` keeps `back`
        // valid when a text begins with such a byte.
        if ((byte & 0xc0) != 0x80 || characters.empty()) characters.emplace_back();
        characters.back() += byte;
    }
    return {characters.begin(), characters.end()};
}

/// Several numbers, or one list of them.
std::vector<double> toNumbers(Arguments arguments) {
    // The loop below sees a span, which owns nothing, so the items need a variable that outlives
    // it. A single argument must be a list: min([4, 2]) works like min(4, 2), but min(4) is an
    // error.
    const std::vector<Data> listed = arguments.size() == 1 ? toItems(arguments[0]) : std::vector<Data>();
    std::vector<double> numbers;
    for (const Data& value : arguments.size() == 1 ? listed : arguments) numbers.push_back(toNumber(value));
    if (numbers.empty()) throw ExpressionError("expected at least one number");
    return numbers;
}

// Gives the first match, counted from 0, or -1. A text is searched character by character, so 'bc'
// is not found in 'abc', though 'c' is at 2.
int indexOf(Arguments a) {
    const std::vector<Data> items = toItems(a[0]);
    const auto found = std::ranges::find_if(items, [&](const Data& item) { return areEqual(item, a[1]); });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// Adds with `arithmetic`, so lists are summed by entry: [[1, 2], [3, 4]] gives [4, 6]. An empty
// list gives 0.
Data sum(Arguments a) {
    Data total = 0;
    for (const Data& item : toItems(a[0])) total = arithmetic('+', total, item);
    return total;
}

Data reverse(Arguments a) {
    const std::vector<Data> items = toItems(a[0]);
    return Data::list({items.rbegin(), items.rend()});
}

Data concat(Arguments lists) {
    Data all = Data::list();
    for (const Data& list : lists) {
        for (const Data& item : toItems(list)) all.push(item);
    }
    return all;
}

// The end is exclusive and negative indices count from the back: slice([a, b, c, d], 1, -1) gives
// [b, c]. Indices outside the list are clamped, and an end before the start gives an empty list.
Data slice(Arguments a) {
    const std::vector<Data> items = toItems(a[0]);
    const int size = static_cast<int>(items.size());
    const auto limit = [&](int index) { return std::clamp(index < 0 ? index + size : index, 0, size); };
    const int from = limit(toInteger(a[1]));
    return Data::list({items.begin() + from, items.begin() + std::max(from, limit(toInteger(a[2])))});
}

Data roman(Arguments a) {
    // Must stay in falling order with the subtractive pairs among the rest, because each value is
    // taken as often as it fits: 1994 becomes M, CM, XC, IV. Zero and negative numbers give an
    // empty text.
    static constexpr std::pair<int, std::string_view> numerals[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    std::string text;
    int rest = toInteger(a[0]);
    for (const auto& [value, letters] : numerals) {
        for (; rest >= value; rest -= value) text += letters;
    }
    return text;
}

Data mixColors(Arguments a) {
    const auto toColor = [](const Data& value) {
        try {
            // A failed conversion throws a DataError, which is replaced by the ExpressionError
            // that the other functions here throw.
            return value.as<Color>();
        } catch (const DataError&) {
            expected("a colour", value);
        }
    };
    const Color mixed = lerp(toColor(a[0]), toColor(a[1]), static_cast<float>(toNumber(a[2])));
    // A weight outside 0 to 1 can push a channel out of range; without the clamp it would no
    // longer fit two hex digits. A channel of 0.2 gives 51, written as 33.
    const glm::ivec4 bytes = glm::round(glm::clamp(mixed, 0.0f, 1.0f) * 255.0f);
    return fmt::format("{:02x}{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b, bytes.a);
}

// The same seeds in the same order give the same number, from 0 up to but not including 1. The
// state runs on from seed to seed, so their order matters.
Data noise(Arguments seeds) {
    uint64_t state = 0;
    for (const Data& seed : seeds) {
        // Seeds are rounded to steps of 1/4096, so fractions count, but seeds that lie closer
        // together may give the same result.
        state += 0x9e3779b97f4a7c15 + std::llround(toNumber(seed) * 4096);
        state = (state ^ state >> 30) * 0xbf58476d1ce4e5b9;
        state = (state ^ state >> 27) * 0x94d049bb133111eb;
        state ^= state >> 31;
    }
    // The upper 53 bits fit a double exactly, and scaling by 2^-53 keeps the result below 1.
    return std::ldexp(static_cast<double>(state >> 11), -53);
}

// The angle starts at up and turns towards the right: polar(2, 0) is [0, 2] and polar(2, 90) is
// about [2, 0].
Data polar(Arguments a) {
    const double radius = toNumber(a[0]), angle = toNumber(a[1]) * degree;
    return Data::list({radius * std::sin(angle), radius * std::cos(angle)});
}

/// The middles of the cells of a grid around the origin, row by row from the top left.
Data cellCentres(Arguments a) {
    const int columns = toInteger(a[0]), rows = toInteger(a[1]);
    Data centres = Data::list();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // For 3 columns and 2 rows the steps start at [-1, 0.5] and end at [1, -0.5]. The
            // product below accepts one cell size for both axes or a [width, height].
            const Data steps = Data::list({column - (columns - 1) / 2.0, (rows - 1) / 2.0 - row});
            centres.push(arithmetic('*', steps, a[2]));
        }
    }
    return centres;
}

struct Function {
    static constexpr int anyCount = -1;

    // Functions with `anyCount` must cope with no arguments at all; the others may index up to
    // this count without checking.
    int argumentCount;
    std::function<Data(Arguments)> call;
};

Function ofNumber(double (*function)(double)) {
    return {1, [function](Arguments a) { return finite(function(toNumber(a[0]))); }};
}

const std::map<std::string, Function, std::less<>>& functions() {
    // `std::less<>` allows the lookup by string_view. `clamp` applies the lower bound first, so
    // the upper wins if they cross: clamp(5, 8, 3) is 3. `lerp` goes through `arithmetic` and
    // therefore mixes lists too.
    static const std::map<std::string, Function, std::less<>> all = {
        {"sin", ofNumber([](double x) { return std::sin(x * degree); })},
        {"cos", ofNumber([](double x) { return std::cos(x * degree); })},
        {"tan", ofNumber([](double x) { return std::tan(x * degree); })},
        {"asin", ofNumber([](double x) { return std::asin(x) / degree; })},
        {"acos", ofNumber([](double x) { return std::acos(x) / degree; })},
        {"sqrt", ofNumber([](double x) { return std::sqrt(x); })},
        {"abs", ofNumber([](double x) { return std::abs(x); })},
        {"sign", ofNumber([](double x) { return static_cast<double>((x > 0) - (x < 0)); })},
        {"floor", ofNumber([](double x) { return std::floor(x); })},
        {"ceil", ofNumber([](double x) { return std::ceil(x); })},
        {"round", ofNumber([](double x) { return std::round(x); })},
        {"atan2", {2, [](Arguments a) { return std::atan2(toNumber(a[0]), toNumber(a[1])) / degree; }}},
        {"hypot", {2, [](Arguments a) { return std::hypot(toNumber(a[0]), toNumber(a[1])); }}},
        {"min", {Function::anyCount, [](Arguments a) { return std::ranges::min(toNumbers(a)); }}},
        {"max", {Function::anyCount, [](Arguments a) { return std::ranges::max(toNumbers(a)); }}},
        {"clamp", {3, [](Arguments a) { return std::min(std::max(toNumber(a[0]), toNumber(a[1])), toNumber(a[2])); }}},
        {"lerp",
         {3, [](Arguments a) { return arithmetic('+', a[0], arithmetic('*', arithmetic('-', a[1], a[0]), a[2])); }}},
        {"polar", {2, polar}},
        {"cellCentres", {3, cellCentres}},
        {"len", {1, [](Arguments a) { return static_cast<int>(toItems(a[0]).size()); }}},
        {"sum", {1, sum}},
        {"reverse", {1, reverse}},
        {"concat", {Function::anyCount, concat}},
        {"slice", {3, slice}},
        {"contains", {2, [](Arguments a) { return indexOf(a) >= 0; }}},
        {"indexOf", {2, indexOf}},
        {"chars", {1, [](Arguments a) { return Data::list(toItems(toText(a[0]))); }}},
        {"pad", {2, [](Arguments a) { return fmt::format("{:0{}}", toInteger(a[0]), std::max(1, toInteger(a[1]))); }}},
        {"roman", {1, roman}},
        {"mix", {3, mixColors}},
        {"noise", {Function::anyCount, noise}},
    };
    return all;
}

/// A list that is shorter than the other counts as padded with zeros in sums, so that [x, y] can move [x, y, z].
Data entryByEntry(char operation, const Data& a, const Data& b) {
    const auto size = [](const Data& value) { return value.isList() ? value.items().size() : 0; };
    if (a.isList() && b.isList() && size(a) != size(b) && operation != '+' && operation != '-') {
        throw ExpressionError("expected lists of one length");
    }
    // A value that isn't a list is repeated for every entry: 2 * [1, 2] is [2, 4]. The zero stands
    // in past the end of the shorter list, so [1, 2] + [1, 1, 5] is [2, 3, 5].
    const auto entry = [&](const Data& value, size_t k) {
        return !value.isList() ? value : k < size(value) ? value.items()[k] : Data(0);
    };
    Data result = Data::list();
    for (size_t k = 0; k < std::max(size(a), size(b)); ++k)
        result.push(arithmetic(operation, entry(a, k), entry(b, k)));
    return result;
}

}  // namespace

// False are 0, false, null, the empty text and the empty list. A map is true even when empty, and
// so is the text '0'.
bool isTrue(const Data& value) {
    if (value.isFlag() || value.isNumber()) return toNumber(value) != 0;
    if (value.isList()) return !value.items().empty();
    return value.isMap() || !toText(value).empty();
}

// Kinds are not converted, so 1 and '1' differ. Numbers may differ by less than 1e-9, and maps are
// equal only with their entries in the same order.
bool areEqual(const Data& a, const Data& b) {
    if (a.kind() != b.kind()) return false;
    if (a.isList()) return std::ranges::equal(a.items(), b.items(), areEqual);
    if (a.isMap()) {
        return std::ranges::equal(a.entries(), b.entries(),
                                  [](auto& x, auto& y) { return x.key == y.key && areEqual(x.value, y.value); });
    }
    return a.isNumber() ? std::abs(toNumber(a) - toNumber(b)) < 1e-9 : toText(a) == toText(b);
}

double toNumber(const Data& value) {
    if (value.isFlag()) return value.as<bool>();
    if (!value.isNumber()) expected("a number", value);
    return value.as<double>();
}

std::string toText(const Data& value) {
    // Nine significant digits hide rounding errors, so 0.1 + 0.2 reads 0.3. Adding 0.0 turns a
    // negative zero into a plain one, which would otherwise print as -0.
    if (value.isNumber()) return fmt::format("{:.9g}", value.as<double>() + 0.0);
    if (value.isFlag()) return value.as<bool>() ? "true" : "false";
    if (value.isList() || value.isMap()) expected("a text", value);
    return value.isNull() ? "" : value.as<std::string>();
}

Data arithmetic(char operation, const Data& a, const Data& b) {
    // Lists come before texts, so 'a' + [1, 2] gives ['a1', 'a2'] instead of failing on the list.
    if (a.isList() || b.isList()) return entryByEntry(operation, a, b);
    if (operation == '+' && (a.isText() || b.isText())) return toText(a) + toText(b);
    const double x = toNumber(a), y = toNumber(b);
    switch (operation) {
        case '+': return finite(x + y);
        case '-': return finite(x - y);
        case '*': return finite(x * y);
        case '/': return finite(x / y);
        // The result takes the sign of the divisor: -1 % 3 is 2, which lets an index wrap around
        // below zero.
        case '%': return finite(x - std::floor(x / y) * y);
        default: return finite(std::pow(x, y));
    }
}

// Both ends are included and the range may fall: 3 to 1 gives 3, 2, 1. Equal ends give one number.
Data range(const Data& from, const Data& to) {
    const int first = toInteger(from), last = toInteger(to), step = first <= last ? 1 : -1;
    if (std::abs(last - first) > longestRange) throw ExpressionError("the range is too long");
    Data numbers = Data::list();
    for (int number = first; number != last + step; number += step) numbers.push(number);
    return numbers;
}

Data subscript(const Data& whole, const Data& key) {
    if (whole.isMap()) return Data(whole)[toText(key)];
    const std::vector<Data> items = toItems(whole);
    const int size = static_cast<int>(items.size()), index = toInteger(key);
    // Valid are -size to size - 1, where -1 is the last entry. The check must come before the
    // index is used, as the vector doesn't check it.
    if (index < -size || index >= size) throw ExpressionError(fmt::format("no entry {} in a list of {}", index, size));
    return items[index < 0 ? index + size : index];
}

Data callFunction(std::string_view name, Arguments arguments) {
    const auto found = functions().find(name);
    if (found == functions().end()) throw ExpressionError(fmt::format("unknown function '{}'", name));
    const auto& [count, call] = found->second;
    if (count != Function::anyCount && count != std::ssize(arguments)) {
        throw ExpressionError(fmt::format("'{}' takes {} argument(s)", name, count));
    }
    return call(arguments);
}

}  // namespace hx::bake
