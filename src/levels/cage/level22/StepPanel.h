#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/LevelBase.h"
#include "levels/cage/level22/StepBoard.h"

namespace hx {

/// Cage 22's step board on its buttons and tiles. A length button picks one or two tiles; a side button, once down,
/// moves the marker that far its way and sends every button back up. The tiles light as the marker passes, the
/// counters show the moves left, a ring stands on the marker's tile, and a warning lights on a move off the board. A
/// failed move blocks the buttons for a second and then puts the board back at its start; the finishing move opens the
/// board's two halves.
class StepPanel {
public:
    struct Setup {
        ElementList tiles;          ///< 16, row by row, numbered as `StepBoard` numbers them.
        ElementList sideButtons;    ///< Left, down, right, up.
        ElementList lengthButtons;  ///< One tile, two tiles.
        ElementList lengthGlows;
        ElementList counters;  ///< 8, lit from the first for each move left.
        Ref<Element> warning;
        ElementList halves;
    };

    explicit StepPanel(Setup setup) : setup(std::move(setup)) {}

    /// Once an event, until `solved`.
    void process();

    const StepBoard& board() const { return board_; }
    bool blocked() const { return resetTimer > 0; }

    bool solved = false;
    const Setup setup;

private:
    void takePresses();
    /// The move of a side button that is down, if one arrived in this event.
    std::optional<StepBoard::Outcome> move();
    void showCounters() const;
    void show(StepBoard::Outcome outcome, const StepBoard& before);
    void countDown();
    /// Switches the ring on the tile under the marker, and off everywhere else.
    void showMarker(StepBoard::Tile tile);

    StepBoard board_;
    float resetTimer = 0;
    /// The ring drawn on each tile (`markerName`), found once the scene is up; the index of the one switched on.
    std::vector<Ref<SceneObject>> rings;
    int ringShown = -1;
};

}  // namespace hx
