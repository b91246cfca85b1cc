// The set-up of the twenty-fourth cage, the table of its stages, its abaci, its number box and its key rotators.
#include "levels/cage/level24/Level24.h"

#include <algorithm>
#include <array>

#include "engine/core/Time.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "levels/cage/level24/NumberBoard.h"

namespace hx {
namespace {

using B = LevelBase24;

void showOnce(Element* element, bool shown) {
    if (element->visible != shown) LevelBase::setVisible(element, shown);
}

/// Sent on: a part at its start plays to its end. Taken back: one at its end plays back to its start.
void pushed(Element* part) {
    if (LevelBase::isAtStart(part)) LevelBase::play(part, {.target = 1});
}
void pulled(Element* part) {
    if (LevelBase::isAtEnd(part)) LevelBase::play(part, {.target = 0});
}

bool contains(const ElementList& list, const Element* element) {
    return std::ranges::find(list, element) != list.end();
}

/// The stop of each row of the number box, its nearest hotspot.
NumberBoard::Stops rowStops() {
    NumberBoard::Stops at{};
    for (int row = 0; row < NumberBoard::rows; ++row) at[row] = LevelBase::getHotspot(B::slidersAbak_List[row]);
    return at;
}

/// Moves `current` toward the value by at most the frame time.
void moveToward(Element* element, float value) {
    const float step = Time::deltaTime;
    element->current =
        element->current < value ? std::min(value, element->current + step) : std::max(value, element->current - step);
}

}  // namespace

Level24::Level24() : stages(table(), cageRows()) {
    abacusTaken.reserve(3);
    numberSlidersTaken.reserve(5);
    numberSlidersMap = rebuildSliderNetwork();
}

// The chain goes from the coin abacus to the square, the circle, the Reveal spell and the big abacus, the number box,
// and the key holder.
std::vector<Stage> Level24::table() {
    return {
        {.name = "coinAbacus", .each = [this] { processAbacus2(); }},
        {.name = "mathAbacus", .each = [this] { processMathAbacus(); }},
        {.name = "numberBox", .each = [this] { processNumberSlider(); }},
        {.name = "bigAbacus", .each = [this] { processAddAbacus(); }},
        {.name = "keyRotators", .each = [this] { processRotators(); }},
        {.name = "coins", .run = [this] { return abacus2Solved; }, .hint = 0},
        {.name = "square", .run = [this] { return squarePickupSolved; }, .hint = 1},
        {.name = "circle", .run = [this] { return mathAbacusSolved; }, .hint = 2},
        {.name = "reveal", .run = [this] { return revealSolved; }, .hint = 3},
        {.name = "secondRotator", .run = [this] { return addAbacusSolved; }, .hint = 4},
        {.name = "firstRotator", .run = [this] { return numberSliderSolved; }, .hint = 5},
        {.name = "keyHolder", .run = [this] { return keyHolderSolved; }, .hint = 6},
        {.name = "gem1"},
        {.name = "gem2Lock", .each = [this] { gem2Lock.processLever(); }},
        {.name = "gem2"},
        {.name = "gem3Lock", .each = [this] { gem3Lock.processButton(); }},
        {.name = "gem3"},
        {.name = "secretNote"},
    };
}

void Level24::processRod(const ElementList& beads, const ElementList& points, bool upNormal) {
    abacusTaken.clear();
    for (Element* bead : beads) {
        if (!bead->focused) abacusTaken.emplace_back(getClosestElement(bead, points));
    }
    for (Element* bead : beads) {
        const Vec3 normal = upNormal ? bead->gameObject->up() : -bead->gameObject->right();
        dragAlongPointList(bead, points, normal, {.taken = abacusTaken, .maxSpeed = 1, .snapSpeed = 0.1f});
    }
}

int Level24::farEndCount(const ElementList& points) const {
    int count = 0;
    for (auto point = points.rbegin(); point != points.rend() && contains(abacusTaken, *point); ++point) ++count;
    return count;
}

void Level24::glowOn(Element* bead, Element* point, Element* glow, const ElementList& points) {
    const bool onPoint = getClosestElement(bead, points, {.minimumDistance = 0.001f}) == point;
    if (onPoint && isAtStart(glow)) {
        play(glow, {.speed = 4});
    } else if (!onPoint && isAtEnd(glow)) {
        play(glow, {.speed = 4, .target = 0});
    }
}

// Two beads resting on the two starred seats at the far end turn both boxes round to their coins.
void Level24::processAbacus2() {
    if (abacus2Solved) return;
    processRod(abak1_List, empAbak1_List, false);
    glowOn(abak1_3, empAbak1_8, abak1Glow_3, empAbak1_List);
    glowOn(abak1_2, empAbak1_7, abak1Glow_2, empAbak1_List);
    glowOn(abak1_1, empAbak1_6, abak1Glow_1, empAbak1_List);
    if (isAtStart(revealer1) && !revealer1->animating && contains(abacusTaken, empAbak1_8) &&
        contains(abacusTaken, empAbak1_7)) {
        changeCameraForZoomArea(abak2Zoom, camAbak2Items);
        Game::switchZoomCamera(camAbak2Items);
        play(revealer1, {.delay = 0.5f});
        play(revealer2, {.delay = 0.5f});
        setUsable(abak1_List, false);
    }
    if (!coinPickup->usable && isAtEnd(revealer1, 0.5f)) coinPickup->usable = true;
    if (!coinPickup2->usable && isAtEnd(revealer1, 0.5f)) coinPickup2->usable = true;
    for (const auto& [pickup, item] : {std::pair{coinPickup.get(), itemCoin.get()}, {coinPickup2, itemCoin2}}) {
        if (!checkTakeItem(pickup, item)) continue;
        if (++numOfPickupCoins == 2) abacus2Solved = true;
    }
}

// The coins open their doors; Force pushes the diamonds on or takes them back; beads and diamonds counted as the
// boxes' rules want open the boxes, whose doors are swung open on the square and the circle.
void Level24::processMathAbacus() {
    if (mathAbacusSolved) return;
    if (checkItemPlaced(itemCoin, placeCoinZoom)) {
        play(coinPlaced_1);
        play(coinPlaced_2);
        setVisible(coinPlaced_1, true);
        setVisible(coinPlaced_2, true);
        placeCoinZoom->usable = false;
    }
    if (checkItemPlaced(itemCoin2, placeCoin2Zoom)) {
        setVisible(coinPlaced2_1, true);
        setVisible(coinPlaced2_2, true);
        play(coinPlaced2_1);
        play(coinPlaced2_2);
        placeCoin2Zoom->usable = false;
    }
    if (hasEnded(coinPlaced_1)) {
        play(doorCoin1);
        play(doorCoin2);
    }
    if (hasEnded(coinPlaced2_1)) {
        play(doorCoin2_1);
        play(doorCoin1_2);
    }
    if (hasEnded(doorCoin1)) setUsable({castForceZoom, castForceDownZoom}, true);

    // The shown hints mark the diamond pushed last and the next one to push.
    static constexpr std::array<std::array<bool, 3>, 4> hintsShown{
        {{true, false, false}, {true, true, false}, {false, true, true}, {false, false, true}}};
    const int n = diamondAbacusNum;
    if (n >= 0 && n <= 3) {
        const std::array<Element*, 3> hints{hintForceAba_3, hintForceAba_2, hintForceAba_1};
        const std::array<Element*, 3> diamonds{autoMoveAba_3, autoMoveAba_2, autoMoveAba_1};
        for (int k = 0; k < 3; ++k) showOnce(hints[k], hintsShown[n][k]);
        for (int k = 0; k < 3; ++k) k < n ? pushed(diamonds[k]) : pulled(diamonds[k]);
    }
    if (n != 0) updateWandTarget(itemWand, castForceZoom);
    if (n != 3) updateWandTarget(itemWand, castForceDownZoom);
    if (checkSpell(castForceZoom, GestureType::Force)) {
        clearWandTarget();
        --diamondAbacusNum;
    }
    if (checkSpell(castForceDownZoom, GestureType::Force)) {
        clearWandTarget();
        ++diamondAbacusNum;
    }

    processRod(start1AbaSlider_List, empStart1AbaSlider_List, false);
    glowOn(start1AbaSlider_3, empStart1AbaSlider_8, abak2Glow_3, empStart1AbaSlider_List);
    glowOn(start1AbaSlider_2, empStart1AbaSlider_7, abak2Glow_2, empStart1AbaSlider_List);
    glowOn(start1AbaSlider_1, empStart1AbaSlider_6, abak2Glow_1, empStart1AbaSlider_List);
    const int beads = std::min(farEndCount(empStart1AbaSlider_List), 3);

    const auto openBox = [](Element* box, bool rule) {
        if (isAtStart(box) && !box->animating && rule) play(box, {.speed = 0.75f, .delay = 0.5f});
        if (box->usable && box->current > 0.01f) {
            Game::switchZoomCamera(camHintBox);
            box->usable = false;
        }
    };
    openBox(addBox, beads + diamondAbacusNum == 5);
    openBox(subBox, diamondAbacusNum == beads + 2);

    if (isAtEnd(addBox)) {
        rotateFacing(doorsBack_1, doorsBack_1->gameObject->up(), {.radius = 0.05f});
        if (animateToEnd(doorsBack_1, 0.5f)) squarePickup->usable = true;
        if (checkTakeItem(squarePickup, itemSquare)) squarePickupSolved = true;
    }
    if (isAtEnd(subBox)) {
        rotateFacing(doorsBack_2, doorsBack_2->gameObject->up(), {.radius = 0.05f});
        if (animateToEnd(doorsBack_2, 0.5f)) circlePickup->usable = true;
        checkTakeItem(circlePickup, itemCircle);
    }
    if (!circlePickup->visible && !squarePickup->visible) {
        mathAbacusSolved = true;
        playAll({hintForceAba_1, hintForceAba_2, hintForceAba_3}, {.target = 0});
    }
}

PointMap Level24::rebuildSliderNetwork() {
    const ElementList& slots = empSlidersAbak_List;
    PointMap network;
    for (Element* slot : slots) network[slot];
    for (const auto& [a, b] : NumberBoard::links(rowStops())) {
        network[slots[a]].emplace_back(slots[b]);
        network[slots[b]].emplace_back(slots[a]);
    }
    return network;
}

// The circle opens the box; the buttons slide the rows a column at a time, and the tiles go from slot to slot until
// the three middle columns hold what the plaque wants. The box then closes, and its door opens on the first rotator.
void Level24::processNumberSlider() {
    if (numberSliderSolved) return;
    if (checkItemPlaced(itemCircle, placeCircleZoom)) {
        placeCircleZoom->usable = false;
        setVisible(circlePlaced, true);
        play(circlePlaced);
    }
    if (hasEnded(circlePlaced)) play(boxMath);
    if (isAtEnd(boxMath)) {
        for (int row = 0; row < NumberBoard::rows; ++row) {
            Element* rail = slidersAbak_List[row];
            for (const auto& [button, step] : {std::pair{upButton_List[row].get(), 1}, {downButton_List[row], -1}}) {
                if (pressed(button) && isAtStart(button)) play(button);
                if (!hasEnded(button) || !isAtEnd(button)) continue;
                play(button, {.target = 0});
                const int stop = getHotspot(rail);
                if (stop + step >= 0 && stop + step < NumberBoard::stops) play(rail, {.target = stop + step});
            }
        }
        if (std::ranges::any_of(slidersAbak_List, [](const Element* rail) { return hasEnded(rail); })) {
            numberSlidersMap = rebuildSliderNetwork();
        }
        numberSlidersTaken.clear();
        for (Element* tile : numbersSlide_List) {
            if (!tile->focused) numberSlidersTaken.emplace_back(getClosestElement(tile, numberSlidersMap.keys()));
        }
        for (Element* tile : numbersSlide_List) {
            dragAlongPointNetwork(tile, numberSlidersMap, -tile->gameObject->right(),
                                  {.taken = numberSlidersTaken, .maxSpeed = 1, .snapSpeed = 0.1f});
        }
        std::array<int, NumberBoard::columns> sums{};
        const NumberBoard::Stops at = rowStops();
        for (size_t k = 0; k < numbersSlide_List.size(); ++k) {
            const Element* slot = getClosestElement(numbersSlide_List[k], numberSlidersMap.keys());
            const auto index = std::ranges::find(empSlidersAbak_List, slot) - empSlidersAbak_List.begin();
            sums[NumberBoard::columnOf(static_cast<int>(index), at)] += tileValues[k];
        }
        // The plaque reads from the left, where the higher columns stand.
        if (!boxMath->animating && sums[4] == columnSums[0] && sums[3] == columnSums[1] && sums[2] == columnSums[2]) {
            for (const ElementList* parts : {&numbersSlide_List, &upButton_List, &downButton_List}) {
                for (Element* part : *parts) {
                    part->usable = false;
                    part->focused = false;
                }
            }
            // The plaque's rim lights to say the board is done, and the box turns away after it.
            solution254->current = 1;
            play(boxMath, {.delay = 0.5f, .target = 0});
        }
    }
    if (hasEnded(boxMath) && isAtStart(boxMath)) play(doorRotator1);
    if (!rotator1Pickup->usable && isAtEnd(doorRotator1, 0.5f)) rotator1Pickup->usable = true;
    if (checkTakeItem(rotator1Pickup, itemRotator1)) numberSliderSolved = true;
}

// The square opens the box; Reveal lights the total wanted, each digit dimming once the beads make it; at that total
// the lamp by the window ticks and the box closes, and its door opens on the second rotator.
void Level24::processAddAbacus() {
    if (addAbacusSolved) return;
    if (checkItemPlaced(itemSquare, placeSquareZoom)) {
        placeSquareZoom->usable = false;
        setVisible(squarePlaced, true);
        play(squarePlaced);
    }
    if (hasEnded(squarePlaced)) play(abakusBigBox);
    if (isAtEnd(abakusBigBox)) {
        updateWandTarget(itemWand, castRevealZoom);
        if (checkSpell(castRevealZoom, GestureType::Reveal)) {
            revealSolved = true;
            setVisible(hintReveal, false);
            playAll({bigHint5, bigHint3, bigHint2}, {.speed = 2, .target = 1});
            clearWandTarget();
        }
        const std::array<const ElementList*, 4> beads{&bigAba1Slider_List, &bigAba2Slider_List, &bigAba3Slider_List,
                                                      &bigAba4Slider_List};
        const std::array<const ElementList*, 4> glows{&bigAba1Glow_List, &bigAba2Glow_List, &bigAba3Glow_List,
                                                      &bigAba4Glow_List};
        const std::array<const ElementList*, 4> points{&empBigAba1_List, &empBigAba2_List, &empBigAba3_List,
                                                       &empBigAba4_List};
        total = 0;
        for (size_t rod = 0; rod < beads.size(); ++rod) {
            processRod(*beads[rod], *points[rod], true);
            total += rodWeights[rod] * farEndCount(*points[rod]);
            for (size_t i = 0; i < beads[rod]->size(); ++i) {
                glowOn((*beads[rod])[i], (*points[rod])[i + 4], (*glows[rod])[i], *points[rod]);
            }
        }
        if (!hintReveal->visible) {
            const int digits[] = {total / 100 % 10, total / 10 % 10, total % 10};
            const int wanted[] = {bigTotal / 100 % 10, bigTotal / 10 % 10, bigTotal % 10};
            Element* hints[] = {bigHint5, bigHint3, bigHint2};
            for (int k = 0; k < 3; ++k) moveToward(hints[k], digits[k] == wanted[k] ? 0.5f : 1.0f);
        }
        if (total == bigTotal && !abakusBigBox->animating && isAtEnd(abakusBigBox)) {
            // The lamp by the window ticks to say the total is made, and the box turns away after it.
            bigHint532->current = 1;
            play(abakusBigBox, {.delay = 0.5f, .target = 0});
        }
    }
    if (hasEnded(abakusBigBox) && isAtStart(abakusBigBox)) play(doorRotator2);
    if (!rotator2Pickup->usable && isAtEnd(doorRotator2, 0.5f)) rotator2Pickup->usable = true;
    if (checkTakeItem(rotator2Pickup, itemRotator2)) addAbacusSolved = true;
}

// Either rotator fits either socket. The key holder rises with the more turned rotator; once one is turned home its
// doors open with the other.
void Level24::processRotators() {
    if (rotatorsSolved) return;
    for (const auto& [socket, placed] :
         {std::pair{circlePlaceClick_1.get(), rotator1Placed.get()}, {circlePlaceClick_2, rotator2Placed}}) {
        const bool steel = checkItemPlaced(itemRotator2, socket);
        if (!steel && !checkItemPlaced(itemRotator1, socket)) continue;
        // The rotator in the socket looks as the one put in: its materials 1 and 2 are the brass one and the steel.
        MeshRenderer* look = placed->gameObject->get<MeshRenderer>();
        look->materialAt(1).cutoff = steel ? 1.0f : 0.0f;
        look->materialAt(2).cutoff = steel ? 0.0f : 1.0f;
        setVisible(placed, true);
        play(placed, {.clip = 0});
        socket->usable = false;
    }
    for (Element* placed : {rotator1Placed.get(), rotator2Placed.get()}) {
        if (!hasEnded(placed) || !isClip(placed, 0)) continue;
        setClip(placed, 1);
        setHotspots(placed, 2, {.circular = false, .snapSpeed = 1});
    }
    for (Element* placed : {rotator1Placed.get(), rotator2Placed.get()}) {
        if (!isClip(placed, 1)) continue;
        rotateAbove(placed, {.speed = -1});
        animateToEnd(placed, 0.5f);
    }
    const auto turned = [](const Element* placed) { return isClip(placed, 1) ? placed->current : 0.0f; };
    const float t1 = turned(rotator1Placed);
    const float t2 = turned(rotator2Placed);
    if (isAtEnd(rotator1Placed) || isAtEnd(rotator2Placed)) {
        if (!isAtEnd(keyHolder)) play(keyHolder);
        keyDoor_1->current = std::min(t1, t2);
        keyDoor_2->current = std::min(t1, t2);
    } else {
        keyHolder->current = std::max(t1, t2);
    }
    Key->usable = isAtEnd(keyDoor_1, 0.5f);
    if (Key->usable) keyHolderSolved = true;
    if (checkTakeItem(Key, itemKey)) rotatorsSolved = true;
}

HX_LEVEL(Level24)

}  // namespace hx
