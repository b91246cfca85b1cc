#pragma once

#include <vector>

#include "Scope.h"

namespace hx::bake {

/// Which of how many siblings something is; decides its place in a layout.
struct Slot {
    int rank = 0;
    int count = 1;
};

/// One copy of an entry that a family, a `for` or a layout's `count` repeats.
struct Instance : Written {
    Slot slot;
};

/// The entries of a list, with the lists that a `$name` among them stands for spliced in.
std::vector<Written> entriesOf(const Written& list);

/// The copies that `for`, or else a layout's `count`, makes of a map.
std::vector<Instance> rounds(const Written& entry);
/// Adds the map's `let` to the scope, and tells whether its `if` holds.
bool admit(Instance& instance);
/// Every copy of every map in a list that its `for`, `let` and `if` leave.
std::vector<Instance> instancesOf(const Written& list);
bool isControlKey(std::string_view key);

/// A member of a family. Its name has the ranges filled in, but not the other braces.
struct Member {
    std::string name;
    Instance instance;
};

/// The members that a name's ranges stand for, in the order written; one for a name without ranges.
std::vector<Member> familyOf(std::string_view name, const Instance& entry);

}  // namespace hx::bake
