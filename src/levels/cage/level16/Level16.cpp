// The set-up of the sixteenth cage, the table of its stages, and its clock, rotators box and box pieces.
#include "levels/cage/level16/Level16.h"

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace hx {
namespace {

// Every turning part of this cage but the second gem's flap lies flat on its face and turns clockwise as its stop
// rises: the finger circles it, in whatever view the last touch ended.
void turnFlat(Element* part) {
    LevelBase::rotateAbove(part, {.speed = -1});
}

void flyTo(Element* camera) {
    LevelBase::changeCameraForZoomArea(LevelBase16::boxRotatorsZoom, camera);
    Game::switchZoomCamera(camera);
}

// A part that has finished its first clip, as a needle its insertion or a disc its rise, turns in its second.
bool beginsTurning(Element* part, int stops) {
    if (!LevelBase::isClip(part, 0) || !LevelBase::isAtEnd(part)) return false;
    LevelBase::setAnimationClip(part, 1, 0);
    LevelBase::setHotspots(part, stops, {.circular = true, .snapSpeed = 1});
    return true;
}

// Doors that have opened shrink away, each in a second.
void shrinkOnceOpen(const ElementList& doors) {
    for (Element* door : doors) {
        if (!LevelBase::isAtEnd(door)) continue;
        SceneObject& object = *door->gameObject;
        object.setLocalScale(moveTowards(object.localScale(), Vec3(0), Time::deltaTime));
    }
}

ElementList joined(std::initializer_list<ElementList> lists) {
    ElementList all;
    for (const ElementList& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

}  // namespace

Level16::Level16() : stages(table(), cageRows()) {}

// The gems and the note come first. The clock's steps run before those of the boxes that give its needles, as the
// needles' pattern is judged on the tap of its button, whichever stage the player has reached.
std::vector<Stage> Level16::table() {
    return {
        {.name = "gem1"},
        {.name = "gem2Lock",
         .run =
             [this] {
                 rotate(gem2Door, -gem2Door->gameObject->right(), {.radius = 0.1f});
                 return gem2Lock.process();
             }},
        {.name = "gem2"},
        {.name = "gem3Lock", .run = [this] { return processGem3Door(); }},
        {.name = "gem3"},
        {.name = "secretNote"},
        {.name = "reveal",
         .run = [this] { return processReveal(); },
         .unusable = {clockHint, castRevealCenterClock},
         .usable = {placeNeedleAll}},
        {.name = "needles", .each = [this] { processNeedles(); }},
        {.name = "firstPiece",
         .run = [this] { return processClockDoor(clockDoorSmall_2, firstPiecePattern, boxPiece_1, itemBoxPiece_1); },
         .hint = 3},
        {.name = "secondPiece",
         .run = [this] { return processClockDoor(clockDoorSmall_1, secondPiecePattern, boxPiece_2, itemBoxPiece_2); },
         .hint = 5},
        {.name = "clockBox",
         .run = [this] { return processClockBox(); },
         .unusable = joined({needle_List, {clockButton}}),
         .hint = 7},
        {.name = "keyDoors", .after = {"clockBox"}, .run = [this] { return processKeyDoors(); }},
        // The dials stay live once they have called up the button.
        {.name = "sideDials", .each = [this] { sideDials.turn(); }},
        {.name = "sidePuzzle",
         .run = [this] { return processRotationSidePuzzle(); },
         .usable = {butRotators},
         .camera = camP3},
        {.name = "rotatorsButton",
         .after = {"sidePuzzle"},
         .run = [this] { return processRotatorsButton(); },
         .unusable = {butRotators},
         .hint = 0},
        {.name = "discs",
         .after = {"rotatorsButton"},
         .run = [this] { return processDiscs(); },
         .unusable = joined({rotator_List, rotator_areaList, rotatingClockSliderList}),
         .usable = {boxSlide3, boxSlide4, placeBoxPieceMain},
         .hint = 1},
        {.name = "rotatorsBox", .after = {"discs"}, .run = [this] { return processRotatorsBox(); }, .hint = 2},
        {.name = "firstPieceHolder", .after = {"discs"}, .run = [this] { return processFirstPiece(); }, .hint = 4},
        {.name = "secondPieceBox", .run = [this] { return processCircleDoors(); }, .hint = 6},
    };
}

Element* Level16::getNeedleAtHotspot(int hotspot, std::span<Element* const> needles) {
    const auto found = std::ranges::find_if(
        needles, [&](Element* needle) { return needle->visible && LevelBase::getHotspot(needle) == hotspot; });
    return found == needles.end() ? nullptr : *found;
}

// Each stop of the pattern takes a needle of its own: two needles on one stop count once.
bool Level16::showsPattern(std::span<const int> pattern) {
    std::vector<Element*> free(needle_List.begin(), needle_List.end());
    for (const int stop : pattern) {
        Element* needle = getNeedleAtHotspot(stop, free);
        if (!needle) return false;
        std::erase(free, needle);
    }
    return true;
}

// Each disc's own stop decides the one track of its point: home to its end, or across to the next disc when the two
// look at each other.
PointMap Level16::discNetwork() {
    PointMap network;
    for (Element* end : rotator_end_empty_List) network[end];
    for (Element* point : rotator_empty_List) network[point];
    const auto link = [&](Element* one, Element* other) {
        network[one].push_back(other);
        network[other].push_back(one);
    };
    const int discs = static_cast<int>(rotator_List.size());
    for (int k = 0; k < discs; ++k) {
        const int next = (k + 1) % discs;
        const int stop = getHotspot(rotator_List[k]);
        if (stop == discHome) link(rotator_end_empty_List[k], rotator_empty_List[k]);
        if (stop == discLinks[0] && getHotspot(rotator_List[next]) == discLinks[1])
            link(rotator_empty_List[k], rotator_empty_List[next]);
    }
    return network;
}

bool Level16::processGem3Door() {
    if (pressed(gemButton2)) play(gemButton2);
    if (!isAtEnd(gemButton2, 0.5f) || gem3Door->animating || !isAtStart(gem3Door)) return false;
    play(gem3Door);
    gem3->usable = true;
    return true;
}

// The spell's sign fades from the clock's face, and the marks of the needles light up round it.
bool Level16::processReveal() {
    if (!castSpell(itemWand, clockHint, GestureType::Reveal)) return false;
    play(clockHint, {.target = 0});
    play(rotatorsHintAll);
    return true;
}

void Level16::processNeedles() {
    for (size_t k = 0; k < needle_List.size(); ++k) {
        Element* needle = needle_List[k];
        if (checkItemPlaced(itemNeedle_List[k], placeNeedleAll)) {
            needleCtrl_List[k]->usable = true;
            setVisible(needle, true);
            play(needle);
        }
        if (!needle->visible) continue;
        // The first needle in brings the button out.
        if (beginsTurning(needle, 8) && isAtStart(miniDoor_2) && !miniDoor_2->animating) {
            play(miniDoor_1);
            play(miniDoor_2);
            play(clockButton, {.speed = 2, .delay = 0.4f});
            clockButtonClick->usable = true;
        }
        if (isClip(needle, 1)) turnFlat(needle);
    }
    // Each tap pushes the button in, or lets it out again.
    buttonTapped = pressed(clockButton) && !clockButton->animating;
    if (!buttonTapped) return;
    if (isClip(clockButton, 0)) setAnimationClip(clockButton, 1, 0);
    play(clockButton, {.speed = 2, .clip = 1, .target = clockButton->current <= 0.5f ? -1 : 0});
}

bool Level16::processClockDoor(Element* door, std::span<const int> pattern, Element* piece, Element* item) {
    if (buttonTapped && isAtStart(door) && showsPattern(pattern)) {
        play(door, {.delay = 0.5f});
        piece->usable = true;
    }
    return checkTakeItem(piece, item);
}

// The clock box turns round to its key's doors, and its small doors shut on the way.
bool Level16::processClockBox() {
    if (!buttonTapped || !isAtStart(boxClock) || !showsPattern(clockPattern)) return false;
    play(boxClock, {.speed = 0.5f, .delay = 0.5f});
    for (Element* door : clockDoorSmall_List) play(door, {.target = 0});
    return true;
}

bool Level16::processKeyDoors() {
    if (isAtEnd(boxClock) && !keyDoor1->animating && isAtStart(keyDoor1)) playAll(keyDoorList);
    return takeBehind(keyDoor1, key, itemKey);
}

bool Level16::processRotationSidePuzzle() {
    if (!sideDials.atCode() || !isAtStart(smallCircleDoor_2) || smallCircleDoor_2->animating) return false;
    for (Element* part : {smallCircleDoor_1.get(), smallCircleDoor_2.get(), butRotators.get()})
        play(part, {.delay = 0.5f});
    return true;
}

// The button sinks, its doors shut over it, and the front doors open on the discs, which rise.
bool Level16::processRotatorsButton() {
    if (!pressed(butRotators)) return false;
    play(butRotators, {.clip = 1});
    for (Element* door : smallCircleDoor_List) play(door, {.clip = 1, .delay = 0.3f});
    // Open, the doors shield nothing.
    playAll(doorFrontList);
    setUsable(doorFrontList, false);
    playAll(rotator_List, {.delay = 0.3f});
    play(Cube, {.delay = 1});
    play(boxRotatorsPuzzle, {.delay = 1});
    flyTo(camP32);
    return true;
}

bool Level16::processDiscs() {
    if (!isAtEnd(doorFront1)) return false;
    // The discs and their sliders rise under the box's face, which does not stop a finger, so they are taken only once
    // their tray stands risen out of it.
    if (!rotator_1->usable && isAtEnd(boxRotatorsPuzzle)) {
        setUsable(rotator_List, true);
        setUsable(rotatingClockSliderList, true);
    }
    const PointMap network = discNetwork();
    for (Element* disc : rotator_List) {
        beginsTurning(disc, 12);
        if (isClip(disc, 1)) turnFlat(disc);
    }
    discSliders.process(network);
    for (size_t k = 0; k < rotatingClockSliderList.size(); ++k) {
        const Element* slider = rotatingClockSliderList[k];
        if (slider->focused ||
            !closeEnough(slider->gameObject->position(), rotator_end_empty_List[k]->gameObject->position()))
            return false;
    }
    if (!rotator_1->usable) return false;
    // The discs sink and the doors shut; the box turns round, and the drum under it turns over.
    flyTo(camP3);
    playAll(doorFrontList, {.speed = 2, .target = 0});
    play(boxRotators, {.delay = 0.8f});
    play(boxRotatorsBot, {.delay = 0.9f});
    play(Cube, {.speed = 2, .target = 0});
    play(boxRotatorsPuzzle, {.speed = 2, .target = 0});
    return true;
}

bool Level16::processRotatorsBox() {
    if (isAtEnd(boxRotators) && !doorsRotators1->animating && isAtStart(doorsRotators1)) {
        playAll(doorsRotatorsList, {.delay = 0.05f});
        setUsable(doorsRotatorsList, false);
    }
    for (Element* slide : boxSlideList) dragLinear(slide);
    if (isAtEnd(boxSlide3) && isAtEnd(boxSlide4) && boxSlide3->usable && !boxSlide3->focused && !boxSlide4->focused) {
        setUsable(boxSlideList, false);
        play(rotatorsDoorNeedle2, {.speed = 2});
        needlePickup2->usable = true;
    }
    if (!checkTakeItem(needlePickup2, itemNeedle_2)) return false;
    play(rotatorsDoorNeedle2, {.speed = 2, .target = 0});
    return true;
}

// The first box piece, set on the drum, opens its four doors over a spiral; the slider led to its end lifts the spiral
// off the first needle.
bool Level16::processFirstPiece() {
    if (checkItemPlaced(itemBoxPiece_1, placeBoxPieceMain)) {
        setVisible(boxPieceMain2, true);
        play(boxPieceMain2);
        flyTo(camP33);
    }
    if (isAtEnd(boxPieceMain2) && !placeBoxPieceMain->animating && isAtStart(placeBoxPieceMain)) {
        playAll(boxPieceDoorList);
        play(placeBoxPieceMain);
        placeBoxPieceMain->usable = false;
        slider->usable = true;
    }
    shrinkOnceOpen(boxPieceDoorList);
    dragAlongPointList(slider, empCircelize_List, slider->gameObject->right());
    if (!slider->focused && getClosestElement(slider, empCircelize_List) == empCircelize_25 &&
        !boxPieceMain->animating && isAtStart(boxPieceMain)) {
        play(boxPieceMain);
        flyTo(camP3);
        slider->usable = false;
        needlePickup1->usable = true;
    }
    return checkTakeItem(needlePickup1, itemNeedle_1);
}

// The second box piece, set in its socket, shows a round door; its knob turned a quarter opens it on two rings sealed
// with wax, which the Fire spell melts. The rings set to their twins' marks open the third needle's drawer.
bool Level16::processCircleDoors() {
    if (checkItemPlaced(itemBoxPiece_2, boxPiece2Place)) {
        setVisible(boxPiece_2_Placed, true);
        play(boxPiece_2_Placed);
        boxPiece2Place->usable = false;
    }
    turnFlat(circleDoor);
    if (circleDoor->usable && !circleDoor->focused && std::ranges::count(circleDoorStops, getHotspot(circleDoor)) > 0) {
        circleDoor->usable = false;
        playAll(circleDoorBigList);
    }
    // Swung open, the halves shrink away as the box piece's doors do, and the knob on their seam with them.
    shrinkOnceOpen(circleDoorBigList);
    if (castSpell(itemWand, castFireCenter, GestureType::Fire)) {
        setVisible(empFire, true);
        play(spellHint);
        play(spellHintCenter, {.target = 0});
        play(hintFireCenter);
        play(hintFireOuter);
    }
    if (isAtEnd(spellHint) && empFire->visible) {
        setVisible(empFire, false);
        castFireCenter->visible = false;
        setUsable(ringList, true);
        for (Element* part : {ring1.get(), Circle2.get(), ring3.get(), boxPieceFrame.get()}) play(part);
    }
    // The inner ring may still be rising when the outer one has risen: it stops there, and does not run on into its
    // turn.
    if (isClip(ring1, 0) && isAtEnd(ring1, 0.001f)) {
        for (Element* ring : ringList) {
            stop(ring);
            setAnimationClip(ring, 1, 0);
            ring->circular = true;
        }
        setHotspots(ring3, 8, {.circular = true, .snapSpeed = 1});
    }
    // The outer ring takes its sixteen stops once it has first been let go.
    if (pressed(ring1) && ring1->hotspots.size() != 16) setHotspots(ring1, 16, {.circular = true, .snapSpeed = 1});
    if (isClip(ring1, 1)) {
        for (Element* ring : ringList) turnFlat(ring);
        if (!ring1->focused && !ring3->focused && getHotspot(ring1) == ringStops[0] &&
            getHotspot(ring3) == ringStops[1] && !boxLastPuzzleNeedle->animating && isAtStart(boxLastPuzzleNeedle)) {
            play(boxLastPuzzleNeedle, {.delay = 0.5f});
            needlePickup3->usable = true;
            for (Element* ring : ringList) {
                ring->usable = false;
                setHotspots(ring, 2);
            }
            play(boxPieceFrame, {.speed = 0.5f, .clip = 1, .delay = 0.5f});
        }
    }
    return checkTakeItem(needlePickup3, itemNeedle_3);
}

HX_LEVEL(Level16)

}  // namespace hx
