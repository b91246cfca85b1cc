#pragma once

#include <vector>

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// A row of slots that show, one after another, the symbol of each button pressed, each slot under a lamp that lights
/// when it shows the symbol that it wants. A press with every slot full empties them all and puts the lamps out. It
/// only fills and lights: who presses, and which device may fill, is the level's.
class SymbolSlots : Mechanic {
public:
    struct Setup {
        /// Slot by slot, the symbol of each button: entry i of a slot is the one that button i shows there.
        std::vector<ElementList> slots;
        /// The lamp of each slot.
        ElementList lamps;
        /// For each slot, the button whose symbol lights its lamp.
        std::vector<int> wanted;
    };
    enum class Fill {
        /// Not a button of the slots.
        None,
        /// Its symbol shows in the first empty slot, whose lamp stays dark.
        Wrong,
        /// Its symbol shows in the first empty slot, whose lamp lights.
        Right,
        /// It lit the last lamp that was dark.
        Complete,
        /// Every slot was full: they are empty again, and it shows nowhere.
        Cleared,
    };

    explicit SymbolSlots(Setup setup);

    /// Shows the symbol of button `button` in the first empty slot, or empties them all when none is.
    Fill press(int button);
    /// The first slot that shows no symbol, or -1.
    int firstEmpty() const;
    /// The lamps that are lit at least that share of the way.
    int litCount(float share = 1) const;
    int slotCount() const { return static_cast<int>(setup.slots.size()); }

private:
    void clear();

    const Setup setup;
};

}  // namespace hx
