// The boxes of the fourth cage, in the order of the chain.
#include "engine/scene/SceneObject.h"
#include "levels/cage/level4/Level4.h"

namespace hx {
namespace {

/// Only the drag's end counts as a release: the turn also answers true while the finger lies on the pivot.
bool letGo(bool turned) {
    return turned && LevelBase::currentEventType == InteractionEvent::DragEnd;
}

bool anyFocused(const ElementList& parts) {
    return std::ranges::any_of(parts, [](const Element* part) { return part->focused; });
}

}  // namespace

// Each turntable's point meets one of three points round it, a quarter at a time; at its first stop it meets none.
PointMap Level4::doorsNetworkAt(int turntable1, int turntable2) {
    const CarriedNetwork tracks{{.rings = {{.carrier = pyBoxRotator_1, .ports = {empP3_2, nullptr, nullptr, nullptr}},
                                           {.ports = {nullptr, empP3_1, empP3_5, empP3_3}},
                                           {.carrier = pyBoxRotator_2, .ports = {empP3_8, nullptr, nullptr, nullptr}},
                                           {.ports = {nullptr, empP3_9, empP3_5, empP3_7}}},
                                 .joints = {{0, 1}, {2, 3}}}};
    return tracks.networkAt(std::array{turntable1, 0, turntable2, 0});
}

// The doors box. A door that is not shut takes its turntable out of the tracks, and a slider that rests on the
// turntable's point rides along with it.
void Level4::processDoorsBox() {
    const auto stopOf = [](Element* door, Element* turntable) {
        return isAtHotspot(door, 0) ? getHotspot(turntable) : 0;
    };
    const PointMap network = doorsNetworkAt(stopOf(doorP1Box1, pyBoxRotator_1), stopOf(doorP1Box2, pyBoxRotator_2));
    ElementList occupied;
    for (const Element* slider : p1BoxSliders_List) occupied.emplace_back(getClosestElement(slider, network.keys()));

    for (Element* turntable : pyBoxRotator_List) rotateAbove(turntable, {.speed = -1});
    for (int door = 0; door < 2; ++door) processDoor(door, occupied);
    doorSliders.process(network);
}

void Level4::processDoor(int index, const ElementList& occupied) {
    Element* door = doorP1BoxList[index];
    const bool blocked = std::ranges::any_of(
        doorLocks[index], [&](int point) { return contains(occupied, empP3_List[point - 1].get()); });
    RotatorDoor& state = doorStates[index];
    if (!anyFocused(p1BoxSliders_List) && !blocked && state == RotatorDoor::Closed && !door->animating)
        play(door, {.target = 1});
    if (hasEnded(door) && getHotspot(door) == 1 && state == RotatorDoor::Closed) {
        door->usable = true;
        state = RotatorDoor::Open;
    }
    if (!blocked) rotateFacing(door, -door->gameObject->right(), {.radius = 0.03f});
    if (!door->animating && !door->focused && door->current > 0 && door->current < door->hotspots[1]) {
        play(door, {.target = 0});
        state = RotatorDoor::ClosedByPlayer;
    }
    if (getHotspot(door) == 2) checkTakeItem(index == 0 ? rot1Pickup : rot2Pickup, itemRotList[index]);
}

bool Level4::processRing(Puzzles::SquareRotatorPuzzle& ring, Element* box) {
    if (box && hasEnded(box)) ring.enable();
    return ring.process();
}

// Either knob fits either hole. The first knob that is turned to its end opens the front doors and stays there; the
// other then opens the back doors.
bool Level4::processKnobs() {
    for (int hole = 0; hole < 2; ++hole) {
        Element* knob = fittedKnobs[hole];
        for (Element* item : itemRotList) {
            if (!placeItem(item, knobHoles[hole], knob)) continue;
            play(knob);
            break;
        }
        if (hasEnded(knob) && knob->animationClip == 0) {
            setClip(knob, 1);
            knob->current = 0;
            knob->usable = true;
        }
    }
    const float before = p1Rotator2Placed->current + p1Rotator3Placed->current;
    bool released = letGo(rotateAbove(p1Rotator3Placed, {.speed = -1}));
    released |= letGo(rotateAbove(p1Rotator2Placed, {.speed = -1}));
    const float turn = p1Rotator2Placed->current + p1Rotator3Placed->current - before;

    const ElementList& doors = frontPairOpen ? p1Door2_List : p1Door1_List;
    for (Element* door : doors) door->current = std::clamp(door->current + turn, 0.f, 1.f);
    if (released) {
        const int target = getHotspot(doors.front());
        playAll(doors, {.target = target});
        for (Element* knob : {p1Rotator2Placed.get(), p1Rotator3Placed.get()})
            if (knob->focused) play(knob, {.target = target});
        if (target == 1) {
            (p1Rotator2Placed->focused ? p1Rotator2Placed : p1Rotator3Placed)->usable = false;
            if (frontPairOpen) key1Pickup->usable = true;
            frontPairOpen = true;
        }
    }
    return checkTakeItem(key1Pickup, itemKey1);
}

// Key 1 becomes a star, whose points are pushed out in the order drawn behind it. Turned, it opens the lever's doors,
// and the lever turns the box round.
bool Level4::processStar() {
    if (placeItem(itemKey1, key1PlaceHere, key1Placed)) play(key1Placed);
    if (hasEnded(key1Placed)) {
        setUsable(starButton_List, true);
        playAll(starOut_List, {.target = 1});
    }
    for (int i = 0; i < 6; ++i) {
        if (starOrderEntry.complete() || !pressed(starButton_List[i])) continue;
        play(starButton_List[i]);
        play(starOut_List[i], {.target = 2});
    }
    bool arrived = false;
    for (Element* point : starOut_List) arrived |= hasEnded(point);
    if (starOrderEntry.arrivalOf(starOut_List) == CodeEntry::Verdict::Wrong) {
        playAll(starButton_List, {.target = 0});
        playAll(starOut_List, {.target = 1});
    }
    if (arrived && starOrderEntry.complete() &&
        std::ranges::all_of(starOut_List, [](Element* point) { return getHotspot(point) == 2; })) {
        setUsable({starRotator, starRotatorControl}, true);
        play(starGlower, {.target = 1});
    }

    const bool turned = letGo(rotateAbove(starRotator, {.speed = -1}));
    if (starRotator->focused) {
        for (Element* door : p2Door_List) door->current = starRotator->current;
    }
    if (turned && starRotator->current > 0.5f) {
        play(starRotator);
        playAll(p2Door_List);
        starRotator->usable = false;
    }
    if (hasEnded(p2Door_1)) p2Lever->usable = true;
    dragToEnd(p2Lever, 0.5f);
    return hasEnded(p2Lever);
}

// Each slider turns until its bar lies along its groove, and from then on it slides. Both at the starred ends drop the
// door over key 2.
bool Level4::processTopSliders() {
    if (hasEnded(p2BoxDoor_1)) setUsable(p2BoxSlider_List, true);
    const std::array<ElementList, 2> points{ElementList{empBox1_1, empBox1_2}, ElementList{empBox2_1, empBox2_2}};
    for (int i = 0; i < 2; ++i) {
        Element* slider = p2BoxSlider_List[i];
        if (isAtHotspot(slider, 1, {.ignoreFocused = true}) || isAtHotspot(slider, 3, {.ignoreFocused = true})) {
            setHotspots(slider, 4, {.circular = true});
            dragAlongPointList(slider, points[i], -slider->gameObject->right(), {.maxSpeed = 1, .snapSpeed = 0.1f});
        } else {
            rotateAbove(slider, {.speed = -1});
        }
    }
    constexpr float reach = 0.01f;
    if (p2BoxSlider_1->usable && getClosestElement(p2BoxSlider_1, points[0], {.minimumDistance = reach}) == empBox1_1 &&
        getClosestElement(p2BoxSlider_2, points[1], {.minimumDistance = reach}) == empBox2_2) {
        play(p2BoxDropDoor);
        setUsable(p2BoxSlider_List, false);
    }
    return takeBehind(p2BoxDropDoor, key2Pickup, itemKey2);
}

// Key 2 is the dial of the code box; each stop of the code, let go in turn, puts out one light.
bool Level4::processFrontCode() {
    if (placeItem(itemKey2, rotator2Placement, rotator2Placed)) play(rotator2Placed);
    if (hasEnded(rotator2Placed)) {
        p3RotatorFrontClick->usable = true;
        playAll(sliderHintLight_List, {.speed = 3, .target = 1});
    }
    switch (frontEntry.turnDial(p3RotatorFront)) {
        case CodeEntry::Verdict::Right:
            play(sliderHintLight_List[frontEntry.entered() - 1], {.speed = 3, .target = 0});
            break;
        case CodeEntry::Verdict::Complete:
            play(sliderHintLight_List.back(), {.speed = 3, .target = 0});
            playAll(p3BoxDoorList);
            p3RotatorFrontClick->usable = false;
            break;
        case CodeEntry::Verdict::Wrong: playAll(sliderHintLight_List, {.speed = 3, .target = 1}); break;
        default: break;
    }
    return hasEnded(p3BoxDoor1);
}

// The movers go onto the three starred points; Reveal lights the stars.
bool Level4::processMovers() {
    cage.castOpens(wandCastP3, GestureType::Reveal, {hintWand});
    movers.process(moverNetwork);
    ElementList occupied;
    for (const Element* mover : p4Mover_List) occupied.emplace_back(getClosestElement(mover, moverNetwork.keys()));
    const bool onTargets = std::ranges::all_of(
        moverTargets, [&](int point) { return contains(occupied, empP2Movers_List[point - 1].get()); });
    if (!onTargets || anyFocused(p4Mover_List)) return false;
    play(p3Box, {.delay = 0.5f});
    return true;
}

bool Level4::processKeyBits() {
    if (checkItemPlaced(itemKey3, placeKey3)) {
        setVisible(placeKey3, false);
        for (Element* bit : key3Placed_List) {
            play(bit, {.target = 1});
            setVisible(bit, true);
        }
    }
    if (hasEnded(key3Placed_1) && getHotspot(key3Placed_1) == 1) setUsable(key3Placed_List, true);
    for (Element* bit : key3Placed_List) dragToEnd(bit, 0.5f);
    return std::ranges::all_of(key3Placed_List, [](const Element* bit) { return bit->visible && bit->current >= 1; });
}

bool Level4::processKeyDoor() {
    if (cage.castOpens(keyWand, GestureType::Unlock)) {
        play(keyDoor, {.target = 1});
        keyDoor->usable = true;
    }
    rotateFacing(keyDoor, keyDoor->gameObject->forward(), {.radius = 0.075f});
    if (animateToEnd(keyDoor, 0.4f)) keyPickup->usable = true;
    return checkTakeItem(keyPickup, itemKey);
}

}  // namespace hx
