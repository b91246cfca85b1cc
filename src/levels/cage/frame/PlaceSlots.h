#pragma once

#include <vector>

#include "framework/LevelBase.h"

namespace hx {

/// Slots that take items and give them back: an item let go over a free slot leaves the inventory and its piece comes
/// to sit in the slot; a tap with empty hands takes it back. Any item fits any slot; the level judges what lies where.
class PlaceSlots {
public:
    struct Setup {
        ElementList slots;         ///< Where items are let go.
        ElementList items;         ///< In the inventory.
        ElementList pieces;        ///< Each item's likeness in the scene, hidden until it is placed.
        ElementList anchors = {};  ///< Where a piece sits in each slot, and what it rides; the slot itself when none.
        /// The tap that takes a piece back lands on its slot, which stays usable; else on the piece, and the slot
        /// waits until it is free again.
        bool tapSlot = false;
        /// The item that sits in each slot at the start, or -1; such an item starts outside the inventory.
        std::vector<int> start = {};
    };

    explicit PlaceSlots(Setup setup);

    /// Places and takes back. The slot that changed in the event, or -1.
    int process();
    /// Every piece goes back into the inventory; one stays where the finger holds another item. True when all went.
    bool returnAll();

    /// The rank of the item in the slot, or -1.
    int holder(int slot) const { return held[slot]; }
    /// The slot of the item, or -1.
    int slotOf(int item) const;
    bool isFull() const;

    const Setup setup;

private:
    void place(int slot, int item, bool sound = true);
    bool takeBack(int slot, bool tapped);

    std::vector<int> held;
};

}  // namespace hx
