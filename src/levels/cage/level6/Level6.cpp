// The set-up of the sixth cage, the table of its stages, and its owl.
#include "levels/cage/level6/Level6.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Light.h"
#include "engine/scene/SceneObject.h"

namespace hx {
std::vector<std::pair<Light*, float>> Level6::litLights() {
    std::vector<std::pair<Light*, float>> lit;
    for (Light* light : Light::all()) lit.emplace_back(light, light->intensity);
    return lit;
}

// The way goes from the coin box to the niche and on to the owl; the gems and the secret lie beside it. The scene says
// what each stage waits for and opens.
std::vector<Stage> Level6::table() {
    return {
        {.name = "coinBox", .run = [this] { return processCoinBox(); }},
        {.name = "seal", .run = [this] { return processSeal(); }},
        {.name = "moon", .run = [] { return placeItem(itemRound, coinPlacePickMagic, coin1PlacedMagic); }},
        {.name = "coins", .run = [this] { return processCoins(); }},
        {.name = "eyes", .run = [this] { return processEyes(); }},
        {.name = "headTurn", .run = [this] { return processHeadTurn(); }},
        {.name = "headReturn", .run = [this] { return processHeadReturn(); }},
        {.name = "owlSliders", .run = [this] { return processOwlSliders(); }},
        {.name = "gem2Lock", .run = [this] { return gem2Lock.processLever(); }},
        {.name = "gem3Lock",
         .run = [this] { return gem3Lock.processWheel(-gem3Door->gameObject->right(), {.radius = 0.05f}); }},
        {.name = "secret", .each = [this] { secret.process(); }},
        {.name = "lights", .each = [this] { processLights(); }},
    };
}

bool Level6::processCoinBox() {
    dragToEnd(coinBoxSlider1, coinSliderHome);
    dragToEnd(coinBoxSlider2, coinSliderHome);
    const bool arrived = hasEnded(coinBoxSlider1) || hasEnded(coinBoxSlider2);
    if (arrived && isAtEnd(coinBoxSlider1) && isAtEnd(coinBoxSlider2)) {
        setUsable({coinBoxSlider1, coinBoxSlider2}, false);
        play(boxCoinDoor);
    }
    return takeBehind(boxCoinDoor, pickupItem1, itemRound, 0.6f);
}

// The seal waits for its spell until the moon is in its socket, which in a fair game the seal itself keeps from the
// finger.
bool Level6::processSeal() {
    if (stages.done("moon")) return true;
    if (castSpell(itemWand, coin2Magic, GestureType::Reveal)) {
        play(coin2DissapearDoor);
        setVisible(revealHint1, false);
        coin2Magic->usable = false;
        coinPlacePickMagic->usable = true;
    }
    if (!hasEnded(coin2DissapearDoor)) return false;
    setVisible(coin2DissapearDoor, false, false);
    return true;
}

bool Level6::processCoins() {
    if (!isAtEnd(coin2MoveDoor)) return false;
    checkTakeItem(coin2Pickup, itemCoin2);
    checkTakeItem(coin1, itemCoin1);
    return !coin2Pickup->visible && !coin1->visible;
}

// Either coin fits either eye.
bool Level6::processEyes() {
    for (const auto& [eye, place] : {std::pair{coinHeadPlaced_1, owlHeadCoin1}, {coinHeadPlaced_2, owlHeadCoin2}}) {
        if (eye->visible) continue;
        if (checkItemPlaced(itemCoin1, place) || checkItemPlaced(itemCoin2, place)) setVisible(eye, true);
    }
    return coinHeadPlaced_1->visible && coinHeadPlaced_2->visible;
}

// The beak opens, the handles come out, and the head is turned upside down, where it stays.
bool Level6::processHeadTurn() {
    if (hasEnded(head1)) playAll({owlHeadBDoor_1, owlHeadBDoor_2});
    if (hasEnded(owlHeadBDoor_1)) playAll({out1, out2, sliderPull_1, sliderPull_2, sliderPull_3, sliderPull_4});
    if (isAtEnd(sliderPull_1)) rotateAbove(empOwlHead, {.speed = -2});
    if (!isAtHotspot(empOwlHead, 1) || empOwlHead->focused) return false;
    empOwlHead->usable = false;
    play(empOwlHead, {.target = 1});
    return true;
}

// Everything goes back in, the crest opens over a button, and the button turns the box round.
bool Level6::processHeadReturn() {
    if (hasEnded(empOwlHead))
        playAll({sliderPull_1, sliderPull_2, sliderPull_3, sliderPull_4, out2, out1}, {.target = 0});
    if (hasEnded(out1)) playAll({owlHeadBDoor_1, owlHeadBDoor_2}, {.target = 0});
    if (hasEnded(owlHeadBDoor_1) && isAtStart(owlHeadBDoor_1)) play(head1, {.clip = 1});
    if (hasEnded(head1)) playAll({owlHeadTDoor_1, owlHeadTDoor_2});
    if (hasEnded(owlHeadTDoor_1) && isAtEnd(owlHeadTDoor_1)) play(owlHeadButton);
    if (hasEnded(owlHeadButton)) owlHeadButton->usable = true;
    if (pressed(owlHeadButton)) play(owlHeadButton, {.target = 0});
    return hasEnded(owlHeadButton) && isAtStart(owlHeadButton);
}

bool Level6::processOwlSliders() {
    if (hasEnded(owlBox)) setUsable({owlSlider1, owlSlider2}, true);
    dragToEnd(owlSlider1, owlSliderFree);
    dragToEnd(owlSlider2, owlSliderFree);
    const auto isFree = [](const Element* slider) { return isAtEnd(slider, 1 - owlSliderFree); };
    if (!Key->usable && isFree(owlSlider1) && isFree(owlSlider2)) Key->usable = true;
    return checkTakeItem(Key, itemKey);
}

void Level6::processLights() {
    const bool dim = Game::isZoomCamera(camSecret, true);
    for (auto& [light, bright] : lights) {
        const float goal = dim ? bright / 3 : bright;
        light->intensity += std::clamp(goal - light->intensity, -Time::deltaTime, Time::deltaTime);
    }
}

HX_LEVEL(Level6)

}  // namespace hx
