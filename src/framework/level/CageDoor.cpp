/*
 * Steps a cage's two moving parts: the base that a drag spins in AR mode, and the key that is
 * placed, turned by hand and then ends the level. The progress of the key is not stored
 * separately; it is read from the key element's clip, its `current` and whether that clip has
 * ended. Placing the key starts its insert clip, the end of that clip selects the turn clip, and
 * the end of the turn clip opens the door.
 */
#include "framework/level/CageDoor.h"

#include <algorithm>

#include "engine/scene/ParticleSystem.h"
#include "framework/Audio.h"
#include "framework/LevelBase.h"
#include "framework/PlayerSave.h"
#include "framework/level/DragGeometry.h"

namespace hx {
namespace {

constexpr int KEY_INSERT_CLIP = 0;
constexpr int KEY_TURN_CLIP = 1;
constexpr int KEY_NOTCHES = 6;
constexpr int BASE_NOTCHES = 20;
constexpr float BASE_DEAD_ZONE = 0.2f;

void turnKey(Element* key, const DoorKeyOptions& options) {
    // When this reports true, the key loses its focus and the call ends, so the followers and the
    // limit are not looked at.
    if (LevelBase::rotateAbove(key, {.speed = options.turnSpeed})) {
        key->focused = false;
        return;
    }
    for (Element* follower : options.keyTurningAnimationElements) follower->current = key->current;
    if (key->current < options.turnLimit) return;

    LevelBase::play(key, {.clip = KEY_TURN_CLIP});
    for (Element* follower : options.keyTurningAnimationElements) LevelBase::play(follower);
    // Without focus `isDragging` is false for the key, so the drag no longer reaches this function
    // and cannot restart the clips.
    key->usable = key->focused = false;
}

void insertKey(Element* key, Element* lockCollider) {
    lockCollider->usable = false;
    key->visible = true;
    LevelBase::play(key);
    LevelBase::removeSelectedItem();
    Audio::playSound(Audio::lib->keyInsert);
}

void openDoor(const ElementList& turned, const DoorKeyOptions& options) {
    for (Element* follower : options.keyTurningAnimationElements)
        if (contains(turned, follower)) LevelBase::setClip(follower, 1);

    const std::vector<float>& delays = options.keyTurnedAnimationDelays;
    // Missing delays count as 0: with {0.5} and three turned elements, the first waits 0.5 and the
    // other two do not wait.
    for (std::size_t i = 0; i < turned.size(); ++i)
        LevelBase::play(turned[i], {.delay = i < delays.size() ? delays[i] : 0});
    LevelBase::finishLevel(options.wholeCageZoomCam);
}

}  // namespace

void CageDoor::initCageRotation(Element* rotationBase) {
    LevelBase::setHotspots(rotationBase, 2, {.circular = true});
    LevelBase::setVibration(rotationBase, true, BASE_NOTCHES);
}

void CageDoor::processCageBaseRotationNew(Element* rotationBase, const Element* rotationBaseCollider, float speed) {
    if (PlayerSave::current->gameMode != GameMode::AR) return;
    if (drag::isDragging(rotationBaseCollider, false)) {
        // The finger holds the collider and not the base, so the base's own focus check is
        // overridden.
        LevelBase::rotateAbove(rotationBase,
                               {.speed = speed, .deadZoneMin = BASE_DEAD_ZONE, .overrideFocusedCheck = true});
    }
    if (LevelBase::currentEventType == InteractionEvent::ResetCage) rotationBase->current = 0;
}

void CageDoor::initKey(Element* keyElement) {
    LevelBase::setVisible(keyElement, false, false);
    LevelBase::setVibration(keyElement, true, KEY_NOTCHES);
}

void CageDoor::processCageDoorKeyNew(Element* element, Element* itemKey, const ElementList& keyTurnedAnimationElements,
                                     Element* lockCollider, const DoorKeyOptions& options) {
    // Read once per call: the switch to the turn clip further down counts from the next call on,
    // so seating the key and opening the door cannot fall into the same call.
    const bool inLock = element->animationClip == KEY_TURN_CLIP;
    if (!inLock || element->current < options.turnLimit) {
        if (inLock && drag::isDragging(element, false)) turnKey(element, options);
        if (LevelBase::checkItemPlaced(itemKey, lockCollider, true)) insertKey(element, lockCollider);
    }

    if (!LevelBase::hasEnded(element)) return;
    if (inLock) {
        openDoor(keyTurnedAnimationElements, options);
    } else if (element->animationClip == KEY_INSERT_CLIP) {
        LevelBase::setClip(element, KEY_TURN_CLIP);
        if (options.particles) options.particles->play();
    }
}

}  // namespace hx
