// The four riser tubes and the puzzles at their feet.
#include "engine/scene/SceneObject.h"
#include "levels/cage/level2/Level2.h"

namespace hx {

bool RiserTube::processButton() const {
    if (!button->usable && !button->animating && LevelBase::isAtStart(button) &&
        LevelBase::isAtEnd(shells.front(), 0.5f))
        button->usable = true;
    // Once pressed it is spent: up on the tube it could be reached round the cage.
    if (LevelBase::pressed(button)) {
        LevelBase::play(button);
        button->usable = false;
    }
    if (!LevelBase::hasEnded(button)) return false;
    LevelBase::play(tube);
    return true;
}

// Each pair of rings meets at the seam between two cubes, or between a cube and the cage.
CarriedNetwork::Setup Level2::tube2Tracks() {
    std::vector<CarriedNetwork::Ring> rings;
    for (size_t k = 0; k < ringCube.size(); ++k) {
        rings.push_back(
            {.carrier = ringCube[k] < 0 ? nullptr : sliderCube_List[ringCube[k]].get(), .ports = tube2Ports.at(k)});
    }
    return {.chains = tube2Chains,
            .rings = rings,
            .joints = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}, {12, 13}, {14, 15}, {16, 17}}};
}

std::vector<int> Level2::stopsOfRings(std::span<const int> cubeStops) {
    std::vector<int> stops;
    for (const int cube : ringCube) stops.push_back(cube < 0 ? 0 : cubeStops[cube]);
    return stops;
}

void Level2::setUpTubes() {
    // As if it had been let go there: it rides on its cube from the start.
    Element* start = getClosestElement(slider, empPathSlider_List);
    slider->gameObject->setParent(start->gameObject, Keep::WorldPose);
    tube2PointsMap = tube2.network();
}

// The levers ride on the rotator, which turns them to the front one by one.
bool Level2::processTube1() {
    rotate(rotator1, rotator1->gameObject->forward(), {.radius = 0.1f});
    return footLevers.process();
}

// A cube that is let go joins its tracks anew; the slider rides on the cube that it rests on.
bool Level2::processTube2() {
    bool letGo = false;
    for (Element* cube : sliderCube_List) letGo |= rotateFacing(cube, -cube->gameObject->forward(), {.radius = 0.1f});
    if (letGo) tube2PointsMap = tube2.network();
    // It faces the way of the face that it is on, so that the finger drags it over that face.
    slider->gameObject->setRotation(getClosestElement(slider, empPathSlider_List)->gameObject->rotation());
    tube2Slider.process(tube2PointsMap);
    // Only once it is let go: the camera then flies to the tube, and a finger still down would tap what it finds there.
    return !slider->focused && getClosestElement(slider, {empPathSlider_37, empPathSlider_38},
                                                 {.minimumDistance = 0.01f}) == empPathSlider_38;
}

// The boxes turn with the rotator. A button pressed out of turn lifts them all once it is down.
bool Level2::processTube4() {
    rotateFacing(rotator2, rotator2->gameObject->forward(), {.radius = 0.035f});
    for (Element* box : boxesButtons_List) box->current = rotator2->current;
    for (Element* button : simonButton_List) {
        if (pressed(button) && isAtStart(button)) play(button);
    }
    for (size_t i = 0; i < simonButton_List.size(); ++i) {
        Element* button = simonButton_List[i];
        if (!hasEnded(button) || !isAtEnd(button)) continue;
        if (simonOrder.enter(static_cast<int>(i)) == CodeEntry::Verdict::Wrong)
            playAll(simonButton_List, {.target = 0});
    }
    return allAtEnd(simonButton_List);
}

}  // namespace hx
