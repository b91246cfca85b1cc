/*
 * Parses an expression once into nested closures and runs them against the scope of each place
 * that uses it. The parser methods call each other from loose to tight precedence, all consuming
 * the same `rest`, and each returns a formula that holds its operands. Names are looked up only
 * when the formula runs, while the parse settles whether a bare word may be a text. Parse and
 * evaluation errors both reach `compute`, which reports them at the node that holds the
 * expression.
 */
#include "Expression.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <functional>
#include <map>
#include <memory>
#include <numbers>

namespace hx::bake {
namespace {

struct Context {
    const Scope& scope;
    BareWords bareWords;
};

/// An expression that has been parsed.
using Formula = std::function<Data(const Context&)>;

Formula constant(Data value) {
    return [value](const Context&) { return value; };
}

/// Whether a bare word may stand for a text where it is written. Its place is settled by the nearest operation around
/// it that cares: a comparison of equality expects texts, arithmetic and the arguments of functions do not.
enum class WordPlace { Open, Text, NoText };
using Place = std::shared_ptr<WordPlace>;

// `place` is shared with the parser's `words`, because it is settled only after this closure has
// been made. A `$name` comes with a null place, so it can be neither `pi` nor a text and must be
// in the scope.
Formula variable(std::string name, Place place) {
    return [=](const Context& context) -> Data {
        // The scope goes first, so a parameter called `pi` hides the constant.
        if (const Data* value = context.scope.value(name)) return *value;
        if (place && name == "pi") return std::numbers::pi;
        if (place && *place == WordPlace::Text && context.bareWords == BareWords::MayBeTexts) return name;
        const std::string_view hint = place && *place == WordPlace::NoText ? ", and no text is expected here" : "";
        throw ExpressionError(
            fmt::format("unknown variable '{}'{}{}", name, suggestion(name, context.scope.names()), hint));
    };
}

std::vector<Data> evaluateAll(const std::vector<Formula>& formulas, const Context& context) {
    std::vector<Data> values;
    for (const Formula& formula : formulas) values.push_back(formula(context));
    return values;
}

bool compare(std::string_view relation, const Data& a, const Data& b) {
    if (relation == "==") return areEqual(a, b);
    if (relation == "!=") return !areEqual(a, b);
    const double difference = toNumber(a) - toNumber(b);
    if (difference == 0) return relation.ends_with('=');
    // For 2 <= 3 the difference is -1, and both sides are true; for 2 > 3 the right side is false,
    // and so is the result.
    return (difference < 0) == relation.starts_with('<');
}

/// Recursive descent, one function for each level of precedence from the loosest on.
class Parser {
public:
    explicit Parser(std::string_view text) : rest(text) {}

    Formula whole() {
        Formula formula = choice();
        if (!peek().empty()) throw ExpressionError(fmt::format("unexpected '{}'", rest));
        // Words that no operation has claimed may be texts, such as both results in `$big ? red :
        // blue`.
        settle(0, WordPlace::Text);
        return formula;
    }

private:
    Formula choice() {
        const size_t first = words.size();
        Formula condition = either();
        if (!accept("?")) return condition;
        settle(first, WordPlace::NoText);
        Formula yes = choice();
        expect(":");
        // An initialiser in a capture runs when the closure is made, so `choice()` consumes its
        // text now and not at evaluation. The other operators do the same with `right`. Only the
        // chosen branch is evaluated.
        return [=, no = choice()](const Context& c) { return isTrue(condition(c)) ? yes(c) : no(c); };
    }

    Formula either() {
        Formula left = both();
        if (!accept("||")) return left;
        // Gives the left value itself when it is true, not a boolean, so `$size || 3` works as a
        // default. The right side is then not evaluated.
        return [=, right = either()](const Context& c) {
            const Data first = left(c);
            return isTrue(first) ? first : right(c);
        };
    }

    Formula both() {
        Formula left = comparison();
        if (!accept("&&")) return left;
        return [=, right = both()](const Context& c) { return isTrue(left(c)) ? right(c) : Data(false); };
    }

    Formula comparison() {
        const size_t first = words.size();
        Formula left = span();
        // The relations of two characters must be tried first, or `<` would match the start of
        // `<=`. Only one is taken: in `a < b < c` the second is left over, and `whole` rejects it.
        for (std::string_view relation : {"==", "!=", "<=", ">=", "<", ">"}) {
            if (!accept(relation)) continue;
            Formula right = span();
            settle(first, relation.size() == 2 && relation[1] == '=' && relation[0] != '<' && relation[0] != '>'
                              ? WordPlace::Text
                              : WordPlace::NoText);
            return [=](const Context& c) { return Data(compare(relation, left(c), right(c))); };
        }
        return left;
    }

    Formula span() {
        const size_t first = words.size();
        Formula from = sum();
        if (!accept("..")) return from;
        Formula to = sum();
        settle(first, WordPlace::NoText);
        return [=](const Context& c) { return range(from(c), to(c)); };
    }

    Formula sum() { return chain("+-", &Parser::product); }
    Formula product() { return chain("*/%", &Parser::negation); }

    // Folds to the left, each round wrapping the formula so far: 8 - 3 - 2 becomes (8 - 3) - 2 =
    // 3.
    Formula chain(std::string_view operations, Formula (Parser::*operand)()) {
        const size_t first = words.size();
        Formula left = (this->*operand)();
        while (!peek().empty() && operations.find(rest[0]) != operations.npos) {
            const char operation = take(1)[0];
            left = [=, right = (this->*operand)()](const Context& c) {
                return arithmetic(operation, left(c), right(c));
            };
            settle(first, WordPlace::NoText);
        }
        return left;
    }

    Formula negation() {
        const size_t first = words.size();
        if (accept("-")) {
            // The operand includes a power, so -2^2 is -(2^2) = -4.
            Formula value = negation();
            settle(first, WordPlace::NoText);
            return [value](const Context& c) { return arithmetic('-', 0, value(c)); };
        }
        if (accept("!")) return [value = negation()](const Context& c) { return Data(!isTrue(value(c))); };
        accept("+");
        Formula base = access();
        if (!accept("^")) return base;
        // Going back to `negation` allows 2^-1 and groups to the right: 2^3^2 is 2^9 = 512.
        Formula exponent = negation();
        settle(first, WordPlace::NoText);
        return [=](const Context& c) { return arithmetic('^', base(c), exponent(c)); };
    }

    Formula access() {
        Formula whole = atom();
        while (true) {
            Formula key;
            if (accept("[")) {
                const size_t first = words.size();
                key = choice();
                expect("]");
                settle(first, WordPlace::NoText);
            } else if (!peek().starts_with("..") && accept(".")) {
                key = constant(word());
            } else {
                return whole;
            }
            whole = [whole, key](const Context& c) { return subscript(whole(c), key(c)); };
        }
    }

    Formula atom() {
        if (accept("$")) return variable(word(), nullptr);
        if (accept("[")) return list();
        if (accept("(")) {
            Formula inner = choice();
            expect(")");
            return inner;
        }
        if (peek().empty()) throw ExpressionError("expected a value at the end");
        if (rest[0] == '\'' || rest[0] == '"') return quotation();
        return startsWord(rest[0]) ? named() : number();
    }

    Formula named() {
        const std::string name = word();
        if (name == "true" || name == "false") return constant(name == "true");
        if (name == "null") return constant({});
        // Without a parenthesis the word is a variable or a text. Its place starts open and joins
        // `words`, where the operations around it can settle it.
        if (!accept("(")) return variable(name, words.emplace_back(std::make_shared<WordPlace>(WordPlace::Open)));
        const size_t first = words.size();
        std::vector<Formula> arguments;
        if (!peek().starts_with(')')) arguments.push_back(choice());
        finishSequence(arguments, ")");
        settle(first, WordPlace::NoText);
        return [=](const Context& c) { return callFunction(name, evaluateAll(arguments, c)); };
    }

    Formula list() {
        if (accept("]")) return constant(Data::list());
        std::vector<Formula> items{choice()};
        // `accept` compares characters and knows no word ends, so the space in the token keeps a
        // longer word that starts with "for" from matching.
        if (accept("for ")) return comprehension(items[0]);
        finishSequence(items, "]");
        return [items](const Context& c) { return Data::list(evaluateAll(items, c)); };
    }

    // The item has been parsed before its loop variable is known, which works because names are
    // looked up only at evaluation. In `[$a + $b for a in [1, 2] for b in [10, 20]]` the first
    // loop is the outer one, and the result is 11, 21, 12, 22.
    Formula comprehension(const Formula& item) {
        accept("$");
        const std::string name = word();
        expect("in ");
        const Formula source = either();
        const Formula filter = accept("if ") ? choice() : constant(true);
        const Formula nested = accept("for ") ? comprehension(item) : nullptr;
        // Only the innermost loop consumes the bracket that closes them all.
        if (!nested) expect("]");
        return [=](const Context& outer) {
            const Data values = source(outer);
            if (!values.isList()) throw ExpressionError("expected a list after 'in'");
            Data result = Data::list();
            for (const Data& value : values.items()) {
                const Scope scope = outer.scope.with(name, value);
                const Context inner{scope, outer.bareWords};
                if (!isTrue(filter(inner))) continue;
                // A nested loop runs in the inner scope, so its source and filter can use the
                // variables of the loops around it. It returns a list, which is flattened into
                // this one.
                const Data made = nested ? nested(inner) : Data::list({item(inner)});
                for (const Data& each : made.items()) result.push(each);
            }
            return result;
        };
    }

    /// Gives the bare words from `first` on that are still open this place.
    void settle(size_t first, WordPlace place) {
        // `words` is in the order of the text, so those from `first` on belong to the operation
        // just parsed. A settled word keeps its place: in `$kind == red ? 1 : 2` the comparison
        // has made `red` a text before the condition is settled.
        for (size_t k = first; k < words.size(); ++k) {
            if (*words[k] == WordPlace::Open) *words[k] = place;
        }
    }

    void finishSequence(std::vector<Formula>& items, std::string_view close) {
        while (accept(",")) items.push_back(choice());
        // A comma must be followed by another item, so `[1, 2,]` fails in `choice`.
        expect(close);
    }

    Formula quotation() {
        // There are no escapes: the text runs to the next quote of the same kind, and may contain
        // the other kind.
        const size_t end = rest.find(rest[0], 1);
        if (end == rest.npos) throw ExpressionError("expected a closing quote");
        return constant(std::string(take(end + 1).substr(1, end - 1)));
    }

    Formula number() {
        // Cut off before a range, as `from_chars` would read "1." from `1..3` and leave only one
        // dot for `span`.
        const std::string_view digits = rest.substr(0, rest.find(".."));
        double value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error != std::errc()) throw ExpressionError(fmt::format("expected a value, not '{}'", rest));
        take(end - digits.data());
        return constant(value);
    }

    std::string word() {
        if (peek().empty() || !startsWord(rest[0])) throw ExpressionError("expected a name");
        return std::string(take(std::find_if_not(rest.begin(), rest.end(), continuesWord) - rest.begin()));
    }

    // Drops leading blanks for good and returns everything that is left. Code that looks at
    // `rest[0]` relies on a call to this before it and on the result not being empty.
    std::string_view peek() {
        while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest[0]))) rest.remove_prefix(1);
        return rest;
    }

    std::string_view take(size_t count) {
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    bool accept(std::string_view token) {
        if (!peek().starts_with(token)) return false;
        take(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!accept(token)) throw ExpressionError(fmt::format("expected '{}'", token));
    }

    std::string_view rest;
    /// Every bare word so far, in order.
    std::vector<Place> words;
};

}  // namespace

bool startsWord(char letter) {
    // The cast matters because `isalpha` is undefined for negative values, which a plain `char`
    // may hold.
    return std::isalpha(static_cast<unsigned char>(letter)) || letter == '_';
}

bool continuesWord(char letter) {
    return startsWord(letter) || std::isdigit(static_cast<unsigned char>(letter));
}

// Formulas are kept by their text for the whole run. They own copies of their names and constants,
// so `expression` may go away after the call. Scope and `bareWords` are passed in at evaluation,
// which lets one formula serve different places.
Data compute(std::string_view expression, const Written& where, BareWords bareWords) {
    static std::map<std::string, Formula, std::less<>> parsed;
    try {
        auto formula = parsed.find(expression);
        // An expression that does not parse throws before it is stored, so it is parsed again and
        // reported at each place that uses it.
        if (formula == parsed.end()) formula = parsed.emplace(expression, Parser(expression).whole()).first;
        return formula->second({where.scope, bareWords});
    } catch (const ExpressionError& error) {
        where.node->fail(fmt::format("{} in '{}'", error.what(), expression));
    }
}

}  // namespace hx::bake
