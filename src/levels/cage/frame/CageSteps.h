#pragma once

#include <array>
#include <initializer_list>
#include <vector>

#include "framework/LevelBase.h"
#include "levels/items/ItemSteps.h"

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
void playAll(const ElementList& parts, const PlayOptions& options = {});
/// Every part rests at the end of its clip.
bool allAtEnd(const ElementList& parts);

/// A lever or slider pulled along its clip, which runs on to its end by itself once it is let go beyond `limit`. True
/// in the event in which it sets off there.
bool dragToEnd(Element* part, float limit);
/// The same for a knob circled from above.
bool turnToEnd(Element* part, float limit);

/// How a part that comes out before it works takes up its work.
struct IntroOptions {
    /// The intro runs back to the start of clip 0, as a part that materialises out of its dissolve; else to its end.
    bool endsAtStart = false;
    /// The working clip goes round, as a rotator's.
    bool circular = false;
    /// The part becomes usable once it is out.
    bool usable = false;
};

/// A part that first plays its intro on clip 0 (a handle that comes out, a rotator that appears) and then works on
/// clip 1. True in the event in which the intro has arrived and stands still: the part is then at the start of clip 1.
bool startWorking(Element* part, const IntroOptions& options = {});

/// The entries of one of the scene's tables, as a set-up takes them.
template <class T, size_t N>
std::vector<T> listOf(const std::array<T, N>& values) {
    return {values.begin(), values.end()};
}

/// Lets the wand be used on the target. True once, when the spell has been drawn; the spell screen then closes.
bool castSpell(const Element* wand, Element* target, GestureType spell);

}  // namespace hx
