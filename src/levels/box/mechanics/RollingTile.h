#pragma once

#include "levels/box/mechanics/Board.h"
#include "levels/box/mechanics/SwapMotion.h"

namespace hx {

/// A tile that swipes roll over a board, and that every move down stands on its head or back on its feet. Arriving on
/// a finish cell the right way up leaves a marker, which bars that cell, and brings a new tile. Solved when every
/// marker shows.
class RollingTile : Mechanic {
public:
    struct DeadEnd {
        Table<int> shown, awaited;
    };

    struct Setup {
        Ref<Element> camera;
        /// One for every cell, standing on it. The first rolls; the others only change places with it.
        ElementList tiles;
        Board board;
        /// Stands where new tiles come from.
        Ref<Element> spawner;
        ElementList markers;
        /// For each marker its cell, and 1 if the tile must arrive there upside down.
        Table<std::array<int, 2>> finishes;
        /// Orders of markers that leave a finish cell out of reach: once all of `shown` show while any of `awaited`
        /// does not, every marker goes out with an error sound, and the tile rolls on from where it is.
        std::vector<DeadEnd> deadEnds = {};
    };

    explicit RollingTile(Setup setup);
    PuzzleState process();

private:
    void roll(Way way);
    Quat flipFor(Way way) const;
    void arrive(bool isLastMarker);
    void spawn();
    void clearDeadEnd() const;
    /// Puts the rolling tile on that cell, and answers the tile that it displaces.
    Element* takeCell(int cell);
    /// -1 for a cell without a marker.
    int finishOn(int cell) const;

    const Setup setup;
    /// The cell of each tile.
    std::vector<int> cells;
    bool upsideDown = false;
    SwapMotion motion{{.speed = 4, .firstLift = 0.08f, .scrapes = true}};
};

}  // namespace hx
