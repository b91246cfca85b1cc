// The three boxes among the bars of the first cage.
#include "levels/cage/frame/CodeEntry.h"
#include "levels/cage/level1/Level1.h"

namespace hx {
namespace {

constexpr DragLinearOptions ticking{.vibrateLength = 0.01f};

}  // namespace

// The first slider carries the second along, which can then be pushed back alone. The first let go at its end with the
// second at its start opens the doors over the first key.
bool Level1::processCoupledSliders() {
    dragLinear(box1Slider2, ticking);
    const float before = box1Slider1->current;
    dragLinear(box1Slider1, ticking);
    offset(box1Slider2, box1Slider1->current - before);

    const bool letGo = currentEventType == InteractionEvent::DragEnd;
    if (letGo && isAtEnd(box1Slider1, 0.25f) && isAtStart(box1Slider2, 0.25f)) {
        play(box1Slider1);
        play(box1Slider2, {.target = 0});
        setUsable(box1SliderList, false);
        playAll(box1DoorList);
    }
    return takeBehind(box1Door1, key1, itemKey1);
}

bool Level1::processRomanLevers() {
    for (Element* lever : romanLevers_List) dragToEnd(lever, 0.5f);
    if (currentEventType != InteractionEvent::Update) return false;

    const Order order = restingOrder(romanLevers_List, romanLeverPullOrder);
    if (order == Order::Unfinished) return false;
    const bool solved = order == Order::Complete;
    if (solved) {
        playAll(key1Door_List);
    } else {
        setUsable(romanLevers_List, true);
    }
    playAll(romanLevers_List, {.target = 0});
    return solved;
}

bool Level1::processFirstKey() {
    if (!key1Placed->visible) revealBehind(key1Door_01, key1Place);
    if (placeItem(itemKey1, key1Place, key1Placed)) play(key1Placed);
    if (hasEnded(key1Placed)) playAll(romanBtnDoor_List);
    return hasEnded(romanBtnDoor_01);
}

// The levers go down one after another in the order of the buttons' code, rise together, and start again.
void Level1::processLeverShow() {
    constexpr int steps = std::ssize(romanLeverAnimateOrder);
    const auto lever = [](int step) { return romanLevers_List[romanLeverAnimateOrder[step]].get(); };
    if (hasEnded(romanBtnDoor_01)) {
        setUsable(rmnButton_List, true);
        play(lever(0), {.speed = 2});
    }
    for (int step = 0; step < steps; ++step) {
        if (!hasEnded(lever(step)) || !isAtEnd(lever(step))) continue;
        if (step + 1 < steps) {
            play(lever(step + 1), {.speed = 2});
        } else {
            playAll(romanLevers_List, {.speed = 2, .target = 0});
        }
    }
    if (hasEnded(lever(0)) && isAtStart(lever(0))) play(lever(0));
}

// The levers show the buttons' code while the buttons wait for it.
bool Level1::processRomanButtons() {
    processLeverShow();
    for (Element* button : rmnButton_List)
        if (pressed(button)) play(button, {.speed = 2});
    if (currentEventType != InteractionEvent::Update) return false;

    const Order order = restingOrder(rmnButton_List, romanButtonPressOrder);
    if (order == Order::Wrong) playAll(rmnButton_List, {.speed = 2, .target = 0});
    if (order != Order::Complete) return false;
    playAll(key1PlacedDoor_List);
    playAll(romanLevers_List, {.target = 0});
    setUsable(romanLevers_List, false);
    return true;
}

bool Level1::processTurnButton() {
    constexpr int comeOut = 0, pushIn = 1;
    if (hasEnded(key1PlacedDoor_01)) play(rotateBox2Btn);
    if (hasEnded(rotateBox2Btn) && isClip(rotateBox2Btn, comeOut)) rotateBox2Btn->usable = true;
    if (pressed(rotateBox2Btn)) {
        play(rotateBox2Btn, {.clip = pushIn});
        rotateBox2Btn->usable = false;
    }
    return hasEnded(rotateBox2Btn) && isClip(rotateBox2Btn, pushIn);
}

// The key uncovers a wheel, which draws two bolts; the plate that they held then turns over.
void Level1::processSecondKey() {
    if (placeItem(itemKey2, key2Place, key2Placed)) {
        setVisible(key2Place, false);
        play(key2Placed);
    }
    if (hasEnded(key2Placed)) playAll(key3Hiders_List);
    if (isAtEnd(key3Hiders_01, 0.7f) && !isAtEnd(rotatorLastBox, 0.5f)) rotatorLastBox->usable = true;

    if (turnToEnd(rotatorLastBox, 0.5f)) playAll({leftClick, rightClick});
    leftClick->current = rightClick->current = rotatorLastBox->current;
    if (hasEnded(rotatorLastBox)) play(rotateBox3);
    if (hasEnded(rotateBox3)) changeView({.from = p3Zoom, .to = leversZoom});
}

// The second key turns the box round to the rotators.
bool Level1::processRotatorsBox() {
    processSecondKey();
    if (isAtEnd(rotateBox3, 0.5f)) setUsable(rotatorsBox_List, true);
    dragToEnd(hintSlider, 0.9f);
    rotatorsBox.turn();
    return currentEventType == InteractionEvent::Update && rotatorsBox.atCode();
}

}  // namespace hx
