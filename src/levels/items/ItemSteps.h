#pragma once

#include "framework/LevelBase.h"

/// The steps with which a level hands out items and takes them back, shared by the cages and the boxes. Each is called
/// on every event; the items themselves are set up with `LevelBase::initItems`.
namespace hx {

/// Makes the part usable once the door before it is half open: no further from its end than `fromEnd`.
void revealBehind(const Element* door, Element* part, float fromEnd = 0.5f);
/// The same for something to pick up, which a tap then turns into the item. True in that event.
bool takeBehind(const Element* door, Element* pickup, Element* item, float fromEnd = 0.5f);

/// True when the item is let go over `place`. The place is then spent, and `placed`, its likeness there, appears.
bool placeItem(const Element* item, Element* place, Element* placed);

}  // namespace hx
