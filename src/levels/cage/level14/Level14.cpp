// The set-up of the fourteenth cage, the table of its stages, and its boxes.
#include "levels/cage/level14/Level14.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace hx {
namespace {

/// A symbols door let go past this share of its swing swings open by itself.
constexpr float doorSwingsOn = 0.2f;
/// The crank must move by more than this between two events for the hatch to rise, at a quarter of the frame time.
constexpr float crankLifts = 0.01f;
constexpr float hatchRise = 0.25f;

bool noneFocused(const ElementList& parts) {
    return std::ranges::none_of(parts, [](const Element* part) { return part->focused; });
}

}  // namespace

Level14::Level14() : stages(table(), cageRows()) {}

// The gems come first. Three ways then run side by side: the rotor box to the symbols box and the swap box, the fan
// and its crank, and the drawer's wheels; the chain of the hints goes along them in that order.
std::vector<Stage> Level14::table() {
    return {
        {.name = "gem1Door", .run = [this] { return processGem1Door(); }},
        {.name = "gem1"},
        {.name = "gem2Lock", .each = [this] { gem2Lock.processLever(); }},
        {.name = "gem2"},
        {.name = "gem3Lock", .each = [this] { processGem3Rotator(); }},
        {.name = "gem3"},

        {.name = "startSliders", .run = [this] { return processStartSliders(); }},
        {.name = "dials",
         .after = {"startSliders"},
         .each =
             [] {
                 for (Element* dial : rotatorList) rotate(dial, -dial->gameObject->right());
             }},
        {.name = "rotorBox", .after = {"startSliders"}, .run = [this] { return dialsAreHome(); }},
        {.name = "slidersItem", .after = {"rotorBox"}, .run = [this] { return processRotorDoors(); }, .hint = 0},

        {.name = "symbolsDoor1",
         .run = [this] { return processSymbolsDoor(symbolsDoor1, symbolsDoor1->gameObject->forward()); }},
        {.name = "symbolsDoor2",
         .run = [this] { return processSymbolsDoor(symbolsDoor2, -symbolsDoor2->gameObject->forward()); }},
        {.name = "sliderBox", .after = {"symbolsDoor1", "symbolsDoor2"}, .run = [this] { return processSliderBox(); }},
        {.name = "boxSliders", .after = {"sliderBox"}, .each = [this] { processBoxSliders(); }},
        {.name = "enterPops", .after = {"sliderBox"}, .run = [this] { return processEnterButtonPops(); }},
        {.name = "enterButton", .after = {"enterPops"}, .run = [this] { return processEnterButton(); }, .hint = 1},
        {.name = "symbolsTurn", .after = {"enterButton"}, .run = [this] { return processSymbolsBoxTurn(); }},
        {.name = "swapBox", .each = [this] { processSwapBox(); }},
        {.name = "rotatorItem", .run = [this] { return processRotatorBox(); }, .hint = 2},

        {.name = "fanSpell", .run = [this] { return processFanSpell(); }},
        {.name = "crankPlaced", .after = {"fanSpell"}, .run = [this] { return processCrankPlaced(); }, .hint = 3},
        {.name = "crank", .after = {"crankPlaced"}, .each = [this] { processCrank(); }},
        {.name = "wheels",
         .each =
             [] {
                 for (Element* wheel : wheelsMain_List) rotate(wheel, wheel->gameObject->forward());
             }},
        {.name = "drawer", .run = [this] { return processWheels(); }, .hint = 4},
        {.name = "key", .run = [] { return checkTakeItem(key, itemKey); }},
        {.name = "keyInLock", .after = {"key"}, .run = [this] { return processKeyInLock(); }},
    };
}

bool Level14::processGem1Door() {
    dragLinear(doorGem1);
    if (!isAtEnd(doorGem1, 0.5f) || doorGem1->animating || doorGem1->focused || !doorGem1->usable) return false;
    play(doorGem1);
    doorGem1->usable = false;
    gem1->usable = true;
    return true;
}

// The third gem is usable from the start, and only its shutter shields it until the knob draws that aside.
void Level14::processGem3Rotator() {
    rotate(gem3Rotator, gem3Rotator->gameObject->up());
    gem3Lock.process();
}

bool Level14::processStartSliders() {
    dragLinear(startSlider1);
    dragLinear(startSlider2);
    if (startSlider1->focused || startSlider2->focused) return false;
    if (!isAtEnd(startSlider1) || !isAtEnd(startSlider2) || !isAtStart(EmpRot) || EmpRot->animating) return false;
    changeCameraForZoomArea(RotatorsZoom, camRotators2);
    Game::switchZoomCamera(camRotators2);
    play(EmpRot, {.speed = 2});
    play(valve3, {.speed = 0.58f});
    setUsable(startSliderList, false);
    setUsable(rotatorList, true);
    return true;
}

// Home is the first stop of each dial; the box opens once, whatever the dials do after.
bool Level14::dialsAreHome() {
    if (!noneFocused(rotatorList)) return false;
    if (!std::ranges::all_of(rotatorList, [](Element* dial) { return getHotspot(dial) == 0; })) return false;
    play(boxRotatorsPuzzle, {.speed = 2});
    return true;
}

bool Level14::processRotorDoors() {
    if (isAtEnd(boxRotatorsPuzzle) && isAtStart(rotatorDoorL) && !rotatorDoorL->animating) {
        play(rotatorDoorL);
        play(rotatorDoorR);
    }
    if (isAtEnd(rotatorDoorL)) sliderPickup->usable = true;
    return checkTakeItem(sliderPickup, itemSliders);
}

// A door let go within the first fifth of its swing stays where it is.
bool Level14::processSymbolsDoor(Element* door, Vec3 axis) {
    if (!rotate(door, axis) || door->current <= doorSwingsOn) return false;
    play(door);
    door->usable = false;
    return true;
}

bool Level14::processSliderBox() {
    placeSliderBox->usable = true;
    if (!checkItemPlaced(itemSliders, placeSliderBox)) return false;
    setVisible(slidersBoxPlaced, true);
    play(slidersBoxPlaced);
    placeSliderBox->visible = false;
    return true;
}

// A box slider let go at its end stays there for good; each small door follows its slider.
void Level14::processBoxSliders() {
    for (Element* slider : boxSliderList) {
        dragLinear(slider);
        if (isAtEnd(slider) && !slider->focused) slider->usable = false;
    }
    doorSmall1->current = boxSlider1->current;
    doorSmall2->current = boxSlider2->current;
}

bool Level14::processEnterButtonPops() {
    if (!isAtEnd(doorSmall1) || !isAtEnd(doorSmall2) || !noneFocused(boxSliderList) || !doorSmall1->usable)
        return false;
    enterButton->usable = true;
    play(enterButton, {.speed = 3});
    doorSmall1->usable = false;
    return true;
}

bool Level14::processEnterButton() {
    if (!pressed(enterButton)) return false;
    stop(enterButton);
    play(enterButton, {.speed = 3, .target = 0});
    enterButton->usable = false;
    return true;
}

bool Level14::processSymbolsBoxTurn() {
    if (!isAtStart(enterButton) || enterButton->animating) return false;
    if (!isAtStart(symbolsBoxPuzzle) || symbolsBoxPuzzle->animating) return false;
    play(symbolsBoxPuzzle);
    changeCameraForZoomArea(symbolsZoom, camSymbols2);
    Game::switchZoomCamera(camSymbols2);
    swap1.enable();
    return true;
}

// The pieces glide on every event, also once the picture is whole, so that none stays short of its place.
void Level14::processSwapBox() {
    if (!swap1.process() || !isAtStart(simbolsBox2) || simbolsBox2->animating) return;
    play(simbolsBox2);
    changeCameraForZoomArea(symbolsZoom, camSymbols);
    Game::switchZoomCamera(camSymbols);
}

bool Level14::processRotatorBox() {
    if (isAtEnd(simbolsBox2) && isAtStart(rotatorDoor1) && !rotatorDoor1->animating) {
        play(rotatorDoor1);
        play(rotatorDoor2);
    }
    rotatorPickup->usable = rotatorDoor1->current > doorSwingsOn;
    return checkTakeItem(rotatorPickup, itemRotator);
}

bool Level14::processFanSpell() {
    if (!castSpell(itemWand, hintFire, GestureType::Fire)) return false;
    play(hintFire, {.target = 0});
    play(spellHint);
    usedFireOnFan = true;
    placeRotator->usable = true;
    if (auto* fire = empFire->gameObject->getInChildren<ParticleSystem>()) fire->play();
    hintFire->usable = false;
    return true;
}

bool Level14::processCrankPlaced() {
    if (!checkItemPlaced(itemRotator, placeRotator)) return false;
    setVisible(rotatorPlaced, true);
    play(rotatorPlaced);
    rotatorPlaced->usable = true;
    RotatorContrl->usable = true;
    return true;
}

// Whichever way the crank turns, the fan turns forward by as much; the hatch rises while the crank keeps moving, and
// falls shut when it is let go.
void Level14::processCrank() {
    if (isClip(rotatorPlaced, 0) && isAtEnd(rotatorPlaced)) {
        setAnimationClip(rotatorPlaced, 1, 0);
        rotatorPlaced->circular = true;
    }
    rotate(rotatorPlaced, rotatorPlaced->gameObject->right());
    if (!isClip(rotatorPlaced, 1) || !usedFireOnFan) return;
    if (!rotatorPlaced->focused) {
        offset(keyBoxDoor, -Time::deltaTime);
        return;
    }
    const float moved = std::abs(rotatorPlaced->current - lastFrameRotatorCurrent);
    offset(Vent, moved);
    if (moved > crankLifts) offset(keyBoxDoor, Time::deltaTime * hatchRise);
    lastFrameRotatorCurrent = rotatorPlaced->current;
}

bool Level14::processWheels() {
    for (size_t i = 0; i < wheelsMain_List.size(); ++i) {
        Element* wheel = wheelsMain_List[i];
        if (wheel->focused || getHotspot(wheel) != rotationCorrect[i]) return false;
    }
    if (!isAtStart(ventBoxBot) || ventBoxBot->animating) return false;
    play(ventBoxBot);
    key->usable = true;
    return true;
}

// The key shows in the lock, with its sound, before the door's finale turns it.
bool Level14::processKeyInLock() {
    if (!checkItemPlaced(itemKey, keyHole)) return false;
    setVisible(keySolved, true);
    play(keySolved);
    return true;
}

HX_LEVEL(Level14)

}  // namespace hx
