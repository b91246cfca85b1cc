#pragma once

#include <vector>

#include "framework/Element.h"

namespace hx::Puzzles {

/// Cards that are turned two at a time. A pair stays open, and any other two turn back.
class MemoryPuzzle {
public:
    /// Cards with the same number in `pairs` belong together.
    MemoryPuzzle(ElementList elements, std::vector<int> pairs)
        : elements(std::move(elements)), pairs(std::move(pairs)) {}

    void enable() { enabled = true; }
    void process();
    bool isSolved() const { return solved; }

    bool solved = false;
    bool enabled = false;

private:
    static constexpr int none = -1;

    void turnTappedCard();
    void compareCards();

    int firstFlipedIndex = none;
    int secondFlipedIndex = none;
    ElementList elements;
    std::vector<int> pairs;  ///< `none` for a card whose pair is open.
};

}  // namespace hx::Puzzles
