/*
 * Turns the finger's screen position, the level camera and an element's keyframes into world
 * points, lines and angles. Nothing is stored here, so a result describes the moment of the call.
 * `facingPlanePoint` works out a normal and leaves the ray to `planePoint`, while a `Line` such as
 * the one from `clipLine` converts between offsets and fractions.
 */
#include "framework/level/DragGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/AnimationSystem.h"
#include "framework/PlayerSave.h"
#include "framework/level/LevelHost.h"
#include "framework/level/LevelPointer.h"

namespace hx::drag {
namespace {

SceneObject& cameraObject() {
    return LevelHost::get().camera().object();
}

}  // namespace

float Line::fractionOf(Vec3 offset) const {
    // On a span of (4, 0, 0) the offset (1, 3, 0) projects to 1, which divided by the length 4
    // gives 0.25. A zero span is answered first because it has no direction and no length to
    // divide by.
    return isZero(span()) ? 0 : std::clamp(dot(offset, normalized(span())) / length(span()), 0.0f, 1.0f);
}

float arFactor() {
    return PlayerSave::current->gameMode == GameMode::AR ? LevelHost::get().tableScale() : 1;
}

bool isDragging(const Element* element, bool overrideFocusedCheck) {
    const InteractionEvent event = LevelPointer::currentEventType;
    return (event == InteractionEvent::Drag || event == InteractionEvent::DragEnd) &&
           (element->focused || overrideFocusedCheck);
}

Vec3 cameraForward() {
    return cameraObject().forward();
}

float distanceFromCamera(const Element* element) {
    return distance(cameraObject().position(), element->gameObject->position());
}

Vec3 planePoint(Vec3 normal, Vec3 through) {
    const Ray ray = LevelHost::get().rayThrough(LevelPointer::pointerPosition);
    const std::optional<float> reach = ray.hitPlane(through, normal);
    return reach ? ray.at(*reach) : LevelPointer::pointerDownPositionWorldSpace;
}

std::optional<Vec3> facingPlanePoint(Vec3 direction, Vec3 through) {
    // Removing the part of the view direction that runs along `direction` leaves a normal at right
    // angles to it, so the plane contains `direction`.
    const Vec3 normal = projectOnPlane(cameraForward(), direction);
    if (isZero(direction) || isZero(normal)) return std::nullopt;
    return planePoint(normal, through);
}

Line clipLine(const Element* element) {
    const SceneObject* object = element->gameObject;
    if (element->timelineIndex < 0) return {object->position(), object->position()};

    const Timeline& timeline = LevelHost::get().keyframes()->timelines[element->timelineIndex];
    // Keyframe positions are local to the parent, so its scale, rotation and position are applied
    // in that order. An object without a parent is already in world space.
    const auto worldPointAt = [&](float time) {
        const Vec3 local = AnimationSystem::sampleFrameAtTime(time, timeline, AnimationClamp::Clamp).position;
        const SceneObject* parent = object->parent();
        return parent ? parent->position() + parent->rotation() * (local * parent->worldScale()) : local;
    };
    return {worldPointAt(timeline.clipStart(element->animationClip)),
            worldPointAt(timeline.clipEnd(element->animationClip))};
}

FingerTurn fingerTurn(const Element* element) {
    const Vec2 now = LevelPointer::pointerPosition - Vec2(LevelHost::get().pixelsOf(element->gameObject->position()));
    const Vec2 before = now - LevelPointer::changeInPixels;
    const float meanSide = std::floor((Screen::columnSize().x + Screen::columnSize().y) / 2);
    // Pixels are weighted by camera distance: 100 pixels at distance 5, with a mean side of 500,
    // measure 5 * 100 / 500 = 1.
    return {signedAngle(before, now), distanceFromCamera(element) * length(now) / meanSide};
}

float wrapUnit(float value) {
    // A tiny negative value would round up to a whole turn.
    const float wrapped = value - std::floor(value);
    // -0.25 becomes 0.75, and 1 becomes 0.
    return wrapped < 1 ? wrapped : 0;
}

}  // namespace hx::drag
