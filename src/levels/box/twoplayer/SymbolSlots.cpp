/*
 * Fills slots one by one from button presses and lights a lamp for each right symbol. No count is
 * stored: press() reads the state afresh from the symbols' visibility and the lamps.
 */
#include "levels/box/twoplayer/SymbolSlots.h"

#include <algorithm>

namespace hx {

SymbolSlots::SymbolSlots(Setup given) : setup(std::move(given)) {
    glow(setup.lamps);
}

SymbolSlots::Fill SymbolSlots::press(int button) {
    // The first slot's size stands for all, so every slot needs as many symbols, and `wanted` and
    // `lamps` an entry for each slot.
    if (setup.slots.empty() || button < 0 || button >= std::ssize(setup.slots.front())) return Fill::None;
    const int slot = firstEmpty();
    if (slot < 0) {
        clear();
        return Fill::Cleared;
    }
    const ElementList& symbols = setup.slots[static_cast<size_t>(slot)];
    symbols[static_cast<size_t>(button)]->visible = true;
    // A wrong symbol keeps its slot until all are cleared.
    if (setup.wanted[static_cast<size_t>(slot)] != button) return Fill::Wrong;
    setup.lamps[static_cast<size_t>(slot)]->current = 1;
    return litCount() == std::ssize(setup.lamps) ? Fill::Complete : Fill::Right;
}

int SymbolSlots::firstEmpty() const {
    for (size_t slot = 0; slot < setup.slots.size(); ++slot) {
        if (std::ranges::none_of(setup.slots[slot], [](const Element* symbol) { return symbol->visible; })) {
            return static_cast<int>(slot);
        }
    }
    return -1;
}

int SymbolSlots::litCount(float share) const {
    // A `share` of 0.75 gives isAtEnd() a margin of 0.25.
    return static_cast<int>(
        std::ranges::count_if(setup.lamps, [&](const Element* lamp) { return isAtEnd(lamp, 1 - share); }));
}

void SymbolSlots::clear() {
    for (const ElementList& symbols : setup.slots) {
        for (Element* symbol : symbols) symbol->visible = false;
    }
    for (Element* lamp : setup.lamps) lamp->current = 0;
}

}  // namespace hx
