#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Scope.h"

namespace hx::bake {

/// What a word without `$` is when no variable has that name.
enum class BareWords { MayBeTexts, MustBeVariables };

/// The value of an expression (docs/scenes.md). A mistake is reported at the node of `where`.
Data compute(std::string_view expression, const Written& where, BareWords bareWords = BareWords::MayBeTexts);

bool startsWord(char letter);
bool continuesWord(char letter);

// The operations that expressions are made of. They throw ExpressionError, which `compute` gives a place.

struct ExpressionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool isTrue(const Data& value);
bool areEqual(const Data& a, const Data& b);
/// Flags count as 0 and 1.
double toNumber(const Data& value);
/// Null gives the empty text.
std::string toText(const Data& value);
/// One of + - * / % ^, entry by entry for lists.
Data arithmetic(char operation, const Data& a, const Data& b);
/// Whole numbers from one end to the other, both included.
Data range(const Data& from, const Data& to);
Data subscript(const Data& whole, const Data& key);
Data callFunction(std::string_view name, std::span<const Data> arguments);

}  // namespace hx::bake
