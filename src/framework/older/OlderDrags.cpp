/*
 * Drags and spins elements under the finger: along a line, by a relative change, round a circle,
 * or along a polyline of points. The drag methods either write the element's own current and
 * commited values or place the mover in the world, and some finish by playing a clip to the end or
 * back to the start. A Drag event generally changes the current value and DragEnd commits it. The
 * line and polyline drags each keep a static grab offset, taken on the first step and zeroed when
 * the drag ends, so only one mover at a time can use each.
 */
#include "framework/older/OlderDrags.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "framework/LevelBase.h"
#include "framework/level/DragGeometry.h"
#include "framework/level/DragSounds.h"

namespace hx {
namespace {

bool isDragEvent(InteractionEvent type) {
    return type == InteractionEvent::Drag || type == InteractionEvent::DragEnd;
}

// Call this after the value has changed: the sounds read the new one, and the vibration check gets
// the old one to compare with.
void reportMove(Element* element, float previous) {
    DragSounds::syncToDraggedSoundElements(element, element->current, drag::VALUE_SOUND_DIFF);
    LevelBase::checkElementVibration(element, previous);
}

bool snapToEnd(InteractionEvent type, Element* target, int clip, const DragSnapOptions& options) {
    // The value must be strictly above the threshold at release. The clip then plays on from where
    // the finger left it.
    if (type != InteractionEvent::DragEnd || target->current <= options.snapToEndTreshold) return false;
    if (!options.snapToEndPredicate) return false;
    target->usable = false;
    LevelBase::playAnimation(target, {.clip = clip, .resetCurrent = false});
    return true;
}

/// `current` and `commited` may be the element's own fields.
void advance(Element* element, float turns, InteractionEvent type, float& current, float& commited) {
    // Read first, because writing to current may overwrite the element's own value. DragEnd
    // commits this value and ignores the turn passed with it.
    const float previous = element->current;
    if (type == InteractionEvent::DragEnd) {
        commited = previous;
    } else if (type == InteractionEvent::Drag) {
        current = drag::wrapUnit(previous + turns);
        reportMove(element, previous);
    }
}

/// The points of a polyline, by index.
struct Path {
    // A reference, so the list must outlive the path. Positions are looked up on each use and
    // follow points that move.
    const ElementList& points;

    int last() const { return static_cast<int>(points.size()) - 1; }
    Vec3 operator[](int index) const { return LevelBase::getPosition(points[index]); }

    /// From a point to its neighbours; at either end, straight on.
    Vec3 forward(int index) const { return index < last() ? (*this)[index + 1] - (*this)[index] : -backward(index); }
    // At the start this leans on forward, and forward leans on this at the end. With a single
    // point the two would call each other without end, so a path needs at least two.
    Vec3 backward(int index) const { return index > 0 ? (*this)[index - 1] - (*this)[index] : -forward(index); }

    // Whole segments before the index, plus the way from that point to the position. For points at
    // 0, 1 and 3 on a line, index 1 and position 1.5 give 1 + 0.5 = 1.5.
    float lengthTo(int index, Vec3 position) const {
        float total = index < last() ? distance((*this)[index], position) : 0;
        for (int i = 0; i < index; ++i) total += length(forward(i));
        return total;
    }
};

/// The segment that a mover takes once it is near a corner and `wanted` pulls it round.
int turnCorner(const Path& path, int index, Vec3 position, Vec3 wanted, float turnRadius) {
    // The index is captured by reference, so after a step forward the angles are measured from the
    // new corner.
    const auto angleTo = [&](Vec3 direction) { return angleBetween(wanted - path[index], direction); };
    const auto isNear = [&](int point) { return distance(position, path[point]) < turnRadius; };
    // Needs a point after the index, which the caller sees to. The result may be the last point,
    // which starts no segment.
    if (isNear(index + 1) && angleTo(path.forward(index)) < angleTo(path.backward(index))) ++index;
    // Can undo the step just made. On the path (0,0), (1,0), (1,1) near the corner, a pull to
    // (0.9, 0) goes to index 1 and back to 0, while a pull to (1.2, 0.6) stays on 1.
    if (index > 0 && isNear(index) && angleTo(path.backward(index)) < angleTo(path.forward(index))) --index;
    return index;
}

}  // namespace

bool OlderDrags::dragElement(Element* mover, InteractionEvent type, float maxCursorPerpendicularDistance) {
    const drag::Line line = drag::clipLine(mover);
    DragSounds::syncToDraggedSoundElements(mover, mover->current, drag::VALUE_SOUND_DIFF);
    return dragFromTo(mover, line.start, line.end, type, maxCursorPerpendicularDistance);
}

bool OlderDrags::dragFromTo(Element* mover, Vec3 start, Vec3 end, InteractionEvent type,
                            float maxCursorPerpendicularDistance) {
    const drag::Line line{start, end};
    if (type != InteractionEvent::DragEnd) {
        const Vec3 position = LevelBase::getPosition(mover);
        const std::optional<Vec3> finger = drag::facingPlanePoint(line.span(), position);
        // When the finger has no point on the plane, the mover waits and the drag goes on.
        if (!finger) return true;
        if (isZero(pointerDragStartOffsetFromMover)) pointerDragStartOffsetFromMover = *finger - position;

        // Straying from the track ends the drag just as lifting the finger does. The finger itself
        // is measured here, without the grab offset.
        if (length(projectOnPlane(*finger - start, line.span())) < maxCursorPerpendicularDistance) {
            const float previous = mover->current;
            mover->current = line.fractionOf(*finger - start - pointerDragStartOffsetFromMover);
            LevelBase::setPosition(mover, line.at(mover->current));
            LevelBase::checkElementVibration(mover, previous);
            return true;
        }
    }
    // Dropping the focus and the offset together makes the next press start a fresh drag.
    mover->focused = false;
    mover->commited = mover->current;
    pointerDragStartOffsetFromMover = Vec3(0);
    return false;
}

bool OlderDrags::dragFromTo(Element* mover, const Element* start, const Element* end, InteractionEvent type,
                            float maxCursorPerpendicularDistance) {
    return dragFromTo(mover, LevelBase::getPosition(start), LevelBase::getPosition(end), type,
                      maxCursorPerpendicularDistance);
}

void OlderDrags::dragRelative(Element* element, float change, InteractionEvent type, DragRange range) {
    const float previous = element->current;
    if (type == InteractionEvent::DragEnd) {
        element->commited = previous;
    } else if (type == InteractionEvent::Drag) {
        // A change of 0.1 at a distance of 2 adds 0.2, so 0.9 stops at 1 if that is the top of the
        // range. The range's minimum must not exceed its maximum.
        element->current = std::clamp(previous + change * drag::distanceFromCamera(element), range.min, range.max);
        reportMove(element, previous);
    }
}

bool OlderDrags::dragSnapToEnd(InteractionEvent type, Element* target, float change, const DragSnapOptions& options) {
    // With focusPredicate false, a target without focus may be dragged too. In dragSnapToStartEnd
    // the same option has to be true for any drag to happen.
    if (!isDragEvent(type) || (!target->focused && options.focusPredicate)) return false;
    dragRelative(target, change, type, options.range);
    return snapToEnd(type, target, target->animationClip, options);
}

bool OlderDrags::dragRotateSnapToEnd(InteractionEvent type, Element* target, float dragSpeed,
                                     const DragSnapOptions& options) {
    if (!isDragEvent(type) || (!target->focused && options.focusPredicate)) return false;
    LevelBase::dragRotate(target, dragSpeed, type);
    return snapToEnd(type, target, target->animationClip, options);
}

bool OlderDrags::dragSnapToStartEnd(InteractionEvent type, Element* target, float change,
                                    const DragSnapOptions& options) {
    // Must come before the test for drag events, which turns Animation events away. The target
    // becomes usable again only when its clip has ended exactly at the start.
    if (type == InteractionEvent::Animation && LevelBase::animationEnded == target && target->current == 0)
        target->usable = true;
    if (!isDragEvent(type) || !target->focused || !options.focusPredicate) return false;

    // A target caught on its way back is stopped first, or the animation and the finger would both
    // drive its value.
    if (target->usable && target->animationState == AnimationState::Playing) LevelBase::stopAnimation(target);
    dragRelative(target, change, type, options.range);
    if (snapToEnd(type, target, 0, options)) return true;
    if (type == InteractionEvent::DragEnd) {
        // Released short of the end, the target plays its own clip from the present value at the
        // return speed.
        LevelBase::playAnimation(target, {.clip = target->animationClip,
                                          .speed = options.returnSpeed,
                                          .resetCurrent = false,
                                          .ignoreWithSameParams = false});
    }
    return false;
}

float OlderDrags::spinRotate(Element* element, float dragSpeed, InteractionEvent type, const SpinOptions& options) {
    // Passing the element's own fields makes the result land in the element itself.
    return spinRotateAdvance(element, dragSpeed, type, element->current, element->commited, options);
}

float OlderDrags::spinRotateAdvance(Element* element, float dragSpeed, InteractionEvent type, float& current,
                                    float& commited, const SpinOptions& options) {
    // Copied before the dead zone test, so the caller's values are up to date even when nothing
    // turns.
    current = element->current;
    commited = element->commited;
    const drag::FingerTurn finger = drag::fingerTurn(element);
    if (finger.isInDeadZone(options.deadZoneMin, options.deadZoneMax)) return infinity;

    // The limit caps a single step, not the whole turn: 90 degrees at speed 1 is 0.25, and a limit
    // of 0.1 cuts it to 0.1. It must not be negative.
    const float turns = std::clamp(finger.degrees * dragSpeed / 360, -options.limit, options.limit);
    advance(element, turns, type, current, commited);
    return turns;
}

void OlderDrags::spinRelative(Element* element, float change, InteractionEvent type) {
    spinAdvance(element, change, type, element->current, element->commited);
}

void OlderDrags::spinAdvance(Element* element, float change, InteractionEvent type, float& current, float& commited) {
    current = element->current;
    commited = element->commited;
    // Unlike spinRotateAdvance, this has neither a dead zone nor a cap on the step.
    advance(element, change * drag::distanceFromCamera(element), type, current, commited);
}

bool OlderDrags::dragAlongPoints(Element* mover, const ElementList& points, int& currentIndex, InteractionEvent type,
                                 const DragAlongPointsOptions& options) {
    const Path path{points};
    if (path.last() < 1) return false;
    const auto notchAt = [&](Vec3 position) {
        // The length is in world units and is cut to a whole number: with 11 hotspots, 0.57 along
        // the path gives 5.7 and so notch 5. It reads the index at the time of the call, including
        // a change made by turnCorner.
        return static_cast<int>(path.lengthTo(currentIndex, position) * static_cast<float>(options.numHotspots - 1));
    };
    Vec3 position = LevelBase::getPosition(mover);
    // Taken before the mover moves, to be compared with the notch it lands in.
    const int notchBefore = notchAt(position);
    const Vec3 pressPoint = LevelBase::pointerDownPositionWorldSpace;
    if (isZero(pointerInitialOffset)) pointerInitialOffset = pressPoint - position;
    // The last point starts no segment, so the one leading up to it is used; the next lines read
    // the point after the index.
    if (currentIndex == path.last()) --currentIndex;

    const drag::Line segment{path[currentIndex], path[currentIndex + 1]};
    const Vec3 wanted = drag::planePoint(mover->gameObject->forward(), pressPoint) - pointerInitialOffset;
    const float astray = length(projectOnPlane(wanted - segment.start, segment.span()));
    if (type != InteractionEvent::DragEnd && astray < options.maxCursorPerpendicularDistance) {
        position = segment.at(segment.fractionOf(wanted - segment.start));
        LevelBase::setPosition(mover, position);
        // Only the index changes here. The mover is placed on the new segment by the next call.
        currentIndex = turnCorner(path, currentIndex, position, wanted, options.turnRadius);
        if (mover->vibrate && notchAt(position) != notchBefore) LevelBase::vibrate();
        return true;
    }

    mover->focused = false;
    pointerInitialOffset = Vec3(0);
    // Snapping picks the nearer end by index and leaves the mover where it is. A tie keeps the
    // start, and the index may now be the last point, which the next call steps back from.
    if (options.snapping && distance(position, segment.end) < distance(position, segment.start)) ++currentIndex;
    return false;
}

}  // namespace hx
