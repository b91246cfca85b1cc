// The four riser tubes and the puzzles at their feet.
#include "engine/scene/SceneObject.h"
#include "levels/cage/level2/Level2.h"

namespace hx {
namespace {

/// The cube that carries each ring of tube 2's tracks, from 0 at the bottom; -1 for the cage's own.
constexpr std::array ringCube{0, -1, 0, -1, 0, 1, 0, 1, 1, 2, 2, 3, 2, 3, 3, -1, 3, -1};

}  // namespace

void RiserTube::open() const {
    Game::switchZoomCamera(camera);
    playAll(shells, {.delay = 1});
}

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

// Each pair of rings meets at the seam between two cubes, or between a cube and the cage. The ports of a ring lie one
// to a face, in the way that its cube turns as its stop rises, as they lie at stop 0.
CarriedNetwork::Setup Level2::tube2Tracks() {
    const ElementList& p = empPathSlider_List;
    const auto at = [&](int number) -> Element* { return number ? p[number - 1].get() : nullptr; };
    const auto ring = [&](int cube, std::array<int, 4> ports) {
        ElementList list;
        for (const int number : ports) list.push_back(at(number));
        return CarriedNetwork::Ring{.carrier = cube < 0 ? nullptr : sliderCube_List[cube].get(), .ports = list};
    };
    std::vector<ElementList> chains;
    for (const auto& chain : std::initializer_list<std::initializer_list<int>>{{1, 2},
                                                                               {3, 4, 5, 6},
                                                                               {7, 8},
                                                                               {9, 10},
                                                                               {11, 12},
                                                                               {13, 14},
                                                                               {15, 16},
                                                                               {17, 18, 19, 20},
                                                                               {21, 22, 23, 24},
                                                                               {25, 26},
                                                                               {27, 28},
                                                                               {29, 30},
                                                                               {31, 32, 33, 34},
                                                                               {35, 36},
                                                                               {37, 38},
                                                                               {39, 40, 41, 42}}) {
        ElementList list;
        for (const int number : chain) list.push_back(at(number));
        chains.push_back(list);
    }
    return {.chains = chains,
            .rings = {ring(0, {10, 0, 0, 0}), ring(-1, {2, 0, 0, 3}), ring(0, {11, 0, 0, 0}), ring(-1, {0, 0, 6, 0}),
                      ring(0, {7, 0, 0, 0}), ring(1, {17, 0, 13, 0}), ring(0, {12, 0, 0, 0}), ring(1, {0, 20, 15, 0}),
                      ring(1, {14, 0, 0, 0}), ring(2, {24, 27, 0, 0}), ring(2, {26, 0, 0, 0}), ring(3, {31, 0, 0, 35}),
                      ring(2, {28, 0, 0, 0}), ring(3, {0, 0, 34, 0}), ring(3, {30, 0, 0, 0}), ring(-1, {37, 0, 0, 42}),
                      ring(3, {36, 0, 0, 0}), ring(-1, {0, 39, 0, 0})},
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

    for (size_t i = 0; i < rotatorLabCube_List.size(); ++i)
        setToHotspot(rotatorLabCube_List[i], rotatorLabFootStart[i]);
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
    return std::ranges::all_of(simonButton_List, [](const Element* button) { return isAtEnd(button); });
}

}  // namespace hx
