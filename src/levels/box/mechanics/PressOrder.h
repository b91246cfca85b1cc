#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Counts the presses that follow a fixed order.
class PressOrder {
public:
    explicit PressOrder(Table<int> given) : order(std::move(given)) {}

    PuzzleState state() const { return {count, static_cast<int>(order.size())}; }
    /// The button that comes next, or -1 after the last.
    int due() const { return state().solved ? -1 : order[count]; }

    /// A wrong button clears the count, and is never the first of a new run. A complete order stays complete.
    void judge(int button) {
        if (!state().solved) count = button == due() ? count + 1 : 0;
    }

private:
    const Table<int> order;
    int count = 0;
};

}  // namespace hx
