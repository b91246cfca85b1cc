#pragma once

#include "levels/box/mechanics/SwapMotion.h"

namespace hx {

/// Scrambled tiles: one tap picks a tile, a tap on another exchanges the two. Solved when each is in its home slot.
class SwapTiles : Mechanic {
public:
    struct Setup {
        ElementList tiles;
        /// The slot in which each tile starts.
        Table<int> start;
        /// The slot in which each tile belongs, if not the one in which the scene has it.
        Table<int> homes{};
        /// So many of the first tiles are empty places. If there are any, a tile goes only into one of them.
        int gaps = 0;
        /// Emission factor of the picked tile.
        float glow = 3;
        SwapMotion::Setup motion{.firstLift = 0.02f, .secondLift = 0.01f};
    };

    explicit SwapTiles(Setup setup);
    PuzzleState process();
    /// In place of `process`, for a puzzle that judges the tiles in its own way. Taps count only while `live`.
    void exchange(bool live);
    int tileIn(int slot) const;

    /// The tile that waits for its partner, or null.
    Element* picked() const { return pickedIndex < 0 ? nullptr : tiles[pickedIndex].get(); }
    bool isSwapping() const { return motion.isRunning(); }

private:
    void tap(int index);
    void dropPick();
    int homeOf(int index) const { return homes.empty() ? index : homes[index]; }

    const ElementList tiles;
    const std::vector<int> homes;
    const int gaps;
    /// The slot of each tile. It changes at the second tap: the motion only shows it.
    std::vector<int> slots;
    SwapMotion motion;
    int pickedIndex = -1;
    Ref<Element> swapCamera;
};

}  // namespace hx
