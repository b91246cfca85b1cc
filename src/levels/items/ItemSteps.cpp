/*
 * Each step asks `LevelBase` about a door or an item and then sets flags on the elements.
 */
#include "levels/items/ItemSteps.h"

namespace hx {

void revealBehind(const Element* door, Element* part, float fromEnd) {
    // Only set here: a door that closes again takes nothing back.
    if (LevelBase::isAtEnd(door, fromEnd)) part->usable = true;
}

bool takeBehind(const Element* door, Element* pickup, Element* item, float fromEnd) {
    revealBehind(door, pickup, fromEnd);
    return LevelBase::checkTakeItem(pickup, item);
}

bool placeItem(const Element* item, Element* place, Element* placed) {
    if (!LevelBase::checkItemPlaced(item, place)) return false;
    place->usable = false;
    LevelBase::setVisible(placed, true);
    return true;
}

}  // namespace hx
