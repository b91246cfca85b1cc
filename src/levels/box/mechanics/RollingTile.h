#pragma once

#include <optional>

#include "levels/box/mechanics/Board.h"
#include "levels/box/mechanics/SwapMotion.h"

namespace hx {

/// A tile that swipes roll over a board: a roll left or right turns it over across, a roll down head over heels, and a
/// move up slides it as it is (and so may a move left). Arriving on a finish cell the right way up leaves a marker,
/// which bars that cell, and brings a new tile. Solved when every marker shows.
class RollingTile : Mechanic {
public:
    struct DeadEnd {
        Table<int> shown, awaited;
    };

    /// A finish cell, and how the tile must lie there: 1 where it must arrive after an odd number of rolls across (left
    /// or right) or down since it came out. Written {cell, down} where rolls across do not matter, as they do not for
    /// a tile that looks the same from the left and the right, or {cell, across, down}.
    struct Finish {
        Finish(const std::array<int, 2>& given) : cell(given[0]), down(given[1]) {}
        Finish(const std::array<int, 3>& given) : cell(given[0]), across(given[1]), down(given[2]) {}

        int cell;
        std::optional<int> across;
        int down;
    };

    struct Setup {
        Ref<Element> camera;
        /// One for every cell, standing on it. The first rolls; the others only change places with it.
        ElementList tiles;
        Board board;
        /// Stands where new tiles come from.
        Ref<Element> spawner;
        ElementList markers;
        /// One for each marker.
        Table<Finish> finishes;
        /// Orders of markers that leave a finish cell out of reach: once all of `shown` show while any of `awaited`
        /// does not, every marker goes out with an error sound, and the tile rolls on from where it is.
        std::vector<DeadEnd> deadEnds = {};
        /// A move left slides the tile as a move up does, so that only rolls right count across.
        bool slidesLeft = false;
    };

    explicit RollingTile(Setup setup);
    /// Swipes do nothing while `held`: another puzzle on the box is moving tiles.
    PuzzleState process(bool held = false);
    bool isRolling() const { return motion.isRunning(); }

private:
    void roll(Way way);
    bool slides(Way way) const;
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
    /// How many rolls across and down the tile has made since it came out, each counted as 0 for even and 1 for odd.
    int across = 0, down = 0;
    SwapMotion motion{{.speed = 4, .firstLift = 0.08f, .scrapes = true}};
};

}  // namespace hx
