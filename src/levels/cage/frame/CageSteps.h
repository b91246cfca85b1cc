#pragma once

#include <initializer_list>

#include "framework/LevelBase.h"

/// The small steps that cages are made of. Those that react to the player are called on every event.
namespace hx {

/// A zoom area and its camera. Given alone, the area `xZoom` takes the camera `camX`.
struct ZoomPair {
    ZoomPair(Element* area);
    ZoomPair(const Ref<Element>& area) : ZoomPair(area.get()) {}
    ZoomPair(Element* area, Element* camera) : area(area), camera(camera) {}

    Element* area;
    Element* camera;
};

/// Where areas overlap, the first wins.
void registerZoomAreas(std::initializer_list<ZoomPair> views);
/// The camera of the first registered pair of the area.
Element* zoomCameraOf(const Element* area);
/// Gives each part the touch area of the same rank.
void setAreas(const ElementList& parts, const ElementList& areas);
void setUsable(const ElementList& parts, bool usable);
/// Without a sound.
void hideAll(const ElementList& parts);
void playAll(const ElementList& parts, const PlayOptions& options = {});

/// Makes the part usable once the door before it is half open.
void revealBehind(const Element* door, Element* part);
/// The same for something to pick up, which a tap then turns into the item. True in that event.
bool takeBehind(const Element* door, Element* pickup, Element* item);

/// True when the item is let go over `place`. The place is then spent, and `placed`, its likeness there, appears.
bool placeItem(const Element* item, Element* place, Element* placed);

/// Lets the wand be used on the target. True once, when the spell has been drawn; the spell screen then closes.
bool castSpell(const Element* wand, Element* target, GestureType spell);

}  // namespace hx
