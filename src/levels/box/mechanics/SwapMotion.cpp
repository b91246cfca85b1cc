/*
 * Slides two parts into each other's places over several Update events, swinging them out of the
 * panel on the way. The caller starts a swap with begin and then calls process until isRunning
 * turns false.
 */
#include "levels/box/mechanics/SwapMotion.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/level/DragSounds.h"

namespace hx {
namespace {

constexpr float departure = 0.1f;
constexpr float arrival = 1.1f;
constexpr Vec3 outOfPanel = axis::down;

}  // namespace

// Call it only while no swap is running: the places read here become the ends of the slide, and
// halfway places would be kept as such.
void SwapMotion::begin(Element* first, Element* second, const SwapExtras& extras) {
    swapElem1 = first;
    swapElem2 = second;
    sounding = extras.sounds ? extras.sounds.get() : first;
    swapElemDestPos1 = second->gameObject->localPosition();
    swapElemDestPos2 = first->gameObject->localPosition();
    swapElemDestRot1 = first->gameObject->localRotation();
    swapElemDestRot2 = extras.turn ? std::optional(swapElemDestRot1 * *extras.turn) : std::nullopt;
    swapTime = -extras.wait;
}

void SwapMotion::process() {
    if (!isUpdate() || !isRunning()) return;
    swapTime += setup.speed * Time::deltaTime;
    const bool arrived = swapTime > arrival;
    const float way = swapTime - departure;
    // Rises to 1 at time 0.55 and falls back to 0 at 1.1. On arrival it is set to 0, because the
    // last step overshoots and the wave would rise again.
    const Vec3 arc = outOfPanel * (arrived ? 0 : pingPong(swapTime / arrival * 2, 1));
    // The drag sound follows the slide along the panel, and not the dip.
    const Vec3 onTrack = lerp(swapElemDestPos2, swapElemDestPos1, way);
    swapElem1->gameObject->setLocalPosition(onTrack + arc * setup.firstLift);
    swapElem2->gameObject->setLocalPosition(lerp(swapElemDestPos1, swapElemDestPos2, way) + arc * setup.secondLift);
    if (swapElemDestRot2) swapElem1->gameObject->setLocalRotation(lerp(swapElemDestRot1, *swapElemDestRot2, way));
    if (setup.scrapes) DragSounds::syncToDraggedSoundElements(sounding, onTrack);
    // Clearing the parts is what makes isRunning false.
    if (arrived) swapElem1 = swapElem2 = nullptr;
}

}  // namespace hx
