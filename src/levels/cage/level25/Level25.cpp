// The set-up of the twenty-fifth cage, the table of its stages, and its labyrinth, discs, big box, circle box, code
// rotators and key forge.
#include "levels/cage/level25/Level25.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "levels/cage/frame/CageSteps.h"

namespace hx {
namespace {

constexpr int dragonStarts[] = {2, 3, 1, 0};

/// A push button: a press at its start sends it in, and once it is in it comes out again. True in the event in which
/// it has come in, when its press counts.
bool pushed(Element* button) {
    if (LevelBase::pressed(button) && LevelBase::isAtStart(button)) LevelBase::play(button);
    if (!LevelBase::hasEnded(button) || !LevelBase::isAtEnd(button)) return false;
    LevelBase::play(button, {.target = 0});
    return true;
}

/// The glow of the chosen part lights, the others fade.
void lightChosen(const ElementList& glows, int chosen) {
    for (int k = 0; k < std::ssize(glows); ++k) {
        Element* glow = glows[k];
        if (k == chosen && LevelBase::isAtStart(glow)) LevelBase::play(glow, {.speed = 4, .target = 1});
        if (k != chosen && LevelBase::isAtEnd(glow)) LevelBase::play(glow, {.speed = 4, .target = 0});
    }
}

/// A quarter step of a part with four round stops, forward or back.
void stepRound(Element* part, int step) {
    const int stop = LevelBase::getHotspot(part);
    LevelBase::play(part, {.target = (stop + step + 4) % 4, .canPlaySameAudio = true});
}

void scaleDepth(Element* element, float depth) {
    Vec3 scale = element->gameObject->localScale();
    scale.z = depth;
    element->gameObject->setLocalScale(scale);
}

Puzzles::SwapPuzzle::Setup dragonSetup() {
    using B = LevelBase25;
    return {.swapElements = B::dracoGrafClick_List,
            .places = B::empDraco_List,
            .initialPositions = {std::begin(dragonStarts), std::end(dragonStarts)},
            .solutions = {{0, 1, 2, 3}},
            .motion = {.lowerHeight = 0.015f, .heigherHeight = 0.03f, .swapSpeed = 0.1f, .raiseDirection = {-1, 0, 0}},
            .disableOnSolved = true};
}

CarriedNetwork::Setup labSetup() {
    using B = LevelBase25;
    return {.rings = {{.carrier = B::labCubes_1, .ports = B::labPorts[0]},
                      {.carrier = B::labCubes_2, .ports = B::labPorts[1]},
                      {.carrier = B::labCubes_2, .ports = B::labPorts[2]},
                      {.carrier = B::labCubes_3, .ports = B::labPorts[3]}},
            .joints = {{0, 1}, {2, 3}}};
}

}  // namespace

Level25::Level25() : stages(table(), cageRows()), dragonSwap(dragonSetup()), labNetwork(labSetup()) {
    circleLabMap = &rebuildCircleLabMap();
    // No ice at the start, on the gear or on the third disc.
    for (const Element* ice : {icegear.get(), cubeIce.get()}) dissolveAll(ice);
}

// The chain goes from the discs' square and the labyrinth's circle through the big box to the square rotators, the
// circle box and its Reveal, the round rotators and the forge.
std::vector<Stage> Level25::table() {
    return {
        {.name = "circleLab", .each = [this] { processCircleLab(); }},
        {.name = "shapeRotators", .each = [this] { processShapeRotators(); }},
        {.name = "bigBox", .each = [this] { processCirclePuzzle(); }},
        {.name = "circleBox", .each = [this] { processSquarePuzzle(); }},
        {.name = "squareRotators", .each = [this] { processRotatorSquare(); }},
        {.name = "circleRotators", .each = [this] { processRotatorCircle(); }},
        {.name = "keyForge", .each = [this] { processKeyForge(); }},
        {.name = "square", .run = [this] { return squarePickupSolved; }, .hint = 0},
        {.name = "circle", .run = [this] { return circlePickupSolved; }, .hint = 1},
        {.name = "rotator", .run = [this] { return itemRotatorSolved; }, .hint = 2},
        {.name = "reveal", .run = [this] { return circlePuzzleSolved; }, .hint = 3},
        {.name = "metal", .run = [this] { return rotatorSquareSolved; }, .hint = 4},
        {.name = "secret", .run = [this] { return didCircleItemAndMagic; }, .hint = 5},
        {.name = "liquidKey", .run = [this] { return rotatorCircleSolved; }, .hint = 6},
        {.name = "forgeMetal", .run = [this] { return itemMetalPlacedSolved; }, .hint = 7},
        {.name = "forgeFreeze", .run = [this] { return didFreezeKeySolved; }, .hint = 8},
        {.name = "gem1"},
        {.name = "gem2",
         .each =
             [this] {
                 gem2Lock.processWheel(-gem2Door->gameObject->up());
                 cage.takeGem(2);
             }},
        {.name = "gem3",
         .each =
             [this] {
                 dragLinear(gem3Slider);
                 gem3Lock.process();
                 cage.takeGem(3);
             }},
        {.name = "secretNote"},
    };
}

// The buttons choose a ring and turn it a quarter; when a turn ends the rings' points meet anew. Each numbered slider
// belongs on the point of its numeral.
void Level25::processCircleLab() {
    if (!circleLabSolved) {
        std::array<bool, 4> in{};
        for (int k = 0; k < 4; ++k) in[k] = pushed(buttonsCircle_List[k]);
        if (in[0]) ++circleLabIndex;
        if (in[1]) --circleLabIndex;
        circleLabIndex = std::clamp(circleLabIndex, 0, 2);
        lightChosen(labCubesGlow_List, circleLabIndex);
        Element* ring = labCubes_List[circleLabIndex];
        if (in[2]) stepRound(ring, 1);
        if (in[3]) stepRound(ring, -1);

        const bool turning = std::ranges::any_of(labCubes_List, [](const Element* r) { return r->animating; });
        setUsable(labSliders_List, !turning);
        if (std::ranges::any_of(labCubes_List, [](const Element* r) { return hasEnded(r); })) {
            circleLabMap = &rebuildCircleLabMap();
            // No ice at the start, on the gear or on the third disc.
            for (const Element* ice : {icegear.get(), cubeIce.get()}) dissolveAll(ice);
        }
        labSliders.process(*circleLabMap);

        const ElementList points = circleLabMap->keys();
        const auto on = [&points](const Element* slider, const Element* point) {
            return getClosestElement(slider, points, {.minimumDistance = 0.001f}) == point;
        };
        if (on(labSliders_1, empLabPath_09) && on(labSliders_2, empLabPath_02) && on(labSliders_3, empLabPath_10)) {
            // Every ring lights once each slider is home, so that the rings themselves show the labyrinth done.
            for (Element* glow : labCubesGlow_List) {
                if (!isAtEnd(glow)) play(glow, {.speed = 4, .target = 1});
            }
            play(circleDoor, {.delay = 0.5f});
            Game::switchZoomCamera(camCircle);
            circleLabSolved = true;
        }
    }
    if (!circlePickup->usable && isAtEnd(circleDoor, 0.5f)) circlePickup->usable = true;
    if (checkTakeItem(circlePickup, itemCircle)) circlePickupSolved = true;
}

// The buttons choose the first or the second disc and turn it; the third turns with the second unless ice holds it.
// All three arrows alike open the door on the square.
void Level25::processShapeRotators() {
    if (!shapeRotatorsSolved) {
        std::array<bool, 4> in{};
        for (int k = 0; k < 4; ++k) in[k] = pushed(buttonsSquare_List[k]);
        if (in[2]) --shapeRotatorIndex;
        if (in[3]) ++shapeRotatorIndex;
        shapeRotatorIndex = std::clamp(shapeRotatorIndex, 0, 1);
        lightChosen(likoviRotatorsGlow_List, shapeRotatorIndex);
        for (const auto& [pressedIn, step] : {std::pair{in[0], -1}, {in[1], 1}}) {
            if (!pressedIn) continue;
            stepRound(likoviRotators_List[shapeRotatorIndex], step);
            if (shapeRotatorIndex == 1 && isAtEnd(cubeIce)) stepRound(likoviRotators_3, step);
        }
        ice.process();
        const int first = getHotspot(likoviRotators_1);
        if (getHotspot(likoviRotators_2) == first && getHotspot(likoviRotators_3) == first) {
            shapeRotatorsSolved = true;
            play(squareDoor, {.delay = 0.5f});
            Game::switchZoomCamera(camSquare);
            play(hintCube, {.target = 0});
        }
    }
    if (!squarePickup->usable && isAtEnd(squareDoor, 0.5f)) squarePickup->usable = true;
    if (checkTakeItem(squarePickup, itemSquare)) squarePickupSolved = true;
}

// The circle opens the doors on the dragon; in order, its table turns round to the gear. Frozen, the gear no longer
// shuts the door beside it, behind which lies the rotator; turned in the lid, that opens it on a button, which turns
// the lower part round to what Reveal lights.
void Level25::processCirclePuzzle() {
    if (circlePuzzleSolved) return;
    if (checkItemPlaced(itemCircle, placeCircleZoom)) {
        placeCircleZoom->usable = false;
        setVisible(circlePlaced, true);
        play(circlePlaced);
    }
    if (hasEnded(circlePlaced)) {
        playAll({bigDoor_1, bigDoor_2});
        dragonSwap.enable();
    }
    dragonSwap.process();
    if (dragonSwap.solved && isAtStart(dragonRotator) && !dragonRotator->animating) {
        play(dragonRotator);
        castFreeze->usable = true;
        // The pieces turn away to the back of the table, where they take no more taps.
        setUsable(dracoGrafClick_List, false);
    }
    if (!gear->animating && !isAtStart(icegear)) play(gear, {.start = 0});
    updateWandTarget(itemWand, castFreeze);
    if (checkSpell(castFreeze, GestureType::Freeze)) {
        play(icegear, {.target = 0});
        clearWandTarget();
        setVisible(hintGear, false);
    }
    if (hasEnded(icegear) && isAtStart(icegear)) stop(gear);
    if (!isAtStart(frozenDoor) && !frozenDoor->focused && !isAtStart(icegear)) {
        play(frozenDoor, {.target = 0});
        rotatorPickup->usable = false;
    }
    dragLinear(frozenDoor);
    rotatorPickup->usable = isAtEnd(frozenDoor, 0.5f) && !frozenDoor->animating;
    if (checkTakeItem(rotatorPickup, itemRotator)) itemRotatorSolved = true;

    if (checkItemPlaced(itemRotator, placeRotatorZoom)) {
        play(rotatorPlaced);
        setVisible(rotatorPlaced, true);
    }
    if (startWorking(rotatorPlaced, {.usable = true})) rotatorClick->usable = true;
    if (isClip(rotatorPlaced, 1)) {
        rotateAbove(rotatorPlaced, {.speed = -1});
        if (!bigTopDoor->animating && !isAtEnd(bigTopDoor)) bigTopDoor->current = rotatorPlaced->current;
        if (animateToEnd(rotatorPlaced, 0.5f)) play(bigTopDoor);
    }
    if (hasEnded(bigTopDoor)) play(buttonRotate);
    startWorking(buttonRotate, {.usable = true});
    if (pressed(buttonRotate)) {
        // The same play as the one that brought it out, on its other clip: it sounds all the same.
        play(buttonRotate, {.canPlaySameAudio = true});
        buttonRotate->usable = false;
    }
    if (hasEnded(buttonRotate) && isAtEnd(buttonRotate) && isClip(buttonRotate, 1)) {
        play(buttonRotate, {.target = 0});
        play(bigBoxRot);
    }
    if (hasEnded(bigBoxRot)) castRevealZoom->usable = true;
    updateWandTarget(itemWand, castRevealZoom);
    if (checkSpell(castRevealZoom, GestureType::Reveal)) {
        play(eglaShow);
        castRevealZoom->usable = false;
        setVisible(eglaHint, false);
        clearWandTarget();
        circlePuzzleSolved = true;
    }
}

// The square brings out the nine buttons, each of which turns its card over and back; Reveal lights the secret letters.
void Level25::processSquarePuzzle() {
    if (squarePlaced->visible && !castSecretReveal->usable) didCircleItemAndMagic = true;
    if (checkItemPlaced(itemSquare, squarePlaceZoom)) {
        setVisible(squarePlaced, true);
        play(squarePlaced);
    }
    if (hasEnded(squarePlaced)) play(buttonsSidesHolder);
    if (isAtEnd(buttonsSidesHolder)) {
        for (int i = 0; i < std::ssize(hintButtons_List); ++i) {
            Element* button = hintButtons_List[i];
            if (pressed(button)) play(button, {.target = button->current < 0.5f ? 1 : 0});
            hintButtonsGlow_List[i]->current = button->current;
            sidesHints_List[i]->current = button->current;
        }
    }
    updateWandTarget(itemWand, castSecretReveal);
    if (checkSpell(castSecretReveal, GestureType::Reveal)) {
        play(secretLetters);
        setVisible(revealSecretHint, false);
        clearWandTarget();
        castSecretReveal->usable = false;
    }
}

bool Level25::processCodeRotators(const ElementList& rotators, std::span<const int> code, Element* camera,
                                  Element* door, Element* pickup, Element* item) {
    for (Element* rotator : rotators) rotateFacing(rotator, rotator->gameObject->forward(), {.radius = 0.05f});
    bool atCode = isAtStart(door) && !door->animating;
    for (size_t k = 0; k < rotators.size() && atCode; ++k) {
        atCode = isAtHotspot(rotators[k], code[k], {.maxOffset = 0.001f});
    }
    if (atCode) {
        Game::switchZoomCamera(camera);
        play(door, {.delay = 0.5f});
    }
    if (!pickup->usable && isAtEnd(door, 0.5f)) pickup->usable = true;
    return checkTakeItem(pickup, item);
}

void Level25::processRotatorSquare() {
    if (rotatorSquareSolved) return;
    rotatorSquareSolved =
        processCodeRotators(squareRotators_List, squareCode, camMetalPickup, doorsBottom_2, metalPickup, itemMetal);
}

void Level25::processRotatorCircle() {
    if (rotatorCircleSolved) return;
    rotatorCircleSolved =
        processCodeRotators(circleRotators_List, circleCode, camSecret, doorsBottom_1, keyLiqPickup, itemKeyLiq);
}

// The liquid key opens the forge on its mould; Fire melts the metal set over it into a stream of gold; the holder
// turns up, Force shapes the glowing key and Freeze sets it.
void Level25::processKeyForge() {
    if (keyForgeSolved) return;
    if (checkItemPlaced(itemKeyLiq, placeKeyLiq)) {
        placeKeyLiq->usable = false;
        setVisible(keyLiqPlaced, true);
        play(keyLiqPlaced);
    }
    if (hasEnded(keyLiqPlaced)) {
        playAll({keyDoors_1, keyDoors_2});
        setVisible(goldFlow, true);
    }
    if (!metalPlace->visible && !placeMetal->usable && isAtEnd(keyDoors_1, 0.5f)) placeMetal->usable = true;
    if (checkItemPlaced(itemMetal, placeMetal)) {
        castFireDissolve->usable = true;
        placeMetal->usable = false;
        setVisible(metalPlace, true);
        setVisible(hintDissolveGold, true);
        play(hintDissolveGold, {.speed = 2});
        itemMetalPlacedSolved = true;
    }
    updateWandTarget(itemWand, castFireDissolve);
    if (checkSpell(castFireDissolve, GestureType::Fire)) {
        play(metalPlace, {.speed = 0.25f});
        setVisible(hintDissolveGold, false);
        castFireDissolve->usable = false;
        clearWandTarget();
        setVisible(empFire2, true);
    }
    const float melted = metalPlace->current;
    scaleDepth(metalPlace, 1 - melted);
    scaleDepth(goldFlow, 1 + 12 * melted);
    if (hasEnded(metalPlace)) {
        play(keyHolder, {.clip = 0});
        goldFlow->gameObject->setParent(keyLiqPlaced->gameObject);
    }
    // The holder's first move ending switches it to its second clip in this same event; that is not the second move
    // ending, which only Force sets going.
    bool turnedUp = false;
    if (hasEnded(keyHolder) && isClip(keyHolder, 0)) {
        setClip(keyHolder, 1);
        castForce->usable = true;
        setVisible(forceHint, true);
        setVisible(goldFlow, false);
        turnedUp = true;
    }
    updateWandTarget(itemWand, castForce);
    if (checkSpell(castForce, GestureType::Force)) {
        play(keyHolder);
        setVisible(Key, true);
        play(dissolveKey, {.speed = 0.25f, .target = 2});
        setVisible(dissolveKey, true);
        setVisible(forceHint, false);
        clearWandTarget();
        castForce->usable = false;
    }
    if (hasEnded(dissolveKey)) {
        if (isAtHotspot(dissolveKey, 1, {.maxOffset = 0.001f})) {
            play(dissolveKey, {.speed = 0.25f, .target = 2});
        } else if (isAtHotspot(dissolveKey, 2, {.maxOffset = 0.001f})) {
            play(dissolveKey, {.speed = 0.25f, .target = 1});
        }
    }
    if (!turnedUp && hasEnded(keyHolder) && isClip(keyHolder, 1)) {
        keyFreezeCast->usable = true;
        setVisible(forceHint, true);
    }
    updateWandTarget(itemWand, keyFreezeCast);
    if (checkSpell(keyFreezeCast, GestureType::Freeze)) {
        play(dissolveKey, {.target = 3});
        keyFreezeCast->usable = false;
        setVisible(forceHint, false);
        clearWandTarget();
        didFreezeKeySolved = true;
    }
    if (hasEnded(dissolveKey) && isAtEnd(dissolveKey)) Key->usable = true;
    if (checkTakeItem(Key, itemKey)) keyForgeSolved = true;
}

HX_LEVEL(Level25)

}  // namespace hx
