/*
 * Handles collecting gems and notes, turning the cage's base in AR, and unlocking the cage door
 * with a key. The level passes each event in, and every process method picks out the ones it
 * needs. Progress is kept in the elements and the gem picture rather than in a separate state: an
 * active picture means that a gem is in flight, and the key's clip number tells whether it has
 * been inserted. Only the velocities of the gem's flight are static.
 */
#include "framework/older/OlderCage.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "framework/Audio.h"
#include "framework/LevelBase.h"
#include "framework/NotesBook.h"
#include "framework/PlayerSave.h"
#include "framework/level/LevelHost.h"

namespace hx {
namespace {

constexpr float TAP_TRAVEL = 0.05f;
constexpr float GEM_END_ALPHA = 0.5f;
constexpr float GEM_FADE_TIME = 0.4f;
constexpr float GEM_FLIGHT_TIME = 0.15f;
constexpr float GEM_ARRIVAL_DISTANCE = 0.1f;
constexpr int BASE_NOTCHES = 20;
constexpr int KEY_INSERT_CLIP = 0;
constexpr int KEY_TURN_CLIP = 1;

bool isTap(InteractionEvent type) {
    // A release counts as a tap only if the finger ended near where it started, which tells it
    // from the end of a drag.
    return type == InteractionEvent::Up &&
           distance(LevelBase::pointerStartPositionRelative, LevelBase::pointerPositionRelative) < TAP_TRAVEL;
}

bool isDragOf(const Element* element, InteractionEvent type) {
    return element->focused && (type == InteractionEvent::Drag || type == InteractionEvent::DragEnd);
}

Vec2 screenPointOf(const Element* element) {
    return LevelHost::get().pixelsOf(LevelBase::getPosition(element));
}

void collectGem(Element* gem, int index, ui::Image& picture) {
    LevelHost::get().registerGem(index);
    gem->visible = false;
    picture.object().setActive(true);
    // The picture takes over on the screen where the gem vanished in the scene.
    picture.rect().setScreenPosition(screenPointOf(gem));
    picture.color.a = 1;
    // Velocities left from the last flight would throw the new picture off at its start.
    OlderCage::gemPosVelocity = Vec3(0);
    OlderCage::gemAlphaVelocity = 0;
}

void flyGemPicture(LevelHost& host, ui::Image& picture) {
    const Vec3 goal(host.helpButton(), 0);
    const Vec3 position =
        smoothDamp(Vec3(picture.rect().screenPosition(), 0), goal, OlderCage::gemPosVelocity, GEM_FLIGHT_TIME);
    picture.rect().setScreenPosition(position);
    picture.color.a = smoothDamp(picture.color.a, GEM_END_ALPHA, OlderCage::gemAlphaVelocity, GEM_FADE_TIME);
    // Arrival is judged by position alone. The fade has the longer smoothing time and may still be
    // short of its end value when the picture is hidden.
    if (distance(position, goal) >= GEM_ARRIVAL_DISTANCE) return;

    picture.object().setActive(false);
    // Exactly one collected gem means that this was the first, so the screen does not open by
    // itself for later ones.
    if (std::ranges::count(PlayerSave::current->gemsCollected, 1) == 1) host.openGemsScreen();
}

void turnKey(Element* key, InteractionEvent type, const OlderDoorKeyOptions& options) {
    // Infinity marks a dead zone. Dropping the focus ends the turning, because isDragOf requires
    // it on the next event.
    if (std::isinf(LevelBase::dragRotate(key, options.turnSpeed, type))) {
        key->focused = false;
        return;
    }
    // Both values are copied, so the followers stay in step with the key during the drag and after
    // it.
    for (Element* follower : options.keyTurningAnimationElements) follower->current = follower->commited = key->current;
    if (key->current < options.turnLimit) return;

    // At the default limit, 0.94 stays under the finger and 0.95 hands over to the animation,
    // which goes on from there because the current value is not reset.
    LevelBase::playAnimation(key, {.clip = KEY_TURN_CLIP, .resetCurrent = false});
    for (Element* follower : options.keyTurningAnimationElements)
        LevelBase::playAnimation(follower, {.clip = follower->animationClip, .resetCurrent = false});
    key->usable = key->focused = false;
}

void insertKey(Element* key, Element* lockCollider) {
    lockCollider->usable = false;
    key->visible = true;
    // When this clip ends, processCageDoorKey receives the Animation event and switches the key to
    // its turning clip.
    LevelBase::playAnimation(key, {.clip = KEY_INSERT_CLIP});
    LevelBase::removeSelectedItem();
    Audio::playSound(Audio::lib->keyInsert);
}

void openDoor(const ElementList& turned, const OlderDoorKeyOptions& options) {
    // The clips must be switched before the next loop, which plays whatever clip each part holds.
    // The other way round, a follower would play its old clip once more.
    for (Element* follower : options.keyTurningAnimationElements)
        if (contains(turned, follower)) LevelBase::setAnimationClip(follower, 1);
    for (Element* part : turned) LevelBase::playAnimation(part, {.clip = part->animationClip});
    LevelBase::finishLevel(options.wholeCageZoomCam);
}

}  // namespace

void OlderCage::processGems(InteractionEvent type, const ElementList& gemList) {
    LevelHost& host = LevelHost::get();
    ui::Image& picture = host.gemPicture();
    // Taps are ignored while a gem flies, since all gems share one picture and one pair of
    // velocities.
    if (picture.object().activeSelf()) {
        if (type == InteractionEvent::Update) flyGemPicture(host, picture);
    } else if (isTap(type)) {
        // The place in the list is the number the gem is registered under, so reordering the list
        // changes which gem is recorded.
        for (int i = 0; i < std::ssize(gemList); ++i)
            if (gemList[i]->focused) collectGem(gemList[i], i, picture);
    }
}

void OlderCage::processNote(InteractionEvent type, Element* noteInScene, Element* zoom) {
    if (!isTap(type) || !zoom->focused) return;
    LevelHost& host = LevelHost::get();
    // Without a notes book nothing is shown, but the note is still registered and hidden.
    if (NotesBook* notes = host.notesBook())
        notes->ShowNote(host.position(), screenPointOf(noteInScene), host.helpButton());
    host.registerNote();
    noteInScene->visible = zoom->visible = false;
    Audio::playSound(Audio::lib->notePickup);
}

void OlderCage::processNote(InteractionEvent type, Element* noteInScene) {
    processNote(type, noteInScene, noteInScene);
}

void OlderCage::cageBaseRotationInit(Element* cage, Element* rotationbase) {
    cage->rotationAxis = axis::forward;
    if (!rotationbase) return;
    LevelBase::useVibration(cage, BASE_NOTCHES);
    rotationbase->rotationAxis = axis::forward;
}

void OlderCage::processCageBaseRotation(InteractionEvent type, Element* rotationBase,
                                        const Element* rotationBaseCollider, Element* cage, float speed) {
    if (PlayerSave::current->gameMode != GameMode::AR) return;
    if (isDragOf(rotationBaseCollider, type)) {
        LevelBase::spinRotate(rotationBase, speed, type);
        // The finger is tested on the collider while the base does the turning, and the cage
        // copies its value so that both show the same angle.
        cage->current = cage->commited = rotationBase->current;
    } else if (type == InteractionEvent::ResetCage) {
        cage->current = cage->commited = rotationBase->current = rotationBase->commited = 0;
    }
}

void OlderCage::processCageDoorKey(Element* key, Element* itemKey, const ElementList& keyTurnedAnimationElements,
                                   Element* lockCollider, InteractionEvent type, const OlderDoorKeyOptions& options) {
    const bool inLock = key->animationClip == KEY_TURN_CLIP;
    // Once the key is past the limit, its closing animation owns it, and neither dragging nor
    // inserting is considered.
    if (!inLock || key->current < options.turnLimit) {
        if (inLock && isDragOf(key, type)) turnKey(key, type, options);
        if (type == InteractionEvent::Up && LevelBase::selectedItem == itemKey && lockCollider->hit)
            insertKey(key, lockCollider);
    }

    // The end of the key's clip moves the sequence on: after inserting, the key becomes turnable;
    // after turning, the door opens and the level finishes.
    if (type != InteractionEvent::Animation || LevelBase::animationEnded != key) return;
    if (inLock) {
        openDoor(keyTurnedAnimationElements, options);
    } else if (key->animationClip == KEY_INSERT_CLIP) {
        LevelBase::setAnimationClip(key, KEY_TURN_CLIP);
    }
}

}  // namespace hx
