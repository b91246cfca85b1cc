// The set-up of the twelfth cage, the table of its stages, its toilet box and its buttons.
#include "levels/cage/level12/Level12.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace hx {
namespace {

/// How far a door may rest from shut and still count as shut.
constexpr float shutWithin = 0.05f;
/// Beyond this a door stands open far enough for the finger to reach its dial.
constexpr float dialReach = 0.25f;

bool isShut(const Element* door) {
    return LevelBase::isAtHotspot(door, 0, {.maxOffset = shutWithin});
}

/// The two sliders of a door's pair.
std::array<Element*, 2> slidersOf(int door) {
    const int pair = door / 2;
    return {LevelBase12::toiletSlider_List[pair * 2], LevelBase12::toiletSlider_List[pair * 2 + 1]};
}

bool dialsAtCode() {
    for (size_t dial = 0; dial < LevelBase12::toiletRotator_List.size(); ++dial) {
        if (!LevelBase::isAtHotspot(LevelBase12::toiletRotator_List[dial], LevelBase12::dialCode[dial])) return false;
    }
    return true;
}

}  // namespace

Level12::Level12() : stages(table(), cageRows()) {
    play(glower);
}

// The way goes from the toilet box to its paper, the three hints and the three patterns; the key follows the third.
// The patterns can be entered without the hints, so the hints rank before them in the chain.
std::vector<Stage> Level12::table() {
    return {
        {.name = "boxFront", .run = [this] { return processBoxFront(); }},
        {.name = "boxBack", .after = {"boxFront"}, .run = [this] { return processBoxBack(); }, .hint = 0},
        {.name = "fire", .run = [this] { return processFire(); }, .hint = 1},
        {.name = "paper", .run = [this] { return processPaper(); }, .hint = 2},
        {.name = "reveal", .run = [this] { return processReveal(); }, .hint = 3},
        {.name = "buttons", .run = [this] { return processButtons(); }, .hint = 6},
        {.name = "pattern1", .run = [this] { return buttonsOneSolved; }, .hint = 4},
        {.name = "pattern2", .run = [this] { return buttonsTwoSolved; }, .hint = 5},
        {.name = "key", .after = {"buttons"}, .run = [this] { return processKey(); }},
        {.name = "gem1"},
        {.name = "gem2Lock", .each = [this] { gem2Lock.processWheel(gem2Door->gameObject->right()); }},
        {.name = "gem2"},
        {.name = "gem3Lock", .each = [this] { gem3Lock.processLever(); }},
        {.name = "gem3"},
        {.name = "secretNote"},
        {.name = "fireNotice", .each = [this] { fireNotice.process(); }},
    };
}

// A pair of sliders moves only while both of its doors are shut. Each door springs ajar at its pair's combination, and
// its dial turns while it stands open; a pair of dials at their stops frees its two locks, and the arrival of the last
// lock shuts the doors and turns the box round.
bool Level12::processBoxFront() {
    for (int pair = 0; pair < 2; ++pair) {
        if (!isAtStart(toiletDoor_List[pair * 2]) || !isAtStart(toiletDoor_List[pair * 2 + 1])) continue;
        dragLinear(toiletSlider_List[pair * 2]);
        dragLinear(toiletSlider_List[pair * 2 + 1]);
    }
    for (int door = 0; door < 4; ++door) processDoor(door);
    for (int pair = 0; pair < 2; ++pair) {
        Element* first = toiletRotator_List[pair * 2];
        Element* second = toiletRotator_List[pair * 2 + 1];
        if (!isAtStart(lockList[pair * 2]) || !isAtHotspot(first, dialCode[pair * 2]) ||
            !isAtHotspot(second, dialCode[pair * 2 + 1]))
            continue;
        setUsable({first, second}, false);
        play(lockList[pair * 2]);
        play(lockList[pair * 2 + 1]);
    }
    if (!(hasEnded(lock1) || hasEnded(lock3)) || !dialsAtCode()) return false;
    for (Element* door : toiletDoor_List) play(door, {.target = 0});
    play(boxToilet, {.delay = 0.75f});
    return true;
}

void Level12::processDoor(int index) {
    Element* door = toiletDoor_List[index];
    const auto [first, second] = slidersOf(index);
    const auto& code = doorCodes[index];
    const auto swing = [&] {
        rotateFacing(door, static_cast<float>(doorTurns[index]) * door->gameObject->up(), {.radius = 0.05f});
    };
    DoorState& state = doors[index];
    switch (state) {
        case DoorState::Closed:
            if (isAtStart(door) && isAtHotspot(first, code[0]) && isAtHotspot(second, code[1])) {
                play(door, {.target = 1});
                state = DoorState::Open;
            }
            break;
        case DoorState::Open:
            if (door->animating) break;
            swing();
            if (isShut(door)) {
                play(door, {.target = 0});
                state = DoorState::ClosedByPlayer;
            }
            break;
        case DoorState::ClosedByPlayer:
            swing();
            if (!isShut(door)) state = DoorState::Open;
            if (getHotspot(first) != code[0] || getHotspot(second) != code[1]) state = DoorState::Closed;
            break;
    }
    if (door->current > dialReach) rotateAbove(toiletRotator_List[index], {.speed = -1});
}

// The lever opens the two doors over the paper as it is pulled, and past three quarters they swing open by themselves.
bool Level12::processBoxBack() {
    dragLinear(toiletOpener);
    if (!mainToiletDoor_1->animating) mainToiletDoor_1->current = mainToiletDoor_2->current = toiletOpener->current;
    if (animateToEnd(toiletOpener, 0.75f)) {
        play(mainToiletDoor_1);
        play(mainToiletDoor_2);
        toiletPaperPickup->usable = true;
    }
    return checkTakeItem(toiletPaperPickup, itemPaper);
}

bool Level12::processFire() {
    if (!castSpell(itemWand, fireHint2Click, GestureType::Fire)) return false;
    fireHint2Click->usable = false;
    setVisible(hintBurn, false);
    setVisible(empFire, true);
    play(empFire);
    play(woodBurn);
    return true;
}

// The paper hangs from its holder once it is placed there, and unrolls as it is pulled down.
bool Level12::processPaper() {
    if (checkItemPlaced(itemPaper, placePaperZoom)) {
        placePaperZoom->usable = false;
        for (Element* part : {toiletPlaced, toiletPaper, toiletDrag}) setVisible(part, true);
        toiletDrag->usable = true;
    }
    dragLinear(toiletDrag);
    toiletPlaced->current = toiletDrag->current;
    if (!animateToEnd(toiletDrag, 0.75f)) return false;
    play(toiletPlaced);
    return true;
}

// Once the third pattern is in, the spell box waits no more, and its rank of the chain stays open.
bool Level12::processReveal() {
    if (stages.done("buttons")) return false;
    if (!castSpell(itemWand, castRevealZoom, GestureType::Reveal)) return false;
    setVisible(revealHint1, false);
    castRevealZoom->usable = false;
    play(mainBoxuPsomething, {.speed = 2});
    return true;
}

// The window's disc at its start asks for the first pattern, turned round for the second, and back with the second
// sign over the first for the third. Nothing is judged while the disc moves.
bool Level12::processButtons() {
    board.process();
    const bool secondSign = rotatingHint2->visible;
    if (!secondSign && isAtHotspot(rotatingHint, 0) && board.shows(0)) {
        board.clear(buttons_5);
        play(rotatingHint, {.canPlaySameAudio = true});
        buttonsOneSolved = true;
    } else if (!secondSign && isAtHotspot(rotatingHint, 1) && board.shows(1)) {
        board.clear(buttons_7);
        play(rotatingHint, {.target = 0, .canPlaySameAudio = true});
        setVisible(rotatingHint2, true);
        buttonsTwoSolved = true;
    } else if (secondSign && isAtHotspot(rotatingHint, 0) && board.shows(2)) {
        board.clear(buttons_5);
        play(mainBox);
        return true;
    }
    return false;
}

bool Level12::processKey() {
    if (hasEnded(mainBox)) Key->usable = true;
    return checkTakeItem(Key, itemKey);
}

HX_LEVEL(Level12)

}  // namespace hx
