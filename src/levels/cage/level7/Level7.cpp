// The set-up of the seventh cage, the table of its stages, and its coin box.
#include "levels/cage/level7/Level7.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

namespace hx {
namespace {

/// How near the contact must come to a slot's notch to catch its running slider.
constexpr float lockWindow = 0.06f;
/// The nearest that one ring knob comes to the other.
constexpr float knobGap = 1.0f / 6;

/// A running slider and the blocking slider that comes in from the other end of its slot.
struct SliderPair {
    Element* running;
    Element* blocking;
    float notch;
    int caughtAt;
};

/// What is left of the slot for one slider, with the other where it stands.
float roomBeside(const Element* other) {
    return 1 - (other->current + 0.01f);
}

float ringDistance(float a, float b) {
    float distance = std::fmod(std::fmod(a - b, 1.0f) + 1.0f, 1.0f);
    return distance > 0.5f ? 1 - distance : distance;
}

/// A knob turned from above, which may not come within a sixth of a turn of the other; knob 2's positions start at the
/// point opposite knob 1's zero.
void turnKnob(Element* knob, const Element* other) {
    const float before = knob->current;
    LevelBase::rotateAbove(knob, {.speed = -1});
    if (ringDistance(knob->current, other->current + 0.5f) < knobGap) knob->current = before;
}

bool offTheSeam(Element* knob) {
    return std::ranges::any_of(std::array{1, 2, 4, 5}, [&](int stop) { return LevelBase::isAtHotspot(knob, stop); });
}

}  // namespace

// The way goes from the coin box to the second box, the spell, the discs and the handle; the third gem lies on the coin
// box's back and is taken in the rotators' stage, the other two beside the way. The scene says what each stage waits
// for and opens.
std::vector<Stage> Level7::table() {
    return {
        {.name = "sliders", .run = [this] { return processSliders(); }},
        {.name = "ring", .run = [this] { return processRing(); }},
        {.name = "coin", .run = [this] { return processCoinDoors(); }},
        {.name = "gem3", .run = [this] { return processSecretGem(); }},
        {.name = "puzzle2", .run = [this] { return processBoxPuzzle2(); }},
        {.name = "reveal", .run = [] { return castSpell(itemWand, castReveal, GestureType::Reveal); }},
        {.name = "discs",
         .run = [this] { return discs.process() && isAtStart(rotatorSlotDoor) && !rotatorSlotDoor->animating; },
         .hintTest = [] { return !isAtStart(rotatorSlotDoor); }},
        // The discs stay free until the key has been taken, and then change nothing.
        {.name = "discsAfter",
         .run =
             [this] {
                 discs.turn();
                 return stages.done("key");
             }},
        {.name = "handle", .run = [this] { return processHandle(); }},
        {.name = "key", .run = [] { return checkTakeItem(Key, itemKey); }},
        {.name = "gem2Lock", .run = [this] { return gem2Lock.processLever(); }},
    };
}

// Each running slider shuttles between its end of the slot and the blocking slider, and is caught when it meets the
// blocking slider at its notch.
bool Level7::processSliders() {
    const std::array pairs{SliderPair{autoSlider_1, sliderMover_1, lockCentres[0], 1},
                           SliderPair{autoSlider_2, sliderMover_2, lockCentres[1], 1}};
    for (const SliderPair& pair : pairs) {
        if (isAtStart(pair.running) && pair.running->current < roomBeside(pair.blocking)) play(pair.running);
    }
    for (const SliderPair& pair : pairs) {
        const float room = roomBeside(pair.blocking);
        if (pair.running->current <= room) continue;
        pair.running->current = std::clamp(room, 0.0f, 1.0f);
        if (closeEnough(pair.running->current, pair.notch, lockWindow)) {
            play(pair.running, {.target = pair.caughtAt});
            pair.blocking->usable = false;
            pair.blocking->focused = false;
        } else {
            play(pair.running, {.target = 0});
            pair.blocking->usable = true;
        }
    }
    for (const SliderPair& pair : pairs) dragLinear(pair.blocking);
    for (const SliderPair& pair : pairs) {
        const float room = roomBeside(pair.running);
        if (pair.blocking->current > room)
            pair.blocking->current = std::clamp(room + Random::rules.range(-0.0001f, 0.0001f), 0.0f, 1.0f);
    }
    if (!empBoxCoin->animating && !sliderMover_1->usable && !sliderMover_2->usable && isAtStart(empBoxCoin))
        play(empBoxCoin, {.delay = 0.5f});
    return hasEnded(empBoxCoin);
}

// The two knobs share one ring; the doors spring ajar when neither stands where they meet, and each knob then rides the
// door it stands on.
bool Level7::processRing() {
    turnKnob(roundSlider_1, roundSlider_2);
    turnKnob(roundSlider_2, roundSlider_1);
    if (!isAtStart(coinDoors_1) || !isAtStart(coinDoors_2) || !offTheSeam(roundSlider_1) || !offTheSeam(roundSlider_2))
        return false;
    playAll(coinDoors_List, {.target = 1});
    setUsable(roundSlider_List, false);
    for (Element* click : roundSliderClick_List) setVisible(click, false);
    const auto onFirstHalf = [](Element* knob) { return getHotspot(knob) == 1 || getHotspot(knob) == 2; };
    roundSlider_1->gameObject->setParent((onFirstHalf(roundSlider_1) ? coinDoors_2 : coinDoors_1)->gameObject);
    roundSlider_2->gameObject->setParent((onFirstHalf(roundSlider_2) ? coinDoors_1 : coinDoors_2)->gameObject);
    setUsable(coinDoors_List, true);
    for (Element* knob : roundSlider_List) {
        knob->hotspots = Element::defaultHotspots;
        knob->circular = false;
        knob->hotspotSnapSpeed = 0;
    }
    return true;
}

bool Level7::processCoinDoors() {
    for (Element* door : coinDoors_List) {
        if (!door->animating) rotateFacing(door, door->gameObject->forward(), {.radius = 0.04f});
    }
    for (Element* door : coinDoors_List) animateToEnd(door, 0.25f);
    if (!coinPickup->usable && isAtEnd(coinDoors_1, 0.75f) && isAtEnd(coinDoors_2, 0.75f)) coinPickup->usable = true;
    return checkTakeItem(coinPickup, itemCoin);
}

bool Level7::processSecretGem() {
    for (int k = 0; k < 2; ++k) {
        if (turnToEnd(secretGemRot_List[k], 0.5f)) play(secretGemDoor_List[k]);
        secretGemDoor_List[k]->current = secretGemRot_List[k]->current;
    }
    if (!gem3->usable && isAtEnd(secretGemDoor_1, 0.5f) && isAtEnd(secretGemDoor_2, 0.5f)) gem3->usable = true;
    // The rotators stay live until the gem has been taken.
    const bool taken = pressed(gem3);
    cage.takeGem(3);
    return taken;
}

// The coin shows as four, four pushers drive out four coin doors, and with all four turned open the big rotator turns
// the doors over the handle.
bool Level7::processBoxPuzzle2() {
    if (checkItemPlaced(itemCoin, coinPlace)) {
        coinPlace->usable = false;
        for (Element* coin : coinPlaced_List) {
            play(coin);
            setVisible(coin, true);
        }
    }
    if (hasEnded(coinPlaced_1)) play(fourPushers);
    if (hasEnded(fourPushers)) {
        for (Element* door : doorCoinOut_List) play(door, {.target = 1});
        for (Element* click : doorCoinClick_List) setVisible(click, true);
    }
    for (Element* door : doorCoinOut_List) {
        if (hasEnded(door) && isAtHotspot(door, 1)) door->usable = true;
    }
    for (Element* door : doorCoinOut_List) {
        rotateFacing(door, door->gameObject->up(), {.radius = 0.018f});
        animateToEnd(door, 0.5f);
    }
    const bool doorsOpen =
        std::ranges::all_of(doorCoinOut_List, [](const Element* door) { return isAtEnd(door, 0.5f); });
    if (isAtStart(bigRotator) && !bigRotator->usable && doorsOpen) setUsable({bigRotator, bigRotatorClick}, true);
    rotateAbove(bigRotator, {.speed = -1});
    doorsPuzzle2_1->current = doorsPuzzle2_2->current = bigRotator->current;
    if (animateToEnd(bigRotator, 0.5f)) playAll(doorsPuzzle2_List);
    return takeBehind(doorsPuzzle2_1, rotatorPickup, itemRotator);
}

// The handle fits the slot once its door is half open, and turns the key door with it.
bool Level7::processHandle() {
    if (!rotatorPlaced->visible && !placeRotator->usable && isAtEnd(rotatorSlotDoor, 0.5f) && !handle.turning())
        placeRotator->usable = true;
    return handle.process();
}

HX_LEVEL(Level7)

}  // namespace hx
