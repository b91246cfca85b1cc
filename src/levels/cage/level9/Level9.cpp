// The set-up of the ninth cage, the table of its stages, and its cube boards.
#include "levels/cage/level9/Level9.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace hx {
namespace {

using Puzzles::SwapPuzzle;

/// The plates are lifted towards the player along their own first axis; once they have turned over, the other way.
SwapPuzzle platesIn(std::vector<int> start, std::vector<int> solution, float raise) {
    return SwapPuzzle({.swapElements = LevelBase9::swapperPlate_List,
                       .places = LevelBase9::empSwapPlate_List,
                       .initialPositions = std::move(start),
                       .solutions = {std::move(solution)},
                       .motion = {.lowerHeight = 0.015f,
                                  .heigherHeight = 0.03f,
                                  .swapSpeed = 0.25f,
                                  .raiseDirection = Vec3(raise, 0, 0)},
                       .disableOnSolved = true});
}

void hide(std::initializer_list<Element*> parts) {
    for (Element* part : parts) LevelBase::setVisible(part, false);
}

bool isRestingAt(const Element* part, int hotspot) {
    return LevelBase::isAtHotspot(part, hotspot);
}

/// A slider let go on the point has glided onto it.
bool hasArrived(const Element* slider, const Element* point) {
    return slider->usable && !slider->focused &&
           glm::distance(LevelBase::getPosition(slider), LevelBase::getPosition(point)) < 0.0001f;
}

void dragSlider(Element* slider, const ElementList& points, Vec3 normal) {
    LevelBase::dragAlongPointList(slider, points, normal, {.maxSpeed = 1, .snapSpeed = 0.75f});
}

/// Every cube sits in its cup at the same size, whichever board or box it came from.
void processBoard(PlaceSlots& board) {
    const int slot = board.process();
    if (slot < 0 || board.holder(slot) < 0) return;
    SceneObject& piece = *board.setup.pieces[board.holder(slot)]->gameObject;
    piece.setLocalPose(Vec3(0), piece.localRotation(), Vec3(1));
}

}  // namespace

Level9::Level9()
    : stages(table(), cageRows()), swap2(platesIn({0, 1, 2}, {2, 0, 1}, -1)), swap1(platesIn({1, 2, 0}, {0, 1, 2}, 1)) {
    // The boards hide the cubes until they are laid in them; the first three lie in their boxes until then, all
    // out of reach.
    for (Element* cube : {cube1, cube2, cube3}) setVisible(cube, true, false);
    setUsable(cubeList, false);
}

// The cubes in the order in which the rules take them, then the back box, the gems and the note. The hints follow the
// way through the cage: the column's cube comes first, then the rotor's, then the drums and the back box in turn.
std::vector<Stage> Level9::table() {
    return {
        {.name = "cube1", .run = [this] { return processCubePickup1(); }, .hint = 1},
        {.name = "cube2", .run = [this] { return processCubePickup2(); }, .hint = 0},
        {.name = "cube3",
         .each = [this] { processCubePickup3(); },
         .hint = 2,
         .hintTest = [] { return !isAtStart(doorHint); }},
        {.name = "cube4",
         .each = [this] { processCubePickup4(); },
         .hint = 4,
         .hintTest = [] { return !isAtStart(fourSlots); }},
        {.name = "keyDoor",
         .each = [this] { processKeyDoor(); },
         .hint = 6,
         .hintTest = [] { return !isAtStart(keyDoor); }},
        {.name = "reveal1",
         .run = [] { return castSpell(itemWand, spell1Zoom, GestureType::Reveal); },
         .plays = {spellHint1},
         .then =
             [] {
                 hide({revealHint1, spell1Zoom});
             },
         .hint = 3,
         .hintTest = [this] { return cube3PickedUp && !revealHint1->visible; }},
        {.name = "reveal2",
         .run = [] { return castSpell(itemWand, spell2Zoom, GestureType::Reveal); },
         .plays = {spellHint2},
         .then =
             [] {
                 hide({revealHint2, spell2Zoom});
             },
         .hint = 5,
         .hintTest = [] { return !revealHint2->visible; }},
        {.name = "lever", .each = [this] { processLever(); }},
        {.name = "gem1"},
        {.name = "gem2Lock",
         .run = [this] { return gem2Lock.processWheel(-doorGem2->gameObject->forward(), {.radius = 0.08f}); }},
        {.name = "gem2"},
        {.name = "gem3Lock", .each = [this] { processGem3Doors(); }},
        {.name = "gem3"},
    };
}

bool Level9::isComplete(const PlaceSlots& board, std::span<const int> pattern) const {
    return std::ranges::all_of(pattern, [&](int slot) { return board.holder(slot - 1) >= 0; });
}

int Level9::completePattern(std::span<const std::array<int, 3>> patterns) const {
    for (int k = 0; k < std::ssize(patterns); ++k) {
        if (isComplete(board3, patterns[k])) return k;
    }
    return -1;
}

int Level9::completePattern(std::span<const std::array<int, 4>> patterns) const {
    for (int k = 0; k < std::ssize(patterns); ++k) {
        if (isComplete(board3, patterns[k])) return k;
    }
    return -1;
}

// The rotor turned to the stop at which its button looks out frees the button, which opens the door; the rotor stays
// there, so that the button cannot be freed a second time.
bool Level9::processCubePickup1() {
    rotateFacing(rotatorCube1, rotatorCube1->gameObject->forward(), {.radius = 0.075f});
    if (rotatorCube1->usable && isRestingAt(rotatorCube1, buttonStop)) {
        rotatorCube1->usable = false;
        buttonCube1->usable = true;
    }
    if (pressed(buttonCube1)) {
        play(buttonCube1);
        buttonCube1->usable = false;
    }
    if (hasEnded(buttonCube1)) play(cube1Door);
    if (!cube1->usable && isAtEnd(cube1Door, 0.5f)) cube1->usable = true;
    cube1PickedUp = checkTakeItem(cube1, itemCubeInv_1);
    return cube1PickedUp;
}

// The column by the stage that its parts stand at: its sliders while it is down, then the plates for the way down and,
// once they have turned over, for the way back up.
bool Level9::processCubePickup2() {
    if (isAtStart(cube2Column)) {
        if (isAtStart(sliders1Rot)) {
            dragSlider(slider1, slider1Points, slider1->gameObject->forward());
            if (hasArrived(slider1, empSliders1_2)) {
                play(sliders1Rot);
                slider1->usable = false;
            }
        }
        if (hasEnded(sliders1Rot)) slider2->usable = true;
        if (isAtEnd(sliders1Rot)) {
            dragSlider(slider2, slider2Points, slider2->gameObject->forward());
            if (hasArrived(slider2, empSliders2_8)) {
                play(cube2Column);
                slider2->usable = false;
            }
        }
    }
    if (isAtEnd(cube2Column)) {
        if (isAtStart(swapperPlate_1)) {
            if (hasEnded(cube2Column)) swap1.enable();
            if (swap1.process()) {
                play(plateTop);
                play(plateDown);
            }
            if (hasEnded(plateTop)) slider3->usable = true;
            dragSlider(slider3, slider3Points, slider3->gameObject->right());
            if (hasArrived(slider3, empPath1_8)) {
                playAll(swapperPlate_List);
                play(plateDown, {.target = 0});
                slider3->usable = false;
            }
        }
        if (isAtEnd(swapperPlate_1)) {
            if (hasEnded(swapperPlate_1)) swap2.enable();
            if (swap2.process()) {
                play(plateTop, {.target = 0});
                play(plateDown);
                slider3->usable = true;
            }
            dragSlider(slider3, slider4Points, slider3->gameObject->right());
            if (hasArrived(slider3, empPath1_1)) {
                play(cube2Door, {.delay = 0.75f});
                Game::switchZoomCamera(camCube2Down);
                slider3->usable = false;
            }
        }
    }
    if (!cube2->usable && isAtEnd(cube2Door, 0.5f)) cube2->usable = true;
    cube2PickedUp = checkTakeItem(cube2, itemCubeInv_2);
    return cube2PickedUp;
}

// Two cubes in the small drum's cups turn the back box's disc over the third cube. Once that cube has been taken the
// cups no longer call it: a cube laid back in a cup would otherwise send the disc round again, and the tall drum,
// which waits for the disc to rest, would refuse its pattern.
void Level9::processCubePickup3() {
    rotateFacing(rot2Base, rot2Base->gameObject->forward(), {.radius = 0.075f});
    processBoard(board2);
    if (!cube3PickedUp && isRestingAt(boxRotate2, 0) && isComplete(board2, cube3Slots) && cube3->visible) {
        play(doorHint, {.delay = 0.5f});
        play(boxRotate2, {.delay = 0.5f});
        spell1Zoom->usable = true;
        Game::switchZoomCamera(camBoxBack);
    }
    if (!cube3->usable && isAtEnd(boxRotate2, 0.5f)) cube3->usable = true;
    if (!cube3PickedUp && checkTakeItem(cube3, itemCubeInv_3)) cube3PickedUp = true;
    if (!cube4->visible && cube3PickedUp && !cube3->visible && isRestingAt(boxRotate2, 1))
        play(boxRotate2, {.target = 0});
}

// Three cubes in a pattern of the tall drum give the fourth and open the lever's slots, once: with a cube in the first
// slot, the pattern would otherwise give the fourth cube again, wherever it lies.
void Level9::processCubePickup4() {
    rotateFacing(rot3Base, rot3Base->gameObject->forward(), {.radius = 0.075f});
    processBoard(board3);
    if (isRestingAt(boxRotate2, 0) && isAtStart(fourSlots) && !fourSlots->animating &&
        completePattern(cubePuzzle3) >= 0 && !cubePlaceLever_1->usable) {
        play(boxRotate2, {.delay = 0.5f});
        play(fourSlots, {.delay = 0.5f});
        setUsable(cubePlaceLever_List, true);
        Game::switchZoomCamera(camBoxBack);
        setVisible(cube4, true);
        cube4->usable = true;
    }
    if (!cube4PickedUp && checkTakeItem(cube4, itemCubeInv_4)) cube4PickedUp = true;
}

void Level9::processKeyDoor() {
    if (isRestingAt(keyDoor, 0) && completePattern(cubePuzzle4) >= 0) {
        play(keyDoor, {.delay = 0.5f});
        Game::switchZoomCamera(camKeyBox);
    }
    if (!Key->usable && isAtEnd(keyDoor, 0.5f)) Key->usable = true;
    checkTakeItem(Key, itemKey);
}

// Four cubes in the slots turn up the lever, and the lever, pulled no faster than a full pull in half a second, turns
// the hint plate with it.
void Level9::processLever() {
    processBoard(leverBoard);
    if (isRestingAt(boxRotate1, 0) && leverBoard.isFull()) play(boxRotate1);
    if (hasEnded(boxRotate1)) leverTurn->usable = true;
    const float before = leverTurn->current;
    dragLinear(leverTurn);
    const float most = 2 * Time::deltaTime;
    leverTurn->current = before + std::clamp(leverTurn->current - before, -most, most);
    if (animateToEnd(leverTurn, 0.75f)) {
        play(hintPlate);
        spell2Zoom->usable = true;
    } else {
        hintPlate->current = leverTurn->current;
    }
}

// Either half of the double door may go first; the gem is free once one has swung open and the other stands ajar. The
// other half can still be turned afterwards.
void Level9::processGem3Doors() const {
    rotateFacing(gem3Door_1, -gem3Door_2->gameObject->forward(), {.radius = 0.04f});
    rotateFacing(gem3Door_2, gem3Door_2->gameObject->forward(), {.radius = 0.04f});
    if (animateToEnd(gem3Door_1, 0.25f) && gem3Door_2->current > 0.1f) gem3->usable = true;
    if (animateToEnd(gem3Door_2, 0.25f) && gem3Door_1->current > 0.1f) gem3->usable = true;
}

HX_LEVEL(Level9)

}  // namespace hx
