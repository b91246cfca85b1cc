#pragma once

#include "levels/box/mechanics/MazeFigure.h"
#include "levels/box/mechanics/SpringButton.h"

namespace hx {

/// A tracker that swipes move over a grid of places. Each arrival steps the symbol of that place on to the next kind,
/// from none to the first and up to the last, which stays; every place must end on its own kind. The start place
/// shows the first kind from the start, and the reset button brings all back to that.
class SymbolSteps : Mechanic {
public:
    struct Setup {
        MazeFigure::Setup tracker;
        /// For each kind in the order of the steps, its symbol at every place; a place shows one or none of them.
        std::vector<ElementList> kinds;
        /// The kind that each place must show.
        Table<int> targets;
        SpringButton::Setup reset;
        /// The steps that the frame counts, where not one for each place. All places right count as all.
        int total = 0;
    };

    explicit SymbolSteps(Setup setup);
    PuzzleState process();

private:
    /// The kind that the place shows, or -1.
    int kindAt(int place) const;
    void show(int place, int kind);
    void arrive();
    void startOver();

    const std::vector<ElementList> kinds;
    const Table<int> targets;
    const int total;
    MazeFigure tracker;
    SpringButton resetButton;
};

}  // namespace hx
