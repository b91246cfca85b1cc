// The set-up of the eighteenth cage, the table of its stages, and its star panel, magnet, key box, planet box and swap
// lab.
#include "levels/cage/level18/Level18.h"

#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "levels/cage/level18/LetterWindow.h"

namespace hx {

Level18::Level18()
    : stages(table(), cageRows()),
      stars({.layers = {buttonStar_List},
             .patterns = {patternOf(starPatterns[0]), patternOf(starPatterns[1]), patternOf(starPatterns[2])},
             .inverse = true,
             .press = TogglePattern::Press::AtRest,
             .followers = {mapGlowers_List}}),
      labSwap(
          {.swapElements = swappersBoard_List,
           .places = empSwappers_List,
           .initialPositions = {labStarts.begin(), labStarts.end()},
           .solutions = {{0, 1, 2, 3}},
           .motion = {.lowerHeight = 0.015f, .heigherHeight = 0.03f, .swapSpeed = 0.25f, .raiseDirection = {1, 0, 0}},
           .disableOnSolved = false}) {
    for (size_t k = 0; k < castIce_List.size(); ++k) {
        gearIce.emplace_back(SpellToggle::Setup{.wand = itemWand,
                                                .target = castIce_List[k],
                                                .part = iceGears_List[k],
                                                .effect = empFire_List[k],
                                                .showsEffect = false});
    }
    // The star buttons' lights glow as deep as the buttons are in.
    for (Element* light : mapGlowers_List) light->animateMaterialTo = 1;
    labSwap.enable();
}

std::string Level18::patternOf(const std::array<int, 10>& row) {
    std::string marks;
    for (const int mark : row) marks += mark == 1 ? '1' : '0';
    return marks;
}

int Level18::nextCodeEntry(int matched, int button) {
    const bool next = matched >= 0 && matched < static_cast<int>(rounderSolution.size()) &&
                      rounderSolution[static_cast<size_t>(matched)] == button;
    return next ? matched + 1 : 0;
}

// The hints follow the chain: the planet box's front, then its back and the labyrinth piece, the swap lab, the star
// panel's triangle and square with the magnet, the glass, the key box's code and its doors.
std::vector<Stage> Level18::table() {
    return {
        {.name = "stars", .run = [this] { return processDragonRotator(); }},
        {.name = "triangle", .run = [this] { return buttonsTriSolved; }, .hint = 3},
        {.name = "magnet", .run = [] { return takeBehind(moveDoor, magnetPickup, itemMagnet); }, .hint = 4},
        {.name = "glass", .after = {"magnet"}, .run = [this] { return processMagnet(); }, .hint = 5},
        // The code right, the box comes out and the sign of Unlock shows on its dark seat.
        {.name = "code",
         .run = [this] { return processGlassSlider(); },
         .plays = {boxKey},
         .shows = {hintUnlock},
         .hint = 6},
        {.name = "rotators", .run = [this] { return processRotatorSystem(); }, .hint = 1},
        {.name = "planetsFront", .run = [this] { return rotatePlanetsOneSolved; }, .hint = 0},
        {.name = "swapLab", .run = [this] { return processSwapLab(); }, .hint = 2},
        {.name = "keyDoors", .after = {"code"}, .run = [this] { return processKeyPickup(); }, .hint = 7},
        {.name = "key", .after = {"keyDoors"}, .run = [] { return checkTakeItem(Key, itemKey); }},
        {.name = "gem1Ice", .run = [this] { return gem1Lock.processIce(); }},
        {.name = "gem1"},
        {.name = "gem2Knob", .each = [this] { gem2Lock.processAbove(); }},
        {.name = "gem2"},
        {.name = "gem3"},
        {.name = "secretNote"},
        {.name = "secret", .each = [this] { secret.process(); }},
    };
}

// The hint drum turns freely; each pattern, or its inverse, opens its bolt or the gem's door once, and sends the stars
// back out.
bool Level18::processDragonRotator() {
    rotateFacing(startHintRotator, startHintRotator->gameObject->forward(), {.radius = 0.1f});
    stars.process();
    if (isAtStart(moveSquare) && stars.shows(0)) {
        play(moveSquare);
        stars.clear(buttonStar_01);
    }
    if (isAtStart(moveTri) && stars.shows(1)) {
        play(moveTri);
        stars.clear();
        buttonsTriSolved = true;
    }
    if (isAtStart(moveDoor) && isAtEnd(moveSquare, 0.2f) && isAtEnd(moveTri, 0.2f)) play(moveDoor);
    if (isAtStart(gem3Door) && !gem3Door->animating && stars.shows(2)) {
        gem3->usable = true;
        play(gem3Door, {.delay = 0.5f});
        Game::switchZoomCamera(camGem3);
        stars.clear();
    }
    return isAtEnd(gem3Door) && !magnetPickup->visible;
}

// The magnet set in the groove is pulled up, and past a quarter runs on by itself with the glass.
bool Level18::processMagnet() {
    if (checkItemPlaced(itemMagnet, mangetPutIn)) {
        setVisible(magnetPlaced, true, true);
        play(magnetPlaced);
        mangetPutIn->usable = false;
    }
    if (isAtEnd(magnetPlaced)) {
        dragLinear(empMagnetHelp);
        animateToEnd(empMagnetHelp, 0.25f);
    }
    if (!glassPickup->usable && isAtEnd(empMagnetHelp, 0.25f)) glassPickup->usable = true;
    return checkTakeItem(glassPickup, itemGlass);
}

bool Level18::processGlassSlider() {
    if (checkItemPlaced(itemGlass, placeGlass)) {
        placeGlass->usable = false;
        setVisible(glassPlaced, true, true);
    }
    dragLinear(letterSlider);
    for (size_t i = 0; i < letters_List.size(); ++i) {
        const bool shows = glassPlaced->visible && LetterWindow::shows(static_cast<int>(i), letterSlider->current);
        setVisible(letters_List[i], shows, true);
    }
    if (checkItemPlaced(itemRound, circePlaceZoom)) {
        setVisible(circlePlaced, true, true);
        play(circlePlaced);
        circePlaceZoom->usable = false;
        setVisible(circePlaceZoom, false, false);
    }
    if (isAtEnd(circlePlaced)) rotateAbove(rounder, {.speed = -1});
    processHiddenButtons();
    lightCodeEntries();
    return currentRounderIndex == static_cast<int>(rounderSolution.size());
}

// The lamp of each entry of the code, drawn in a material of the key box of its own from 1 on, is lit while that entry
// stands matched.
void Level18::lightCodeEntries() {
    std::vector<bool> taken;
    for (size_t k = 0; k < rounderSolution.size(); ++k) taken.push_back(static_cast<int>(k) < currentRounderIndex);
    lightMarks(boxKey, 1, taken);
}

// The dial's window bares one button at each stop but the first; a press counts once it has arrived.
void Level18::processHiddenButtons() {
    for (size_t j = 0; j < buttonsHidden_List.size(); ++j) {
        Element* button = buttonsHidden_List[j];
        button->usable = isAtHotspot(rounder, static_cast<int>(j) + 1);
        if (pressed(button)) play(button);
        if (!hasEnded(button) || !isAtEnd(button)) continue;
        play(button, {.target = 0});
        currentRounderIndex = nextCodeEntry(currentRounderIndex, static_cast<int>(j));
    }
}

// Front: each rotator turns its own ring. Back: the lever pushes the gears out, where Freeze and Fire form and melt
// their ice, and the free gears turn together.
bool Level18::processRotatorSystem() {
    if (isAtEnd(rotatePlanets)) {
        dragLinear(leverPlanets);
        gearsRotate->current = leverPlanets->current;
        if (gearsRotate->current > 0.5f) {
            for (const SpellToggle& ice : gearIce) ice.process();
        }
    }
    planets.process();
    lightRests(frontRing_List, 1);
    lightRests(backRing_List, 1 + RingBox::rings);
    rotatePlanetsOneSolved = rotatePlanetsOneSolved || planets.frontSolved();
    if (!labyrinthPickup->usable && isAtEnd(doorPlanets_1)) labyrinthPickup->usable = true;
    return checkTakeItem(labyrinthPickup, itemLab);
}

// Each ring's mark on the ray, drawn in a material of the box of its own from `firstMaterial` on, lights up while the
// ring's planet rests there.
void Level18::lightRests(const ElementList& rings, size_t firstMaterial) {
    std::vector<bool> there;
    for (Element* ring : rings) there.push_back(isAtHotspot(ring, ringSolution));
    lightMarks(rotatePlanets, firstMaterial, there);
}

// Mark k, drawn in material `firstMaterial` + k of `owner`, glows while `lit[k]` holds.
void Level18::lightMarks(Element* owner, size_t firstMaterial, const std::vector<bool>& lit) {
    MeshRenderer* mesh = owner->gameObject->get<MeshRenderer>();
    if (!mesh || mesh->materialCount() < firstMaterial + lit.size()) return;
    for (size_t k = 0; k < lit.size(); ++k) {
        mesh->materialAt(firstMaterial + k).emissionColor = lit[k] ? Color{1.4f, 1.0f, 0.35f, 1} : Color{0};
    }
}

// The labyrinth piece completes board 3; with the boards in order the fixed board closes up to them, and the slider
// runs along the path to board 1, which rises with it and the circle piece.
bool Level18::processSwapLab() {
    if (checkItemPlaced(itemLab, swappersBoard_3) && !swappersBoardGrafic_3->visible) {
        setVisible(swappersBoardGrafic_3, true, true);
        play(swappersBoardGrafic_3);
    }
    labSwap.process();
    if (isAtStart(staticBoard) && labSwap.solved && swappersBoardGrafic_3->visible && isAtEnd(swappersBoardGrafic_3)) {
        play(staticBoard);
        setUsable(swappersBoard_List, false);
    }
    if (!isAtEnd(staticBoard)) return false;
    dragAlongPointList(sliderBoard, empPath_List, sliderBoard->gameObject->forward(), {.maxSpeed = 1, .snapSpeed = 0});
    if (isAtStart(swappersBoardGrafic_1) &&
        getClosestElement(sliderBoard, empPath_List, {.minimumDistance = 0.001f}) == empPath_13) {
        play(swappersBoardGrafic_1);
        sliderBoard->usable = false;
        sliderBoard->focused = false;
        sliderBoard->gameObject->setParent(empPath_13->gameObject, Keep::WorldPose);
    }
    if (!roundPickup->usable && isAtEnd(swappersBoardGrafic_1)) roundPickup->usable = true;
    return checkTakeItem(roundPickup, itemRound);
}

// Once the box has come out, Unlock opens its doors on the key.
bool Level18::processKeyPickup() {
    if (!isAtEnd(boxKey)) return false;
    if (castSpell(itemWand, castUnlockZoom, GestureType::Unlock)) {
        castUnlockZoom->usable = false;
        setVisible(hintUnlock, false, true);
        play(keyDoor_1);
        play(keyDoor_2);
    }
    if (Key->usable || !isAtEnd(keyDoor_1)) return false;
    Key->usable = true;
    keyPickupSolved = true;
    return true;
}

HX_LEVEL(Level18)

}  // namespace hx
