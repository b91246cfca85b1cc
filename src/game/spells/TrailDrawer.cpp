/*
 * Turns the pointer's path, or the stored corners of a spell, into evenly spaced trail points and
 * reports the gesture. While drawing goes on, UpdateCustom adds points; the first call after it
 * ends recognises the trail, clears it and returns the result. autoDraw starts a demonstration
 * that takes over UpdateCustom, pointer included, until its path is done.
 */
#include "game/spells/TrailDrawer.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/level/LevelPointer.h"
#include "game/CustomSizeRenderTarget.h"
#include "game/spells/Gesture.h"
#include "game/spells/Trail.h"

namespace hx {

HX_SCRIPT(TrailDrawer);

void TrailDrawer::read(const Data& data) {
    data.read("drawDistance", drawDistance);
    data.read("stepLength", stepLength);
    // Their product is the spacing in addPoint, whose loop could not end with a spacing of 0.
    if (drawDistance <= 0 || stepLength <= 0) data.fail("drawDistance and stepLength must be above 0");
}

void TrailDrawer::onAwake() {
    trail = object().getInChildren<Trail>();
    mainCam = object().getInParents<Camera>();
}

GestureType TrailDrawer::UpdateCustom(bool isDrawing, bool fristDrawFrame) {
    if (autoDrawGesture != GestureType::None) return continueAutoDraw();
    if (isDrawing) {
        const Ray ray =
            mainCam->screenPointToRay(LevelPointer::pointerPosition * CustomSizeRenderTarget::screenPercentage);
        // A finger that was down before the drawing began starts its trail where it is now.
        addPoint(object().toLocal(ray.at(drawDistance)), fristDrawFrame || trail->isEmpty());
        return GestureType::None;
    }
    // Destroy empties the trail, so a finished gesture is reported only once.
    if (trail->isEmpty()) return GestureType::None;
    const GestureType gesture = Gesture::recognise(trail->GetPointsOnPlane());
    trail->Destroy();
    return gesture;
}

void TrailDrawer::autoDraw(GestureType targetGestureType, bool supressSpellCast) {
    // A running demonstration is not interrupted by another.
    if (autoDrawGesture != GestureType::None || Gesture::pathOf(targetGestureType).empty()) return;
    trail->Destroy();
    autoDrawGesture = targetGestureType;
    autoDrawTimer = 0;
    autoDrawStep = 0;
    autoDrawFirstFrame = true;
    autoDrawCastSpellOnEnd = !supressSpellCast;
}

GestureType TrailDrawer::continueAutoDraw() {
    const std::span<const Vec2> path = Gesture::pathOf(autoDrawGesture);
    // Four corners make three segments: steps 0 to 2 draw, and step 3 ends the path.
    if (autoDrawStep >= std::ssize(path) - 1) {
        trail->Destroy();
        const GestureType drawn = std::exchange(autoDrawGesture, GestureType::None);
        return autoDrawCastSpellOnEnd ? drawn : GestureType::None;
    }

    const float segmentTime = autoDrawTime / static_cast<float>(path.size());
    // The timer is reset once it passes segmentTime, so the fraction stays within 1.
    const Vec2 point = lerp(path[autoDrawStep], path[autoDrawStep + 1], autoDrawTimer / segmentTime);
    addPoint({point.x * autoDrawWidth, point.y * autoDrawHeight, autoDrawDepth},
             std::exchange(autoDrawFirstFrame, false));
    autoDrawTimer += Time::deltaTime;
    if (autoDrawTimer > segmentTime) {
        autoDrawTimer = 0;
        ++autoDrawStep;
    }
    return GestureType::None;
}

void TrailDrawer::addPoint(Vec3 point, bool first) {
    if (first) {
        // The first point is stored without particles, as no stroke leads to it yet.
        oldPos = point;
        trail->MoveTo(point, false);
        return;
    }
    const float spacing = stepLength * drawDistance;
    // With a spacing of 1, a point 2.5 away adds two points. The remaining 0.5 is not lost,
    // because oldPos stays at the last stored point and the next call measures from there.
    while (distance(oldPos, point) > spacing) {
        oldPos = moveTowards(oldPos, point, spacing);
        trail->MoveTo(oldPos, true);
    }
}

}  // namespace hx
