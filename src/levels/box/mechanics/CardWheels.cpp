/*
 * Rolls a set of wheels about an axle chosen for AR or for the ordinary view, and reports one step
 * when every wheel stands right in the same call. Nothing is remembered between calls, so a wheel
 * moved off its stop takes the step back.
 */
#include "levels/box/mechanics/CardWheels.h"

#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"

namespace hx {

Vec3 CardWheels::ownLeft(const Element* wheel) {
    return -wheel->gameObject->right();
}

Vec3 CardWheels::viewersLeft(const Element*) {
    // Read from the camera on each call, so the axle follows the player round the box.
    return -Game::instance->sceneCamera->object().right();
}

CardWheels::CardWheels(Setup given) : setup(std::move(given)) {
    for (Element* wheel : setup.wheels) setHotspots(wheel, setup.stops, {.circular = true, .snapSpeed = 1});
}

PuzzleState CardWheels::process() {
    if (isFinished(setup.puzzle)) lock(setup.wheels);
    bool allRight = true;
    for (size_t i = 0; i < setup.wheels.size(); ++i) {
        // Rolled before the check below can short-circuit, so a wrong wheel does not stop the
        // later ones from turning.
        roll(setup.wheels[i]);
        allRight = allRight && isRight(setup.wheels[i], setup.targets[i]);
    }
    return {allRight ? 1 : 0};
}

void CardWheels::roll(Element* wheel) const {
    if (Game::isArMode())
        rotate(wheel, setup.arAxle(wheel));
    else
        rotateFacing(wheel, setup.axle);
}

bool CardWheels::isRight(Element* wheel, int target) const {
    if (wheel->focused) return false;
    return setup.countsWhenNearest ? getHotspot(wheel) == target : closeEnough(wheel->current, wheel->hotspots[target]);
}

}  // namespace hx
