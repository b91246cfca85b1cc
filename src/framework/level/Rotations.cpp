/*
 * Turns finger motion into changes of an element's current value, in which a full circle counts as
 * 1. The rotate method looks at the angle between view and axis, settles on circling or rolling,
 * and keeps that choice in the element until the drag is released. Rolling compares the finger
 * with its last position, held in one static field for all elements, so that field has to be
 * cleared between drags.
 */
#include "framework/level/Rotations.h"

#include <algorithm>
#include <cmath>

#include "framework/LevelBase.h"
#include "framework/level/DragGeometry.h"
#include "framework/level/DragSounds.h"

namespace hx {
namespace {

constexpr float DEGREES_PER_TURN = 360;
/// An axis within this many degrees of lying across the view is rolled rather than circled.
constexpr float EDGE_ON_WINDOW = 30;

bool isRelease() {
    return LevelBase::currentEventType == InteractionEvent::DragEnd;
}

void turnBy(Element* element, float turns) {
    LevelBase::offset(element, turns);
    DragSounds::syncToDraggedSoundElements(element, element->current, drag::VALUE_SOUND_DIFF);
    LevelBase::checkElementVibrationNew(element);
}

}  // namespace

bool Rotations::rotateAbove(Element* element, const RotateAboveOptions& options) {
    if (!drag::isDragging(element, options.overrideFocusedCheck)) return false;

    const drag::FingerTurn finger = drag::fingerTurn(element);
    const float scale = drag::arFactor();
    if (finger.isInDeadZone(options.deadZoneMin * scale, options.deadZoneMax * scale) || isRelease()) return true;
    // A quarter circle at speed 1 adds 90 / 360 = 0.25.
    turnBy(element, finger.degrees * options.speed / DEGREES_PER_TURN);
    return false;
}

bool Rotations::rotateFacing(Element* element, Vec3 rotationAxis, const RotateFacingOptions& options) {
    if (!drag::isDragging(element, options.overrideFocusedCheck)) return false;

    if (const std::optional<Vec3> finger = drag::facingPlanePoint(rotationAxis, LevelBase::getPosition(element))) {
        // On the first step the last position becomes the present one, so the motion is zero and
        // the wheel does not jump.
        if (isZero(rotateFacingPointerPosLastFrame)) rotateFacingPointerPosLastFrame = *finger;
        const Vec3 moved = *finger - rotateFacingPointerPosLastFrame;
        const Vec3 towardViewer = projectOnPlane(-drag::cameraForward(), rotationAxis);
        // With the axis along x, the camera looking along +z and the finger moving along +y, the
        // cross product is +z and the direction to the viewer is -z. The dot product is negative,
        // so the turn is positive.
        const float sign = dot(cross(rotationAxis, moved), towardViewer) < 0 ? 1 : -1;
        // Sliding along the axis does not roll the wheel. At a radius of 0.1 and a scale of 1 the
        // circumference is about 0.628, so a travel of 0.157 makes a quarter turn.
        const float travel = length(projectOnPlane(moved, rotationAxis));
        const float circumference = 2 * options.radius * pi * drag::arFactor();
        turnBy(element, sign * travel * options.speed / circumference);
        rotateFacingPointerPosLastFrame = *finger;
    }
    if (isRelease()) rotateFacingPointerPosLastFrame = Vec3(0);
    element->owner = Owner::You;
    return isRelease();
}

bool Rotations::rotate(Element* element, Vec3 rotationAxis, const RotateOptions& options) {
    const float angle = angleBetween(drag::cameraForward(), rotationAxis);
    // The mode is chosen on the first call that finds none, dragging or not, and is then held, so
    // a camera that moves during the drag cannot switch the method. Angles strictly between 60 and
    // 120 degrees give Facing; exactly 60 gives Above.
    if (element->dragRotateMode == DragRotateMode::None)
        element->dragRotateMode =
            std::abs(angle - 90) < EDGE_ON_WINDOW ? DragRotateMode::Facing : DragRotateMode::Above;

    bool result = false;
    if (element->dragRotateMode == DragRotateMode::Above) {
        // Beyond 90 degrees the axis points toward the viewer, from where the same circle of the
        // finger runs the other way round it, so the speed is negated.
        result = rotateAbove(element, {.speed = angle > 90 ? -options.speed : options.speed,
                                       .deadZoneMin = options.deadZoneMin,
                                       .deadZoneMax = options.deadZoneMax,
                                       .overrideFocusedCheck = options.overrideFocusedCheck});
    } else {
        result = rotateFacing(
            element, rotationAxis,
            {.radius = options.radius, .speed = options.speed, .overrideFocusedCheck = options.overrideFocusedCheck});
    }
    if (isRelease()) element->dragRotateMode = DragRotateMode::None;
    return result;
}

float Rotations::dragRotate(Element* element, float dragSpeed, InteractionEvent type, DeadZone deadZone) {
    const drag::FingerTurn finger = drag::fingerTurn(element);
    if (finger.isInDeadZone(deadZone.min, deadZone.max)) return infinity;

    const float degrees = finger.degrees * dragSpeed;
    if (type == InteractionEvent::DragEnd) {
        element->commited = element->current;
    } else if (type == InteractionEvent::Drag) {
        const float previous = element->current;
        // From 0.9, a turn of 72 degrees would reach 1.1 and stops at 1. The method still answers
        // 72, since the result is not clamped.
        element->current = std::clamp(previous + degrees / DEGREES_PER_TURN, 0.0f, 1.0f);
        DragSounds::syncToDraggedSoundElements(element, element->current, drag::VALUE_SOUND_DIFF);
        LevelBase::checkElementVibration(element, previous);
    }
    return degrees;
}

}  // namespace hx
