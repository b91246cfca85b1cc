#pragma once

#include <optional>

#include "levels/box/mechanics/SpringButton.h"

namespace hx {

/// Two levers aim at a tile of a square field, and a button turns over every tile but that one. Solved when each
/// shows its face of the pattern. A reset button, where there is one, turns them all back to the start.
///
/// In an earlier form of the box the button turns the aimed tile alone, to its back for good, where whatever it
/// carries comes within reach.
class FlipAllButOne : Mechanic {
public:
    /// What a press of the button turns.
    enum class Turns {
        allButAimed,
        /// The aimed tile, to its back; it stays there and takes no touch from then on.
        aimedOnce,
    };

    struct Setup {
        int puzzle;
        /// Row by row. A tile shows its front at 0 and its back at 0.5.
        ElementList tiles;
        Ref<Element> columnLever, rowLever;
        ButtonGroup flip;
        std::optional<ButtonGroup> reset;
        /// For every tile, 0 for the front and 1 for the back. Without one the tiles are never solved.
        Table<int> pattern;
        /// The face that all tiles show at the start and after a reset.
        int start = 1;
        Turns turns = Turns::allButAimed;
    };

    explicit FlipAllButOne(Setup setup);
    PuzzleState process();

private:
    Element* aimed() const;
    void flipAllButAimed() const;
    void turnUpAimed() const;
    void resetAll() const;

    const Setup setup;
    const ElementList levers;
    SpringButton flipButton;
    std::optional<SpringButton> resetButton;
};

}  // namespace hx
