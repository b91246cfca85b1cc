/*
 * Turns what an author writes once into the copies that it stands for. A list is flattened into
 * entries that carry the scope they were written in; rounds() copies an entry for its loop or
 * count, and admit() then adds the `let` and tests the `if`, in that order. familyOf() works on
 * names instead: it expands brace ranges from left to right and gives the members their own
 * variables and slots.
 */
#include "Repetition.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <deque>

#include "Expression.h"

namespace hx::bake {
namespace {

/// Spells a computed value out again, for the places that want entries as they are written.
Node toNode(const Data& value, const Node& place) {
    Node node{.file = place.file, .line = place.line};
    if (value.isList()) {
        node.kind = Node::Kind::List;
        for (const Data& item : value.items()) node.items.push_back(toNode(item, place));
    } else if (value.isMap()) {
        node.kind = Node::Kind::Map;
        for (const Data::Entry& entry : value.entries()) {
            node.items.emplace_back(toNode(entry.value, place)).key = entry.key;
        }
    } else if (!value.isNull()) {
        node.kind = Node::Kind::Scalar;
        node.text = toText(value);
        // Quoting keeps a text such as "12" from being read as a number when the node is evaluated
        // again.
        node.quoted = value.isText();
    }
    return node;
}

Written spelledOut(const Written& expression) {
    // A Written only points at its node, so these nodes have to outlive the call. Growing a deque
    // at its end leaves the elements where they are, which a vector would not.
    static std::deque<Node> kept;
    return expression.at(kept.emplace_back(toNode(expression.evaluate(), *expression.node)));
}

void collectEntries(const Written& written, std::vector<Written>& entries) {
    // Following `$name` to where it was written also brings the scope of that place, so the
    // entries see the variables of their definition.
    const Written entry = written.resolved();
    const Node& node = *entry.node;
    if (node.isList()) {
        for (const Node& item : node.items) collectEntries(entry.at(item), entries);
    } else if (node.isScalar() && node.text.starts_with("...$")) {
        // written() finds nothing for a variable that holds just a value, such as a loop's, so
        // splicing one of those with this mark fails too.
        const auto source = entry.scope.written(node.text.substr(4));
        if (!source) node.fail(fmt::format("expected a parameter or a 'let' after '...', not '{}'", node.text));
        collectEntries(*source, entries);
    } else if (node.isScalar() && (node.text.starts_with('$') || node.text.starts_with('='))) {
        collectEntries(spelledOut(entry), entries);
    } else if (!node.isNull()) {
        entries.push_back(entry);
    }
}

/// A list, a range, or a number that stands for that many rounds from 0.
Data loopValues(const Written& written) {
    Data values = written.evaluate();
    // "0..5" is not a number, so it evaluates to plain text, and compute() makes the range of it.
    if (values.isText()) values = compute(toText(values), written);
    // 3 gives 0, 1 and 2; zero or less gives no rounds.
    if (values.isNumber()) return values.as<int>() > 0 ? range(0, values.as<int>() - 1) : Data::list();
    if (!values.isList() && !values.isNull()) written.node->fail("expected a list or a range, as in 0..5");
    return values;
}

std::vector<Scope> loopScopes(const Written& loop) {
    // Starts with one scope and multiplies by each variable, the first varying slowest: {a: 2, b:
    // 3} gives six scopes, with a = 0 in the first three.
    std::vector<Scope> scopes{loop.scope};
    for (const Node& variable : loop.node->entries()) {
        std::vector<Scope> inner;
        for (const Scope& scope : scopes) {
            // Evaluated once per outer scope, so that a later variable's range may depend on an
            // earlier one.
            const Data values = loopValues({&variable, scope});
            for (const Data& value : values.items()) inner.push_back(scope.with(variable.key, value));
        }
        scopes = std::move(inner);
    }
    return scopes;
}

// The first layout found decides, even if it has no `count`.
const Node* layoutCount(const Node& entry) {
    for (std::string_view key : {"row", "column", "grid", "ring"}) {
        if (const Node* layout = entry.find(key)) return layout->find("count");
    }
    return nullptr;
}

std::vector<std::string_view> splitAtCommas(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    int depth = 0;
    for (size_t k = 0; k < text.size(); ++k) {
        // Commas inside brackets do not split: "f(1,2),3" gives "f(1,2)" and "3".
        depth += (text[k] == '(' || text[k] == '[') - (text[k] == ')' || text[k] == ']');
        if (depth != 0 || text[k] != ',') continue;
        pieces.push_back(text.substr(start, k - start));
        start = k + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

bool isRange(std::string_view braced, const Scope& scope) {
    if (braced.find("..") != braced.npos || splitAtCommas(braced).size() > 1) return true;
    // Digits alone are a family of one, so they bind `n` as well.
    if (!braced.empty() && braced.find_first_not_of("0123456789") == braced.npos) return true;
    const Data* variable = plainVariable(braced).empty() ? nullptr : scope.value(plainVariable(braced));
    return variable && variable->isList();
}

/// How many digits a piece such as "00..11" asks for.
size_t paddedWidth(std::string_view piece) {
    const size_t dots = piece.find("..");
    for (std::string_view end : {piece.substr(0, dots), piece.substr(dots == piece.npos ? 0 : dots + 2)}) {
        end.remove_prefix(std::min(end.size(), end.find_first_not_of(' ')));
        // "00..11" gives 2; "0..11" gives 1, which pads nothing; "1..11" gives 0.
        if (end.starts_with('0') && end.find_first_not_of("0123456789") == end.npos) return end.size();
    }
    return 0;
}

struct Number {
    Data value;
    std::string spelling;
    int rank = 0;
};

/// Numbers rank by their value, and words as they are written.
std::vector<Number> numbersOf(std::string_view braced, const Written& where) {
    std::vector<Number> numbers;
    for (std::string_view piece : splitAtCommas(braced)) {
        const Data value = compute(piece, where);
        for (const Data& each : value.isList() ? value.items() : std::vector{value}) {
            if (!each.isNumber() && !each.isText()) where.node->fail("expected numbers or words in a family");
            const int rank = static_cast<int>(numbers.size());
            numbers.push_back({each, fmt::format("{:0>{}}", toText(each), paddedWidth(piece)), rank});
        }
    }
    if (std::ranges::all_of(numbers, &Data::isNumber, &Number::value)) {
        for (Number& number : numbers) {
            // Counts the smaller ones, so "3,1,2" gets the ranks 2, 0, 1, and equal numbers share
            // a rank. The order of the members stays as written.
            number.rank = static_cast<int>(std::ranges::count_if(
                numbers, [&](const Number& other) { return toNumber(other.value) < toNumber(number.value); }));
        }
    }
    return numbers;
}

// The spelling goes under a name of its own, so that `n` stays a number for sums while a name can
// still show "07".
Scope withNumber(const Scope& scope, std::string_view variable, const Data& value, const Data& spelling) {
    return scope.with(std::string(variable), value).with(spellingOf(variable), spelling);
}

/// Expands the first range of `member` from `start` on, and then those after it.
void expandRanges(const Member& member, size_t start, bool inFamily, std::vector<Member>& members) {
    const std::string_view name = member.name;
    const Instance& entry = member.instance;
    const size_t open = name.find('{', start);
    if (open == name.npos) {
        members.push_back(member);
        // `i` waits until the last range is filled in, because only then is the rank final.
        if (inFamily) members.back().instance.scope = entry.scope.with("i", entry.slot.rank);
        return;
    }
    const size_t close = closingBrace(name, open, *entry.node);
    const std::string_view braced = name.substr(open + 1, close - open - 1);
    if (!isRange(braced, entry.scope)) return expandRanges(member, close, inFamily, members);

    // From the second range on, the number before it moves from `n` to `m`; a third range pushes
    // the first number out of both.
    const Scope outer = inFamily
                            ? withNumber(entry.scope, "m", *entry.scope.value("n"), *entry.scope.value(spellingOf("n")))
                            : entry.scope;
    // The first range drops the slot that the entry came with, so a family is laid out by its own
    // ranks.
    const Slot slot = inFamily ? entry.slot : Slot{};
    const std::vector<Number> numbers = numbersOf(braced, entry);
    const int count = static_cast<int>(numbers.size());
    for (const Number& number : numbers) {
        // Later ranges vary fastest: in "a{0..1}_{0..2}", the member a1_2 gets rank 1 * 3 + 2 = 5
        // of 2 * 3 = 6.
        const Instance inner{{entry.node, withNumber(outer, "n", number.value, number.spelling)},
                             {slot.rank * count + number.rank, slot.count * count}};
        const std::string innerName =
            fmt::format("{}{}{}", name.substr(0, open), number.spelling, name.substr(close + 1));
        expandRanges({innerName, inner}, open, true, members);
    }
}

}  // namespace

std::vector<Written> entriesOf(const Written& list) {
    if (list.node->isMap()) list.node->elements();
    std::vector<Written> entries;
    collectEntries(list, entries);
    return entries;
}

std::vector<Instance> rounds(const Written& entry) {
    const Node* loop = entry.node->find("for");
    const Node* count = layoutCount(*entry.node);
    if (!loop && !count) return {{entry, {}}};
    // With a `for`, the layout's `count` is not evaluated, and the slots count the loop's rounds.
    const std::vector<Scope> scopes =
        loop ? loopScopes(entry.at(*loop))
             : std::vector(std::max(0, entry.at(*count).evaluate().as<int>()), entry.scope);
    std::vector<Instance> instances;
    for (int index = 0; const Scope& scope : scopes) {
        instances.push_back({{entry.node, scope.with("index", index)}, {index, static_cast<int>(scopes.size())}});
        ++index;
    }
    return instances;
}

bool admit(Instance& instance) {
    // Comes before the condition, so that `if` can use the names from `let`, which in turn can use
    // the loop's variables.
    instance.scope = instance.scope.withAll(instance.node->find("let"));
    const Node* condition = instance.node->find("if");
    if (!condition) return true;
    // A parameter that holds entries counts by whether it has any: they may only make sense where they are used.
    const Written value = instance.at(*condition).resolved();
    if (value.node->isMap()) return true;
    return value.node->isList() ? !value.node->items.empty() : isTrue(value.evaluate());
}

std::vector<Instance> instancesOf(const Written& list) {
    std::vector<Instance> instances;
    for (const Written& entry : entriesOf(list)) {
        entry.node->entries();
        for (Instance& instance : rounds(entry)) {
            // Slots were dealt out before this test, so a copy that is dropped leaves a gap:
            // without the middle one of three, the others keep ranks 0 and 2 of 3.
            if (admit(instance)) instances.push_back(std::move(instance));
        }
    }
    return instances;
}

bool isControlKey(std::string_view key) {
    return key == "for" || key == "let" || key == "if";
}

std::vector<Member> familyOf(std::string_view name, const Instance& entry) {
    std::vector<Member> members;
    // Outside a family the entry's slot and scope pass through unchanged, and `i` is not bound.
    expandRanges({std::string(name), entry}, 0, false, members);
    return members;
}

}  // namespace hx::bake
