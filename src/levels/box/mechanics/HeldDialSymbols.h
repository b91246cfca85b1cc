#pragma once

#include "levels/box/mechanics/HoldButton.h"

namespace hx {

/// A dial that turns back while any of its buttons is held. Passing a pick stop with a button held shows the symbol
/// of that button there; passing the stop after it accepts the shown symbol if it is the next in order, and any other
/// symbol shown there starts the order again. Solved when every symbol has been accepted, and the dial then settles.
class HeldDialSymbols : Mechanic {
public:
    struct Setup {
        int puzzle;
        std::vector<HoldButton::Setup> buttons;
        Ref<Element> dial;
        int stops;
        /// The symbols in the order in which they are to be accepted.
        ElementList symbols;
        /// The pick stops, each followed by the stop that accepts, as the dial turns back.
        Table<int> picks;
        /// For each pick stop, the symbol that each button shows there.
        Table<Table<int>> shows;
        /// Where the dial settles once solved.
        int rest = 0;
        float turnsPerSecond = 0.2f;
    };

    explicit HeldDialSymbols(Setup setup);
    PuzzleState process();

private:
    bool isShown(int symbol) const { return setup.symbols[symbol]->visible; }
    void show(int symbol) const;
    void judge();

    const Setup setup;
    std::vector<HoldButton> buttons;
    int accepted = 0;
};

}  // namespace hx
