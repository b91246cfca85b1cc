#include "levels/items/ItemSteps.h"

namespace hx {

void revealBehind(const Element* door, Element* part) {
    if (LevelBase::isAtEnd(door, 0.5f)) part->usable = true;
}

bool takeBehind(const Element* door, Element* pickup, Element* item) {
    revealBehind(door, pickup);
    return LevelBase::checkTakeItem(pickup, item);
}

bool placeItem(const Element* item, Element* place, Element* placed) {
    if (!LevelBase::checkItemPlaced(item, place)) return false;
    place->usable = false;
    LevelBase::setVisible(placed, true);
    return true;
}

}  // namespace hx
