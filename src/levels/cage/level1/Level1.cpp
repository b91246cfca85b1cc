// The set-up and the order of the first cage's steps, and its gems.
#include "levels/cage/level1/Level1.h"

#include "engine/scene/SceneObject.h"

namespace hx {
namespace {

using namespace Puzzles;

/// The buttons are numbered from the bottom left, which is also where a grid starts.
ArrowsPuzzle arrowGrid(const ElementList& buttons, const ElementList& arrows, std::span<const std::string_view> rows,
                       Cell end) {
    return ArrowsPuzzle({.arrows = ElementGrid::fromBottom(arrows),
                         .buttons = ElementGrid::fromBottom(buttons),
                         .directions = ArrowsPuzzle::directionsOf(rows),
                         .start = {0, std::ssize(rows) - 1},
                         .end = end});
}

/// A bolt slides into its rotor once the rotor's notch faces it, and then holds the rotor. True while it is home.
bool processBolt(Element* bolt, Element* rotor, const ElementList& track) {
    if (LevelBase::getClosestElement(bolt, track) == track.front()) LevelBase::rotateAbove(rotor, {.speed = -1});
    if (LevelBase::getHotspot(rotor) == 0)
        LevelBase::dragAlongPointList(bolt, track, bolt->gameObject->right(), {.snapSpeed = 0.1f});
    return LevelBase::getClosestElement(bolt, track, {.minimumDistance = 0.001f}) == track.back();
}

}  // namespace

Level1::Level1()
    : arrowsPuzzle1(arrowGrid(prog2_List, progHint2_List, arrows1, {3, 2})),
      arrowsPuzzle2(arrowGrid(prog1_List, progHint_List, arrows2, {1, 1})),
      arrowsPuzzle3(arrowGrid(prog3_List, progHint3_List, arrows3, {2, 2})) {
    initItems({nullptr, key1, key2, key3, Key}, {itemWand, itemKey1, itemKey2, itemKey3, itemKey});
    registerZoomAreas({{doorZoom, camDoor},
                       {secretNoteZoom, camSecretNote},
                       {p1Zoom, camP1},
                       {p2Zoom, camP2},
                       {p3Zoom, camP3},
                       {boxBot1Zoom, camBoxBot1},
                       {boxBot2Zoom, camBoxBot2},
                       {boxBot3Zoom, camBoxBot3},
                       {gem2Zoom, camGem2},
                       {gem3Zoom, camGem3},
                       {leversZoom, camLevers},
                       {jigsawZoom, camJigsaw}});
    setUpUpperBoxes();
    setUpLowerBoxes();
    for (Element* rotor : secretDoorGem3RotoList) {
        setHotspots(rotor, 8, {.circular = true, .snapSpeed = 1});
        rotor->current = 0.5f;
    }
}

void Level1::process() {
    processBoxTop1();
    processBoxTop2();
    processBoxTop3();
    processBoxBot1();
    processBoxBot2();
    processBoxBot3();
    processGems();
    cage.processSecretNote();
    processNewSpellLearned();
}

int Level1::currentPuzzle() const {
    return firstUndone({swapPuzzle1.solved, boxBot1RotatorPickedUp, boxTop1BackSolved, romanLeversSolved,
                        boxTop2FrontSolved, arrowsPuzzle2.solved, key2PickedUp, boxTop3FrontSolved,
                        arrowsPuzzle3.solved});
}

void Level1::processGems() {
    cage.takeGem(1);
    if (!gem2Solved) processGem2Door();
    cage.takeGem(2);
    if (isAtStart(secretDoorGem3_1)) processGem3Doors();
    cage.takeGem(3);
}

void Level1::processGem2Door() {
    if (!diamondDoor2->animating) {
        rotate(secretRotator, secretRotator->gameObject->forward(), {.radius = 0.05f});
        diamondDoor2->current = secretRotator->current;
    }
    if (getHotspot(secretRotator) == 1) {
        play(diamondDoor2);
        play(secretRotator);
    }
    if (isAtEnd(diamondDoor2, 0.5f)) gem2->usable = gem2Solved = true;
}

void Level1::processGem3Doors() {
    const bool left = processBolt(secretDoorGem3Slider1, secretDoorGem3Roto1, secretDoorGem3Slider1Points);
    const bool right = processBolt(secretDoorGem3Slider2, secretDoorGem3Roto2, secretDoorGem3Slider2Points);
    if (!left || !right) return;
    playAll(secretDoorGem3_List);
    gem3->usable = true;
}

void Level1::processNewSpellLearned() {
    if (boxTop3BackSolved) unlockNotice.process();
}

HX_LEVEL(Level1)

}  // namespace hx
