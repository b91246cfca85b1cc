// The set-up of the nineteenth cage, the table of its stages, and its first box's sliders, the second box's rotator
// and the third box's gear train.
#include "levels/cage/level19/Level19.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace hx {
namespace {

// The points of a grid by their numbers from 1, linked as the table says, each listing its neighbours in that order.
template <size_t L>
PointMap linkedGrid(const ElementList& points, const std::array<std::array<int, 2>, L>& links) {
    PointMap network;
    for (Element* point : points) network[point];
    for (const auto& [one, other] : links) {
        network[points[one - 1]].push_back(points[other - 1]);
        network[points[other - 1]].push_back(points[one - 1]);
    }
    return network;
}

// The columns of a grid from the bottom up, a 0 in the table for a gap.
template <size_t C, size_t H>
std::vector<std::vector<Element*>> columnsOf(const ElementList& points,
                                             const std::array<std::array<int, H>, C>& table) {
    std::vector<std::vector<Element*>> columns;
    for (const auto& column : table) {
        std::vector<Element*>& cells = columns.emplace_back();
        for (const int point : column) cells.push_back(point ? points[point - 1].get() : nullptr);
    }
    return columns;
}

// The lamps of a family with gaps, by their numbers: `numbers` are those of the members, in the family's order.
template <size_t P>
ElementList byNumber(const ElementList& family, const std::array<int, P>& numbers) {
    std::array<int, P> sorted = numbers;
    std::ranges::sort(sorted);
    ElementList lamps(static_cast<size_t>(sorted.back()));
    for (size_t k = 0; k < family.size() && k < sorted.size(); ++k) lamps[sorted[k] - 1] = family[k];
    return lamps;
}

Vec3 rightOf(const Element* part) {
    return part->gameObject->right();
}

Vec3 upOf(const Element* part) {
    return part->gameObject->up();
}

// A path's lamps in the order of `points`, the first lit where its slider starts, and the grooves between them; the
// lamps are `lamps` by their numbers from 1, each listing its neighbours in the order of `links`.
template <size_t P, size_t L>
PointMap lampNetwork(const ElementList& lamps, const std::array<int, P>& points,
                     const std::array<std::array<int, 2>, L>& links) {
    PointMap network;
    for (const int point : points) network[lamps[point - 1]];
    for (const auto& [one, other] : links) {
        network[lamps[one - 1]].push_back(lamps[other - 1]);
        network[lamps[other - 1]].push_back(lamps[one - 1]);
    }
    return network;
}

}  // namespace

Level19::Level19()
    : stages(table(), cageRows()),
      gridA({.network = linkedGrid(empMiniPuzzle_List, gridALinks),
             .columns = columnsOf(empMiniPuzzle_List, gridAColumns),
             .blocks = {{.slider = sliderA1, .length = 1, .goal = empMiniPuzzle_List[gridAGoals[0] - 1]},
                        {.slider = sliderA2, .length = 2, .goal = empMiniPuzzle_List[gridAGoals[1] - 1]}}}),
      gridB({.network = linkedGrid(empSidePuzzle_List, gridBLinks),
             .columns = columnsOf(empSidePuzzle_List, gridBColumns),
             .blocks = {{.slider = sliderB2, .length = 2, .goal = empSidePuzzle_List[gridBGoals[0] - 1]},
                        {.slider = sliderB1, .length = 3, .goal = empSidePuzzle_List[gridBGoals[1] - 1]}}}),
      glowA({.network = lampNetwork(byNumber(puzzleOneGlow_List, glowAPoints), glowAPoints, glowALinks),
             .slider = playerSlider_1,
             .start = puzzleOneGlow_01}),
      glowB1({.network = lampNetwork(puzzleTwoGlow_List, glowB1Points, glowB1Links),
              .slider = playerSlider_2,
              .start = puzzleTwoGlow_List[glowB1Points[0] - 1]}),
      glowB2({.network = lampNetwork(puzzleTwoGlow_List, glowB2Points, glowB2Links), .slider = playerSlider_3}),
      glowC({.network = lampNetwork(puzzleThreeGlow_List, glowCPoints, glowCLinks),
             .slider = playerSlider_4,
             .start = puzzleThreeGlow_List[glowCStart - 1]}) {
    for (Element* gear : gearList) gear->circular = true;
    iceGear->animateDissolve = true;
    gearHint->animateSpellHintFade = true;
    gearHint->current = 1;
}

// The hints follow the chain: the two grids and their pieces, the first box's sliders and lamps, the rotator, the
// second box's lamps, the gear train and the third box's lamps.
std::vector<Stage> Level19::table() {
    return {
        {.name = "gridA",
         .run = [this] { return gridA.process(); },
         .unusable = {sliderA1, sliderA2},
         .plays = {miniPuzzle1}},
        {.name = "sliderElement1",
         .after = {"gridA"},
         .run = [] { return takeBehind(miniPuzzle1, sliderElement_1, itemSliderElement1); },
         .hint = 0},
        {.name = "gridB",
         .run = [this] { return gridB.process(); },
         .unusable = {sliderB1, sliderB2},
         .plays = {MiiniPuzzleDoor2}},
        {.name = "sliderElement2",
         .after = {"gridB"},
         .run = [] { return takeBehind(MiiniPuzzleDoor2, sliderElement_2, itemSliderElement2); },
         .hint = 1},
        {.name = "smallSliders",
         .run = [this] { return processSliderPuzzle(); },
         .unusable = {sliderSmall_1, sliderSmall_2},
         .usable = {playerSlider_1},
         .then = [] { play(firstBox, {.delay = 0.5f}); },
         .hint = 2,
         .hintTest = [] { return !isAtStart(firstBox); }},
        {.name = "glowA", .after = {"smallSliders"}, .run = [this] { return processGlowA(); }, .plays = {firstBoxDoor}},
        {.name = "rotator",
         .after = {"glowA"},
         .run = [] { return takeBehind(firstBoxDoor, rotator, itemRotator); },
         .hint = 3},
        {.name = "lever", .after = {"rotator"}, .run = [this] { return processLever(); }, .hint = 4},
        {.name = "glowB", .after = {"lever"}, .run = [this] { return processGlowB(); }},
        {.name = "gearPickup",
         .after = {"glowB"},
         .run = [] { return takeBehind(gearDoor, gearPickup, itemGearPickup); },
         .hint = 5},
        {.name = "fire",
         .run =
             [this] {
                 if (fire.process() != SpellToggle::Cast::Forward) return false;
                 play(gearHint, {.target = 0});
                 // The train that the melted ice frees is heard from its middle gear, as long as it turns.
                 if (auto* source = gear2->gameObject->get<AudioSource>()) source->play();
                 return true;
             }},
        {.name = "gearTrain", .each = [this] { processGearTrain(); }},
        {.name = "magicGear", .run = [this] { return processGear(); }, .hint = 6},
        {.name = "glowC", .after = {"magicGear"}, .run = [this] { return processGlowC(); }, .hint = 7},
        {.name = "keyDoor", .after = {"glowC"}, .run = [this] { return processKeyDoor(); }},
        {.name = "key", .after = {"keyDoor"}, .run = [this] { return processKey(); }},
        {.name = "gem1"},
        {.name = "gem2Door", .each = [this] { gem2Lock.processHinge(-upOf(gem2Door), {.radius = 0.1f, .speed = 2}); }},
        {.name = "gem2"},
        {.name = "gem3Slider", .each = [this] { gem3Lock.processLever(); }},
        {.name = "gem3"},
        {.name = "secretNote"},
    };
}

// Each piece set into its gap slides home with its small slider, which is then pushed along the whole track. Both at
// the stars, let go, turn the box round.
bool Level19::processSliderPuzzle() {
    Element* const pieces[] = {sliderElement1, sliderElement2};
    Element* const places[] = {sliderElementPlace1, sliderElementPlace2};
    const Element* const items[] = {itemSliderElement1, itemSliderElement2};
    Element* const sliders[] = {sliderSmall_1, sliderSmall_2};
    const ElementList* const tracks[] = {&empPath1__List, &empPath2__List};
    bool home = true;
    for (size_t k = 0; k < 2; ++k) {
        if (placeItem(items[k], places[k], pieces[k])) play(pieces[k]);
        if (isAtEnd(pieces[k])) {
            dragAlongPointList(sliders[k], *tracks[k], rightOf(sliderSmall_2), {.snapSpeed = 0});
        }
        home = home && getClosestElement(sliders[k], *tracks[k]) == tracks[k]->back();
    }
    return home && !sliderSmall_1->focused && !sliderSmall_2->focused && !firstBox->animating && isAtStart(firstBox);
}

bool Level19::processGlowA() {
    if (!isAtEnd(firstBox) || !isAtStart(firstBoxDoor) || firstBoxDoor->animating) return false;
    return glowA.process(-rightOf(playerSlider_1));
}

// The rotator turned either way pushes both doors open; once the right one is past 0.4 and the rotator let go they
// open all the way. The gear wheel behind them, turned half round, closes them and sends the box round.
bool Level19::processLever() {
    if (!isAtStart(secondBox) || !playerSlider_3->usable) return false;
    if (placeItem(itemRotator, rotatorElementPlace, rotatorElement)) play(rotatorElement);
    if (isAtEnd(rotatorElement) && isClip(rotatorElement, 0)) {
        setAnimationClip(rotatorElement, 1, 0);
        rotatorElement->circular = true;
    }
    if (isClip(rotatorElement, 1)) {
        const float before = rotatorElement->current;
        rotate(rotatorElement, -upOf(rotatorElement), {.radius = 0.1f, .speed = 1});
        if (std::abs(rotatorElement->current - before) > 0.001f) {
            offset(secondBoxDoorR, 0.2f * Time::deltaTime);
            offset(secondBoxDoorL, 0.2f * Time::deltaTime);
        }
        if (secondBoxDoorR->current > 0.4f && !rotatorElement->focused && !secondBoxDoorR->animating &&
            rotatorElement->usable) {
            play(secondBoxDoorR);
            play(secondBoxDoorL);
            rotatorElement->usable = false;
        }
    }
    if (!isAtEnd(secondBoxDoorR, 0.5f)) return false;
    rotate(gears_2, upOf(gears_2), {.radius = 0.1f, .speed = 3});
    if (!isAtEnd(gears_2, 0.5f) || gears_2->focused || !gears_2->usable) return false;
    play(secondBoxDoorR, {.target = 0});
    play(secondBoxDoorL, {.target = 0});
    play(gears_2);
    gears_2->usable = false;
    play(secondBox, {.delay = 1.5f});
    return true;
}

// The first path, lit, lets the second path's slider in on its first lamp; the second, lit, sends the box back and
// opens the gear's door.
bool Level19::processGlowB() {
    if (!isAtEnd(secondBox)) return false;
    if (glowB1.process(-upOf(playerSlider_2))) {
        playerSlider_2->usable = false;
        if (isAtStart(playerSlider_3) && !playerSlider_3->animating) play(playerSlider_3);
    }
    if (!isAtEnd(playerSlider_3) || playerSlider_3->animating) return false;
    glowB2.begin(puzzleTwoGlow_List[glowB2Start - 1]);
    if (!glowB2.process(-upOf(playerSlider_3)) || !playerSlider_3->usable) return false;
    play(secondBox, {.delay = 0.5f, .target = 0});
    play(gearDoor, {.delay = 2});
    playerSlider_3->usable = false;
    return true;
}

// The first three gears turn once the ice has melted; the placed gear and the one it meets once both are done.
void Level19::processGearTrain() {
    if (isAtEnd(gearPlaced) && isClip(gearPlaced, 0) && !gearPlaced->animating) {
        setAnimationClip(gearPlaced, 1, 0);
        gearPlaced->circular = true;
    }
    const bool melted = isAtEnd(iceGear) && !iceGear->animating;
    if (melted && isClip(gear1, 0)) {
        for (size_t k = 0; k < 3; ++k) setAnimationClip(gearList[k], 1, 0);
    }
    if (isClip(gearPlaced, 1) && melted) {
        offset(gear4, Time::deltaTime);
        offset(gearPlaced, Time::deltaTime);
    }
    for (size_t k = 0; k < 3; ++k) offset(gearList[k], Time::deltaTime);
}

bool Level19::processGear() {
    if (placeItem(itemGearPickup, gear4Placed, gearPlaced)) play(gearPlaced);
    const bool turning = isClip(gearPlaced, 1) && isAtEnd(iceGear) && !iceGear->animating;
    if (!turning || !isAtStart(thirdBox) || thirdBox->animating || !thirdBox->usable) return false;
    play(thirdBox, {.delay = 0.5f});
    return true;
}

bool Level19::processGlowC() {
    if (!isAtEnd(thirdBox)) return false;
    if (!glowC.process(rightOf(playerSlider_4)) || !thirdBox->usable) return false;
    thirdBox->usable = false;
    play(thirdBox, {.target = 0});
    play(keyDoorFrameThingy);
    return true;
}

bool Level19::processKeyDoor() {
    if (!isAtEnd(keyDoorFrameThingy) || !isAtStart(keyDoor) || keyDoor->animating) return false;
    play(keyDoor);
    play(thirdBoxDoor, {.delay = 1});
    return true;
}

bool Level19::processKey() {
    if (!isAtEnd(thirdBoxDoor)) return false;
    keyPickup->usable = true;
    return checkTakeItem(keyPickup, itemKey);
}

HX_LEVEL(Level19)

}  // namespace hx
