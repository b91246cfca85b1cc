// The set-up of the thirteenth cage, the table of its stages, and its wheels, blocks, lock and clock box.
#include "levels/cage/level13/Level13.h"

#include <cmath>

#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace hx {
namespace {

ParticleSystem* particlesOf(const Element* part) {
    return part->gameObject->getInChildren<ParticleSystem>();
}

/// Each row of the scene's list is a point, then the points next to it.
PointMap networkOfRows(std::span<const ElementList> rows) {
    PointMap network;
    for (const ElementList& row : rows) network[row.front()] = ElementList(row.begin() + 1, row.end());
    return network;
}

void show(Element* part, bool visible) {
    if (part->visible != visible) LevelBase::setVisible(part, visible, true);
}

}  // namespace

Level13::Level13() : stages(table(), cageRows()), slidersNetwork(networkOfRows(sliderNetwork)) {}

// Three ways run side by side: from the fire drawer to the clock box and the third triangle, from the wheels to the
// second, and from the sliding box to the picture of the lock. The lock takes the three triangles and gives the key.
std::vector<Stage> Level13::table() {
    return {
        {.name = "fire", .run = [this] { return processFire(); }, .hint = 0},
        {.name = "wheels", .run = [this] { return processRotators(); }, .hint = 6},
        {.name = "slidingBox", .run = [this] { return processSlidingBox(); }, .plays = {boxTriangle}},
        {.name = "reveal", .after = {"slidingBox"}, .run = [this] { return processReveal(); }, .hint = 5},
        {.name = "triangles", .run = [this] { return processTriangles(); }, .plays = {atomBox}, .hint = 7},
        {.name = "key", .after = {"triangles"}, .run = [this] { return processKey(); }},
        {.name = "pinDial", .run = [this] { return processPinPuzzle(); }, .plays = {boxClock}},
        {.name = "pinOne", .run = [this] { return pinSolved[0]; }, .hint = 1},
        {.name = "pinTwo", .run = [this] { return pinSolved[1]; }, .hint = 2},
        {.name = "pinThree", .run = [this] { return pinSolved[2]; }, .hint = 3},
        {.name = "clockBox", .after = {"pinDial"}, .run = [this] { return processClockBox(); }, .hint = 4},
        {.name = "gem1"},
        {.name = "gem2Lock", .run = [this] { return gem2Lock.processWheel(gem2Door->gameObject->right()); }},
        {.name = "gem2"},
        {.name = "gem3Lock", .run = [this] { return gem3Lock.processWheel(-gem3Door->gameObject->up()); }},
        {.name = "gem3"},
        {.name = "secretNote"},
        {.name = "secret", .each = [this] { secret.process(); }},
    };
}

// The slider, let go past three quarters, runs home and lets the drawer down; the Fire spell burns the crate on it.
bool Level13::processFire() {
    dragLinear(sliderFire);
    if (animateToEnd(sliderFire, 0.75f)) play(fireDoor);
    if (hasEnded(fireDoor)) magicHintFire->usable = true;
    if (castSpell(itemWand, magicHintFire, GestureType::Fire)) {
        setVisible(magicHintFire, false, true);
        play(empFire);
        play(woodDissolve);
        if (ParticleSystem* flames = particlesOf(empFire)) flames->play();
    }
    if (hasEnded(empFire)) {
        if (ParticleSystem* flames = particlesOf(empFire)) flames->stop();
        pinPickup->usable = true;
    }
    fireSolved = checkTakeItem(pinPickup, itemPin);
    return fireSolved;
}

// Each wheel is three models over one another, of which one is shown: the finger turns the empty one, and the others
// follow it; let go, all three run to their nearest stop.
bool Level13::processRotators() {
    if (!rotatorsSolved) {
        for (int wheel = 0; wheel < std::ssize(rotatorsClick_List); ++wheel) {
            Element* empty = rotatorEmpty_List[wheel];
            Element* letter = rotatorLetter_List[wheel];
            Element* number = rotatorNumber_List[wheel];
            if (rotatorsClick_List[wheel]->focused) {
                rotateFacing(empty, empty->gameObject->forward(), {.radius = 0.05f, .overrideFocusedCheck = true});
                letter->current = number->current = empty->current;
                continue;
            }
            for (Element* model : {empty, letter, number}) {
                const int stop = getHotspot(model);
                if (!isAtHotspot(model, stop)) play(model, {.target = stop});
            }
        }
        // The shown models take the touch of their wheel's area, so a wheel under the finger counts as well.
        const auto shows = [](Element* model, int stop) {
            return model->visible && isAtHotspot(model, stop, {.ignoreAnimating = true, .ignoreFocused = true});
        };
        if (shows(rotatorLetter_1, wheelCode[0]) && shows(rotatorNumber_2, wheelCode[1]) &&
            shows(rotatorLetter_3, wheelCode[2]) && shows(rotatorNumber_4, wheelCode[3])) {
            play(doorTri2);
            rotatorsSolved = true;
        }
    }
    if (!rotatorsSolved) return false;
    if (!triangle2->usable && isAtEnd(doorTri2, 0.5f)) triangle2->usable = true;
    triangle2PickedUp = checkTakeItem(triangle2, itemTri2);
    return triangle2PickedUp;
}

// A block moves only to a neighbouring point that no other block holds.
bool Level13::processSlidingBox() {
    blocks.process(slidersNetwork);
    for (int block = 0; block < std::ssize(sliders_List); ++block) {
        const Vec3 at = sliders_List[block]->gameObject->position();
        const Vec3 goal = empSliders_List[slideGoals[block] - 1]->gameObject->position();
        if (glm::distance(at, goal) >= 0.001f) return false;
    }
    impossibleBoxSolved = true;
    return true;
}

// The box has turned round to its wooden cover, which the Reveal spell dissolves.
bool Level13::processReveal() {
    if (hasEnded(boxTriangle)) castRevealZoom->usable = true;
    if (!castSpell(itemWand, castRevealZoom, GestureType::Reveal)) return false;
    castRevealZoom->usable = false;
    setVisible(hintGlow, false, true);
    play(revealWood);
    triangleHintSolved = true;
    return true;
}

Element* Level13::triangleIn(int t, int s) {
    const std::array<const ElementList*, 3> rows{&tri1_spotList, &tri2_spotList, &tri3_spotList};
    return (*rows[t])[s];
}

// A triangle let go over a free place slides in; a tap on a place takes back the triangle that stands in it.
bool Level13::processTriangles() {
    rotateAbove(wheelLock, {.speed = -1});
    const std::array<Element*, 3> places{spot1Zoom, spot2Zoom, spot3Zoom};
    for (int t = 0; t < 3; ++t) {
        for (int s = 0; s < 3; ++s) {
            Element* shown = triangleIn(t, s);
            Element* item = itemTriList[t];
            const bool taken = triangleIn(0, s)->visible || triangleIn(1, s)->visible || triangleIn(2, s)->visible;
            if (checkItemPlaced(item, places[s], true) && !taken) {
                setVisible(shown, true, true);
                reset(shown);
                play(shown);
                removeSelectedItem();
            }
            if (shown->visible && isAtEnd(shown) && pressed(places[s])) takeItem(shown, item);
        }
    }
    const auto home = [](Element* shown) { return shown->visible && isAtEnd(shown); };
    trianglesSolved = isAtHotspot(wheelLock, 0) && home(tri1_spot1) && home(tri2_spot2) && home(tri3_spot3);
    return trianglesSolved;
}

bool Level13::processKey() {
    if (hasEnded(atomBox)) playAll(keyGate_List);
    if (!Key->usable && isAtEnd(keyGate_1, 0.5f)) Key->usable = true;
    keyPickedUp = checkTakeItem(Key, itemKey);
    return keyPickedUp;
}

bool Level13::ringShows(int row) {
    bool plain = true, inverse = true;
    for (int k = 0; k < std::ssize(revealCircle_List); ++k) {
        const bool lit = ringPatterns[row][k] == '1';
        plain = plain && revealCircle_List[k]->visible == lit;
        inverse = inverse && revealCircle_List[k]->visible != lit;
    }
    return plain || inverse;
}

void Level13::paintRing(float before, float after) {
    const float change = after - before;
    const int count = static_cast<int>(std::ssize(revealCircle_List));
    for (int k = 0; k < count; ++k) {
        Element* segment = revealCircle_List[k];
        const float p = static_cast<float>(k) / static_cast<float>(count);
        if (std::abs(change) < 0.5f) {
            if (before > p && after < p) {
                show(segment, false);
            } else if (before < p && after > p) {
                show(segment, true);
            } else if (before == p) {
                show(segment, change >= 0);
            }
        } else if (change > 0) {
            // Turned backward across the top.
            if (p <= before || p > after) show(segment, false);
        } else if (p < after || p > before) {
            show(segment, true);
        }
    }
}

// The pin goes in, becomes the ring's hand, and opens the three hint doors; each door closes on its ring. The box
// opens in the event in which the last door has shut.
bool Level13::processPinPuzzle() {
    if (checkItemPlaced(itemPin, pinPlacedZoom)) {
        pinPlacedZoom->usable = false;
        setVisible(pinPlaced, true, true);
        play(pinPlaced);
    }
    if (hasEnded(pinPlaced) && isClip(pinPlaced, 0)) {
        setClip(pinPlaced, 1);
        setHotspots(pinPlaced, 16, {.circular = true, .snapSpeed = 1});
        playAll(hintDoors_List);
    }
    if (isClip(pinPlaced, 1)) {
        const float before = pinPlaced->current;
        rotateAbove(pinPlaced, {.speed = -1});
        paintRing(before, pinPlaced->current);
    }
    if (!pinPlaced->focused) {
        for (int row = 0; row < std::ssize(hintDoors_List); ++row) {
            Element* door = hintDoors_List[row];
            if (!ringShows(row) || !isAtEnd(door)) continue;
            play(door, {.target = 0});
            pinSolved[row] = true;
        }
    }
    const bool shut = hasEnded(hintDoors_1) || hasEnded(hintDoors_2) || hasEnded(hintDoors_3);
    pinPuzzleSolved = shut && std::ranges::all_of(hintDoors_List, [](const Element* door) { return isAtStart(door); });
    return pinPuzzleSolved;
}

// The clock box has turned over to its cover, which turns to let the third triangle out.
bool Level13::processClockBox() {
    if (hasEnded(boxClock)) doorBox->usable = true;
    rotateFacing(doorBox, -doorBox->gameObject->up(), {.radius = 0.05f});
    if (animateToEnd(doorBox, 0.4f)) triangle3->usable = true;
    triangle3PickedUp = checkTakeItem(triangle3, itemTri3);
    return triangle3PickedUp;
}

HX_LEVEL(Level13)

}  // namespace hx
