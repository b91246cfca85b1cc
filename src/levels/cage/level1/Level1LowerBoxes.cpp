// The jigsaw and the three boxes in the cabinet of the first cage.
#include "levels/cage/level1/Level1.h"

namespace hx {

// Once solved, the block runs again on each call, so only the camera switch needs its own guard.
bool Level1::processJigsaw() {
    swapPuzzle1.process();
    if (swapPuzzle1.solved) {
        playAll(hidButtonList);
        button1->usable = true;
        // The view is held there while the button appears; every switch would sound anew.
        if (Game::getZoomCamera() != camBoxBot1) Game::switchZoomCamera(camBoxBot1);
    }
    return hasEnded(hidButton4);
}

bool Level1::processBoxBot1() {
    const bool boxRests = isAtStart(boxBot1) || isAtEnd(boxBot1);
    // A press counts only while the box rests at either end, and no longer once the sliders are
    // solved.
    if (!boxBot1SldersSolved && pressed(button1) && isAtStart(button1) && boxRests) play(button1);
    // The end test leaves out the button's own return to 0, which would otherwise move the box
    // again.
    if (hasEnded(button1) && isAtEnd(button1)) {
        play(button1, {.target = 0});
        // Toggles the box: from stop 0 it goes to 1, from 1 to 0.
        play(boxBot1, {.target = 1 - getHotspot(boxBot1)});
    }
    if (isAtEnd(boxBot1)) {
        processBoxBot1Sliders();
        return false;
    }
    // The box also ends here when shut unsolved; the flag keeps the doors closed then.
    if (hasEnded(boxBot1) && boxBot1SldersSolved) playAll(key2DoorList, {.delay = 0.5f});
    return takeBehind(key2Door1, key3, itemKey3);
}

void Level1::processBoxBot1Sliders() {
    boxBot1Sliders.process(boxBot2PointsMap);
    boxBot1SldersSolved = std::ranges::equal(sliderp2_List, boxBot2Solution, [](const Element* slider, int goal) {
        // Goals count from 1, so goal 3 means empSlids2_List[2], and each slider must rest on its
        // own.
        return NetworkSliders::restingPoint(slider, empSlids2_List) == empSlids2_List[goal - 1];
    });
    if (boxBot1SldersSolved) play(boxBot1, {.target = 0});
}

bool Level1::processBoxBot2() {
    rotateAbove(rotatorBox2, {.speed = -1});
    const PointMap& network = turntable.network();
    boxBot2Sliders.process(network);
    // Unlike processBoxBot1Sliders, any slider may rest on any point of the solution.
    const bool solved = std::ranges::all_of(bb2_sliderList, [&](const Element* slider) {
        return contains(boxBot1Solution, NetworkSliders::restingPoint(slider, network.keys()));
    });
    if (solved) play(boxBot2, {.target = 0});
    return solved;
}

bool Level1::processMagicDoors() {
    constexpr float hintFadeSpeed = 5;
    if (hasEnded(boxBot3) && isAtEnd(boxBot3)) play(magicHint, {.speed = hintFadeSpeed});
    if (cage.castOpens(castReveal, GestureType::Unlock, key3MagicDoorList))
        play(magicHint, {.speed = hintFadeSpeed, .target = 0});
    return isAtEnd(key3MagicDoor1, 0.5f);
}

}  // namespace hx
