#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Counts the presses that follow a fixed order.
class PressOrder {
public:
    /// What a press out of turn does to the count.
    enum class Miss {
        /// Clears it.
        restarts,
        /// Leaves it, and the button that is due stays due.
        isIgnored,
    };

    explicit PressOrder(Table<int> given, Miss miss = Miss::restarts) : order(std::move(given)), miss(miss) {}

    PuzzleState state() const { return {count, static_cast<int>(order.size())}; }
    /// The button that comes next, or -1 after the last.
    int due() const { return state().solved ? -1 : order[count]; }

    /// A wrong button clears the count, unless misses are ignored, and is never the first of a new run. A complete
    /// order stays complete. Answers whether the button was due.
    bool judge(int button) {
        if (state().solved) return false;
        const bool right = button == due();
        if (right) {
            ++count;
        } else if (miss == Miss::restarts) {
            count = 0;
        }
        return right;
    }

private:
    const Table<int> order;
    const Miss miss;
    int count = 0;
};

}  // namespace hx
