// The set-up of the first cage, the table of its stages, and its gems.
#include "levels/cage/level1/Level1.h"

#include "engine/scene/SceneObject.h"

namespace hx {
namespace {

/// A bolt slides into its rotor once the rotor's notch faces it, and then holds the rotor. True while it is home.
bool processBolt(Element* bolt, Element* rotor, const ElementList& track) {
    if (LevelBase::getClosestElement(bolt, track) == track.front()) LevelBase::rotateAbove(rotor, {.speed = -1});
    if (LevelBase::getHotspot(rotor) == 0)
        LevelBase::dragAlongPointList(bolt, track, bolt->gameObject->right(), {.snapSpeed = 0.1f});
    return LevelBase::getClosestElement(bolt, track, {.minimumDistance = 0.001f}) == track.back();
}

}  // namespace

Level1::Level1() {
    arrowsPuzzle1.enable();
    for (int stop = 0; stop < std::ssize(boxBot1PointsMap); ++stop)
        boxBot1PointsMap[stop] = turntable.networkAt(std::array{0, stop});
    swapPuzzle1.enable();
}

// The upper boxes, then the lower ones, then the gems; the scene says what each stage waits for and opens.
std::vector<Stage> Level1::table() {
    return {
        {.name = "boxTop1Front", .run = [this] { return arrowsPuzzle1.process(); }},
        {.name = "boxTop1Back", .run = [this] { return processCoupledSliders(); }},
        {.name = "romanLevers", .run = [this] { return processRomanLevers(); }},
        {.name = "romanKey", .run = [this] { return processFirstKey(); }},
        {.name = "romanButtons", .run = [this] { return processRomanButtons(); }},
        {.name = "boxTop2Front",
         .run = [this] { return processTurnButton(); },
         .then = [this] { arrowsPuzzle2.enable(); }},
        {.name = "boxTop2Back", .run = [this] { return arrowsPuzzle2.process(); }},
        {.name = "boxTop3Front",
         .run = [this] { return processRotatorsBox(); },
         .then = [this] { arrowsPuzzle3.enable(); }},
        {.name = "boxTop3Back", .run = [this] { return arrowsPuzzle3.process(); }},
        {.name = "jigsaw",
         .run = [this] { return processJigsaw(); },
         .hintTest = [this] { return swapPuzzle1.solved; }},
        {.name = "boxBot1", .run = [this] { return processBoxBot1(); }},
        {.name = "boxBot2", .run = [this] { return processBoxBot2(); }},
        {.name = "boxBot2Home", .run = [] { return hasEnded(boxBot2); }},
        {.name = "key2", .run = [] { return takeBehind(boxB2_1, key2, itemKey2); }},
        {.name = "boxBot3Front", .run = [this] { return processMagicDoors(); }},
        {.name = "thirdKey", .run = [this] { return thirdKey.process(); }},
        {.name = "boxBot3Back", .run = [] { return checkTakeItem(Key, itemKey); }},
        {.name = "gem2Door", .run = [this] { return processGem2Door(); }},
        {.name = "gem3Doors", .run = [this] { return processGem3Doors(); }},
        {.name = "unlockNotice", .each = [this] { unlockNotice.process(); }},
    };
}

bool Level1::processGem2Door() {
    if (!diamondDoor2->animating) {
        rotate(secretRotator, secretRotator->gameObject->forward(), {.radius = 0.05f});
        diamondDoor2->current = secretRotator->current;
    }
    if (getHotspot(secretRotator) == 1) {
        play(diamondDoor2);
        play(secretRotator);
    }
    return isAtEnd(diamondDoor2, 0.5f);
}

// The doors are worked while they are at their start.
bool Level1::processGem3Doors() {
    if (!isAtStart(secretDoorGem3_1)) return true;
    const bool left = processBolt(secretDoorGem3Slider1, secretDoorGem3Roto1, secretDoorGem3Slider1Points);
    const bool right = processBolt(secretDoorGem3Slider2, secretDoorGem3Roto2, secretDoorGem3Slider2Points);
    if (!left || !right) return false;
    playAll(secretDoorGem3_List);
    gem3->usable = true;
    return false;
}

HX_LEVEL(Level1)

}  // namespace hx
