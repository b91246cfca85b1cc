// The set-up of the tenth cage, the table of its stages, and its puzzles.
#include "levels/cage/level10/Level10.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace hx {
namespace {

/// The remainder after dividing by one turn, never negative.
float wrapped(float turns) {
    return turns - std::floor(turns);
}

/// The glow that a shown letter gains in an event in which the spinner turns, and loses in one in which it rests.
constexpr float letterGlowUp = 0.1f;
constexpr float letterGlowDown = -0.01f;
/// Below this, turned by the frame time, the spinner counts as resting.
constexpr float spinnerRest = 0.0001f;

}  // namespace

Level10::Level10() : stages(table(), cageRows()) {}

// The hints follow the way through the cage: the lever, the spells and the cubes, the pyramid, the labyrinth, and the
// diamond box. The gems and the note lie beside them.
std::vector<Stage> Level10::table() {
    return {
        {.name = "spells", .run = [this] { return processSpells(); }, .hint = 1},
        {.name = "cubes", .each = [this] { processCubeRotators(); }},
        {.name = "blueAndPyramid", .run = [this] { return processBlueAndPyramid(); }, .hint = 2},
        {.name = "diamonds", .run = [this] { return processDiamonds(); }, .hint = 6},
        {.name = "key", .after = {"diamonds"}, .run = [] { return isAtEnd(boxOne) && checkTakeItem(key, itemKey); }},
        {.name = "pyramidPiece", .run = [this] { return processPyramidPieces(); }},
        {.name = "cylinder", .after = {"pyramidPiece"}, .run = [this] { return processCylinder(); }, .hint = 3},
        {.name = "pyramid",
         .after = {"cylinder"},
         .run = [this] { return processPyramid(); },
         .view = {.from = boxTwo, .to = slidersZoom},
         .hint = 4},
        {.name = "labyrinth", .run = [this] { return processLabirinth(); }, .hint = 5},
        {.name = "lever", .run = [this] { return processRotatorsLever(); }, .hint = 0},
        {.name = "gem2Lock", .run = [this] { return processGem2Lever(); }},
        {.name = "gem3Lock", .run = [this] { return processGem3Door(); }},
    };
}

PointMap Level10::pyramidNetwork(int turntableStop) {
    PointMap network;
    network[empPyrMain];
    for (Element* side : empPyrSide__List) network[side];
    // Side 4 faces the turntable's point at stop 0, and the sides follow round as it turns.
    Element* faced = empPyrSide__List[(turntableStop + 3) % 4];
    network[faced].push_back(empPyrMain);
    network[empPyrMain].push_back(faced);
    return network;
}

// The door follows the lever; let go past half way, the lever goes to its end, where the cylinder can be taken.
bool Level10::processRotatorsLever() const {
    dragLinear(rotatorsLever);
    if (rotatorsLever->current > 0.5f && !rotatorsLever->focused && rotatorsLever->usable) {
        rotatorsLever->usable = false;
        play(rotatorsLever);
    }
    keyDownDoor->current = rotatorsLever->current;
    return isAtEnd(rotatorsLever) && checkTakeItem(pyrCylPickup, itemCyl);
}

// Each Reveal spell fades its sign, dissolves the veil over its seat and calls up its knob.
bool Level10::processSpells() const {
    for (const auto& [area, sign, veil, knob] : {std::tuple{castSpell_1, fireHint, spellHint, rotOne},
                                                 std::tuple{castSpell_2, fireHint_1, spellHint_1, rotTwo}}) {
        if (!area->usable || !castSpell(itemWand, area, GestureType::Reveal)) continue;
        play(sign, {.target = 0});
        play(veil);
        area->usable = false;
        play(knob, {.target = 0});
    }
    return !castSpell_1->usable && !castSpell_2->usable;
}

// The first knob turns the big cube, whose stop tells which small cube is at the top; the second turns that one by as
// much as it turns itself. With every small cube home, the box opens.
void Level10::processCubeRotators() {
    for (Element* knob : {rotOne.get(), rotTwo.get()}) {
        if (knob->animationClip != 0 || knob->circular || !isAtStart(knob)) continue;
        setAnimationClip(knob, 1, 0);
        knob->circular = true;
        knob->animateDissolve = false;
        setHotspots(knob, 4, {.circular = true, .snapSpeed = 1});
    }
    const Vec3 axis = -rotOne->gameObject->forward();
    if (!castSpell_1->usable && rotOne->animationClip == 1) {
        rotate(rotOne, axis);
        bigCube->current = rotOne->current;
    }
    if (castSpell_2->usable || rotTwo->animationClip != 1) return;

    // The cube is chosen again only while the knob that turns it rests on a stop, and once the cube has followed the
    // knob's snapping since the last event: one that changed in the middle of a quarter would leave two cubes between
    // quarters, where no play could set them right.
    const auto follow = [this] {
        Element* cube = smallCube_List[selected];
        cube->current = wrapped(rotTwo->current - lastFrameBigRotatorCurrent + cube->current);
        lastFrameBigRotatorCurrent = rotTwo->current;
    };
    follow();
    if (isAtHotspot(rotTwo, getHotspot(rotTwo))) selected = getHotspot(rotOne);
    rotate(rotTwo, axis);
    follow();

    const bool home = std::ranges::all_of(smallCube_List, [](const Element* each) { return isAtStartCircular(each); });
    if (home && isAtStart(boxTwoDoor) && !boxTwoDoor->animating && !rotTwo->focused) play(boxTwoDoor);
}

bool Level10::processBlueAndPyramid() const {
    if (boxTwoDoor->current < 0.5f) return false;
    checkTakeItem(diamonBluePickUp, itemBlue);
    checkTakeItem(pyrPickup, itemPyrPickup);
    return !diamonBluePickUp->visible && !pyrPickup->visible;
}

// The piece raises the pyramid's base and its four sides.
bool Level10::processPyramidPieces() const {
    if (isAtEnd(thirdBoxTop) || !checkItemPlaced(itemPyrPickup, pyrPlace)) return false;
    setVisible(pyrSideBot, true);
    for (Element* part : {pyrSideBot.get(), pyrSide_1.get(), pyrSide_2.get(), pyrSide_3.get(), pyrSide_4.get()})
        play(part);
    return true;
}

// The cylinder fits only on the pyramid; before the piece, it stays in the inventory.
bool Level10::processCylinder() const {
    if (isAtEnd(thirdBoxTop) || !pyrSideBot->visible || !checkItemPlaced(itemCyl, pyrPlace)) return false;
    setVisible(pyrCylPlaced, true);
    play(pyrCylPlaced, {.delay = 0.25f});
    setVisible(pyrPlace, false);
    return true;
}

// The turntable joins its point to the side that it faces, and carries a slider left on it round to another.
bool Level10::processPyramid() {
    if (isAtEnd(thirdBoxTop)) return false;
    if (isAtEnd(pyrCylPlaced) && pyrCylPlaced->animationClip == 0) {
        setAnimationClip(pyrCylPlaced, 1, 0);
        setHotspots(pyrCylPlaced, 4, {.circular = true, .snapSpeed = 1});
    }
    if (pyrCylPlaced->animationClip != 1) return false;
    rotate(pyrCylPlaced, pyrCylPlaced->gameObject->right());
    const PointMap network = pyramidNetwork(getHotspot(pyrCylPlaced));
    pyramidSliders.process(network);

    ElementList candidates = empPyrSide__List;
    candidates.push_back(empPyrMain);
    const bool placed = std::ranges::equal(pyrSlider_List, pyramidGoalSides, [&](const Element* slider, Element* goal) {
        return !slider->focused && getClosestElement(slider, candidates) == goal;
    });
    if (!placed) return false;
    setUsable(pyrSlider_List, false);
    if (isAtStart(thirdBoxBotDoor_1) && !thirdBoxBotDoor_1->animating) play(thirdBoxBotDoor_1);
    if (!takeBehind(thirdBoxBotDoor_1, diamonRedPickup, itemRed)) return false;
    play(thirdBoxBotDoor_1, {.target = 0});
    play(thirdBoxBot);
    play(thirdBoxTop, {.delay = 0.5f});
    return true;
}

// Three sliders on one winding way, which cannot pass one another but where the dead end lets one step aside.
bool Level10::processLabirinth() {
    if (isAtStart(thirdBoxTop)) return false;
    labyrinthSliders.process(labyrinth);
    ElementList seats = emptyS_List;
    seats.push_back(emptyS_1Patch1);
    seats.push_back(emptyS_7Patch2);
    const bool solved = std::ranges::equal(sliderList, labyrinthGoalSeats, [&](const Element* slider, Element* goal) {
        return getClosestElement(slider, seats) == goal;
    });
    if (!solved) return false;
    play(thirdBoxBotDoor_2);
    return takeBehind(thirdBoxBotDoor_2, diamondGreenPickup, itemGreen);
}

// One diamond at a time on the plate: it opens its door and shows its letter, which glows while the spinner turns.
// Its ring set to that letter, the covers close, the door shuts and its glow lights, and the plate is free again.
bool Level10::processDiamonds() {
    const ElementList placed{diamondBluePlaced, diamondRedPlaced, diamondGreenPlaced};
    const ElementList letters{letterA, letterN, letterU};
    const std::array items{itemBlue.get(), itemRed.get(), itemGreen.get()};

    if (std::ranges::none_of(placed, [](const Element* copy) { return copy->visible; }) &&
        isAtStart(diamondBoxCover1)) {
        for (int k = 0; k < 3; ++k) {
            if (!checkItemPlaced(items[k], placeDiamond)) continue;
            setVisible(placed[k], true);
            play(placed[k]);
            play(boxOneDoor_List[k]);
            setVisible(letters[k], true);
            play(doorHider);
            break;
        }
    }

    const float spinnerBefore = rotatorElement->current;
    if (!isAtStart(doorHider)) rotate(rotatorElement, rotatorElement->gameObject->right());
    const float moved = wrapped(spinnerBefore - rotatorElement->current);

    Element* shown = nullptr;
    for (Element* letter : letters) {
        if (letter->visible) shown = letter;
    }
    placeDiamond->usable = shown == nullptr;

    if (shown) {
        offset(shown, moved * Time::deltaTime > spinnerRest ? letterGlowUp : letterGlowDown);
        for (int k = 0; k < 3; ++k) {
            Element* ring = letterRotatorList[k];
            if (isAtStart(boxOneDoor_List[k])) continue;
            rotate(ring, ring->gameObject->forward(), {.speed = -1});
            if (ring->focused || getHotspot(ring) != letterStops[k]) continue;
            setVisible(letters[k], false);
            for (Element* copy : placed) {
                if (copy->visible) play(copy, {.clip = 1});
            }
            playAll(diamondBoxCoverList, {.delay = 0.5f});
        }
    }

    if (isAtEnd(diamondBoxCover1)) {
        for (int k = 0; k < 3; ++k) {
            play(boxOneDoor_List[k], {.target = 0});
            if (getHotspot(letterRotatorList[k]) == letterStops[k]) play(glowDoneList[k], {.delay = 1});
            play(doorHider, {.target = 0});
        }
        for (Element* copy : placed) {
            if (copy->visible) setVisible(copy, false);
        }
        playAll(diamondBoxCoverList, {.target = 0});
    }

    const bool shut = std::ranges::all_of(boxOneDoor_List, [](const Element* door) { return isAtStart(door); });
    bool set = true;
    for (int k = 0; k < 3; ++k) set = set && getHotspot(letterRotatorList[k]) == letterStops[k];
    if (!shut || !set || boxOne->animating || !isAtStart(boxOne)) return false;
    play(boxOne);
    return true;
}

bool Level10::processGem2Lever() const {
    dragLinear(leverGem2);
    animateToEnd(leverGem2, 0.5f);
    gem2Door->current = leverGem2->current;
    if (!isAtEnd(leverGem2)) return false;
    gem2->usable = true;
    return true;
}

// The door turns about the world's backward axis, whichever way the cage has been turned.
bool Level10::processGem3Door() const {
    rotateFacing(gemDoor_3, Vec3(0, 0, -1), {.radius = 0.1f, .speed = 2});
    animateToEnd(gemDoor_3, 0.5f);
    if (!isAtEnd(gemDoor_3)) return false;
    gem3->usable = true;
    return true;
}

HX_LEVEL(Level10)

}  // namespace hx
