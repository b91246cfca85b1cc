/*
 * Lifts, exchanges and lowers puzzle pieces in answer to taps. A first tap raises a piece; a
 * second puts it back or trades its place with another. The second tap of an exchange leaves a
 * target and a height pending, and `glidePieces` carries them out over later calls through
 * `Swap::update`, one leg at a time. Where a piece glides to follows from its target and height,
 * so code that moves it changes those fields.
 */
#include "levels/cage/puzzles/SwapBoard.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "framework/Audio.h"
#include "framework/LevelBase.h"
#include "levels/cage/puzzles/Motion.h"

namespace hx::Puzzles {

void Swap::snapToTarget(Element* target) {
    targetElement = nextTarget = target;
    LevelBase::setPosition(element, LevelBase::getPosition(target));
}

void Swap::setOrigin(Element* newTarget) {
    snapToTarget(newTarget);
    headFor(newTarget);
}

void Swap::headFor(Element* target) {
    targetElement = target;
    if (ridesOnPlace) element->gameObject->setParent(target->gameObject);
}

void Swap::setHeight(float newHeight) {
    height = nextHeight = newHeight;
    const auto* tag = element->gameObject->get<AudioTag>();
    if (!tag) return;
    const ActivateClips& clips = newHeight != 0 ? tag->activate1 : tag->activateRev1;
    if (!clips.activateAll) return clips.play(MixerGroup::SFX);
    for (const LoadedAudioClip& clip : clips.elements) Audio::playSound(clip, {.ignorePad = true});
}

void Swap::swapTargetsWith(Swap& other) {
    // `setNextTarget` leaves `targetElement` alone, so the second call still reads the old place
    // and no temporary is needed.
    setNextTarget(other.targetElement);
    other.setNextTarget(targetElement);
}

void Swap::update(float moveSpeed) {
    // The pending target goes before the pending height, so a piece crosses while raised and sinks
    // over its new place. Raised to 0.015 over A, with B and height 0 pending, it reaches the
    // point above A, then the one above B, then B itself.
    if (isAtTarget()) {
        if (targetElement != nextTarget) {
            headFor(nextTarget);
        } else if (height != nextHeight) {
            setHeight(nextHeight);
        }
    }
    glide(element, goal(), moveSpeed);
}

bool Swap::isAtElement(const Element* testElement, float tolerance) const {
    if (tolerance == 0) return isAt(element, testElement);
    return LevelBase::closeEnough(LevelBase::getPosition(element), LevelBase::getPosition(testElement), tolerance);
}

bool Swap::isAtTarget() const {
    return isAt(element, goal());
}

Vec3 Swap::goal() const {
    return LevelBase::getPosition(targetElement) + element->gameObject->rotation() * raiseDirection * height;
}

SwapBoard::SwapBoard(std::vector<Swap> pieces, const ElementList& places, const std::vector<int>& initialPositions,
                     const SwapMotion& motion)
    : swaps(std::move(pieces)),
      places(places),
      motion{scaledForMode(motion.lowerHeight), scaledForMode(motion.heigherHeight), scaledForMode(motion.swapSpeed)} {
    for (int i = 0; i < std::ssize(swaps); ++i) {
        // The stored `motion` leaves out the raise direction; the pieces carry it for `goal`.
        swaps[i].raiseDirection = motion.raiseDirection;
        swaps[i].setOrigin(places.at(initialPositions.at(i)));
    }
}

void SwapBoard::glidePieces() {
    for (Swap& swap : swaps) swap.update(motion.swapSpeed);
}

void SwapBoard::processTaps() {
    if (LevelBase::currentEventType != InteractionEvent::Up) return;
    for (int i = 0; i < std::ssize(swaps); ++i)
        if (swaps[i].isFocused() && !swaps[i].isAnimating()) tap(i);
}

void SwapBoard::tap(int piece) {
    Swap& tapped = swaps[piece];
    if (selected < 0) {
        // A gap is refused as the first pick alone; as the second it trades places, which moves
        // the lifted piece into it.
        if (tapped.isEmpty()) return;
        selected = piece;
        return tapped.setHeight(motion.heigherHeight);
    }
    Swap& lifted = swaps[std::exchange(selected, -1)];
    if (&lifted == &tapped) return tapped.setHeight(0);
    // `setHeight` also overwrites `nextHeight`, so the zero heights have to be queued after it.
    tapped.setHeight(motion.lowerHeight);
    tapped.swapTargetsWith(lifted);
    tapped.setNextHeight(0);
    lifted.setNextHeight(0);
}

const Swap* SwapBoard::getSwapInPlace(const Element* place) const {
    const auto found = std::ranges::find_if(swaps, [&](const Swap& swap) { return swap.isAtElement(place); });
    return found == swaps.end() ? nullptr : &*found;
}

}  // namespace hx::Puzzles
