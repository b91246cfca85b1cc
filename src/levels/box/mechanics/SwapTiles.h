#pragma once

#include <array>
#include <optional>

#include "levels/box/mechanics/SwapMotion.h"

namespace hx {

/// Scrambled tiles: one tap picks a tile, a tap on another exchanges the two. Solved when each is in its home slot, or,
/// with column lamps, when the lamps read their targets.
class SwapTiles : Mechanic {
public:
    /// One lamp for each column of slots (slot s lies in column s mod the number of lamps), lit by the marked tiles
    /// that stand in its column.
    struct ColumnLamps {
        enum class Rule {
            /// At least one marked tile stands in the column.
            any,
            /// Exactly one does.
            one,
        };
        ElementList lamps;
        /// 1 for each tile that carries a mark.
        Table<int> marked;
        /// 1 for each lamp that must be lit.
        Table<int> targets;
        Rule rule = Rule::any;
    };

    struct Setup {
        ElementList tiles;
        /// The slot in which each tile starts.
        Table<int> start;
        /// The slot in which each tile belongs, if not the one in which the scene has it.
        Table<int> homes{};
        /// Pairs of tiles that look alike: the two may also stand in each other's homes.
        Table<std::array<int, 2>> twins{};
        /// So many of the first tiles are empty places. If there are any, a tile goes only into one of them.
        int gaps = 0;
        /// What carries each tile, where a tile rides on a part of its own: the carriers change places, and the tiles
        /// turn or lift on them as their own clips say.
        ElementList carriers{};
        /// Parts that light up when a tile is picked, in place of the tile: entry i of each list for tile i.
        std::vector<ElementList> marks{};
        /// Emission factor of the picked tile, or of its marks.
        float glow = 3;
        SwapMotion::Setup motion{.firstLift = 0.02f, .secondLift = 0.01f};
        /// Judges the tiles by lamps in place of homes.
        std::optional<ColumnLamps> columns{};
    };

    explicit SwapTiles(Setup setup);
    /// Taps do nothing while `held`: another puzzle on the box is moving tiles.
    PuzzleState process(bool held = false);
    /// In place of `process`, for a puzzle that judges the tiles in its own way. Taps count only while `live`.
    void exchange(bool live);
    int tileIn(int slot) const;

    /// The tile that waits for its partner, or null.
    Element* picked() const { return pickedIndex < 0 ? nullptr : tiles[pickedIndex].get(); }
    bool isSwapping() const { return motion.isRunning(); }

private:
    void tap(int index);
    void dropPick();
    /// The part that moves when the tile changes places.
    Element* carrierOf(int index) const { return carriers.empty() ? tiles[index].get() : carriers[index].get(); }
    void light(int index, bool on) const;
    int homeOf(int index) const { return homes.empty() ? index : homes[index]; }
    /// The tiles that stand in a home, the twins counted by the better of their two ways.
    int tilesHome() const;
    bool columnLit(int column) const;
    void lightColumns();

    const ElementList tiles;
    const ElementList carriers;
    const std::vector<ElementList> marks;
    const std::vector<int> homes;
    const std::vector<std::array<int, 2>> twins;
    const int gaps;
    const std::optional<ColumnLamps> columns;
    /// The slot of each tile. It changes at the second tap: the motion only shows it.
    std::vector<int> slots;
    SwapMotion motion;
    int pickedIndex = -1;
    Ref<Element> swapCamera;
};

}  // namespace hx
