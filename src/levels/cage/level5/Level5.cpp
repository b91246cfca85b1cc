// The set-up of the fifth cage, the table of its stages, its boxes and its diamond sockets.
#include "levels/cage/level5/Level5.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace hx {
namespace {

using Puzzles::Grid;
using Puzzles::squareGridMover;

/// Heat rays grow by this much of their length in a second.
constexpr float rayGrowth = 10;

bool allHidden(std::initializer_list<const Element*> parts) {
    return std::ranges::none_of(parts, [](const Element* part) { return part->visible; });
}

}  // namespace

Grid<bool> Level5::wallsOf(int grid) {
    std::vector<bool> walls;
    for (const std::string_view row : gridWalls[grid - 1])
        for (const char cell : row) walls.push_back(cell == 'W');
    return Grid<bool>(walls);
}

squareGridMover Level5::gridOf(int grid) {
    const std::array places{&empP1Squares_List, &empP2Squares_List, &empP3Squares_List};
    const std::array tiles{&p1Square_List, &p2Square_List, &p3Square_List};
    const ElementList& buttons = gridButtons.at(grid - 1);
    const auto& start = gridStarts[grid - 1];
    return squareGridMover({.mover = gridMovers.at(grid - 1),
                            .places = Puzzles::ElementGrid({places[grid - 1]->begin(), places[grid - 1]->end()}),
                            .elements = Puzzles::ElementGrid({tiles[grid - 1]->begin(), tiles[grid - 1]->end()}),
                            .walls = wallsOf(grid),
                            .buttons = {buttons[0], buttons[1], buttons[2], buttons[3]},
                            .start = {start[0], start[1]},
                            .moveSpeed = 0.2f,
                            .buttonSpeedMulti = 1.5f});
}

Level5::Level5() {
    for (Element* ray : HeatRayList) ray->gameObject->setLocalScale(Vec3(0));
    grid1.enable();
    grid3.enable();
}

// The boxes in their order, then the sockets, the gems and the note; the scene says what each stage waits for and
// opens.
std::vector<Stage> Level5::table() {
    return {
        {.name = "grid1", .run = [this] { return grid1.process(); }},
        {.name = "starDial", .run = [this] { return processStarDial(); }},
        {.name = "lock", .run = [this] { return lock.process(); }},
        {.name = "grid2", .run = [this] { return processGrid2(); }},
        {.name = "keyRing", .run = [this] { return processKeyRing(); }, .hintTest = [] { return !isAtStart(keyDoor); }},
        {.name = "grid3", .run = [this] { return grid3.process(); }},
        {.name = "starSocket", .run = [this] { return processStarSocket(); }},
        {.name = "diamonds", .run = [this] { return processDiamonds(); }},
        {.name = "gem2Lock", .run = [this] { return gem2Lock.processLever(); }},
        {.name = "gem3Lock", .run = [this] { return processGem3Lever(); }},
    };
}

// The button pushes the dial's bolts out; with them out, the dial set to its mark turns the latches of the door.
bool Level5::processStarDial() const {
    if (pressed(buttonStar)) {
        playAll(starExtender_List);
        play(buttonStar);
    }
    rotateAbove(starRotatorSolver, {.speed = -1});
    if (starRotatorSolver->usable && isAtEnd(starExtender_1) && isAtHotspot(starRotatorSolver, starDialStop)) {
        starRotatorSolver->usable = false;
        playAll(starRotators_List);
    }
    if (hasEnded(starRotators_1)) play(starDoor);
    return takeBehind(starDoor, pickupStar, itemStar);
}

bool Level5::processGrid2() {
    if (hasEnded(boxPuzzle2) && isAtEnd(boxPuzzle2)) grid2.enable();
    return grid2.process();
}

// The ring is let go at each number of its code in turn, and a star comes out for each; a wrong one pulls them all in.
bool Level5::processKeyRing() {
    if (hasEnded(boxPuzzle2) && isAtStart(boxPuzzle2)) playAll(doorsKeyBox_List, {.delay = 0.5f});
    if (hasEnded(doorsKeyBox_1)) rotatorKeyRing->usable = true;
    const int step = keyRing.entered();
    switch (keyRing.turnDial(rotatorKeyRing)) {
        case CodeEntry::Verdict::Right: play(starsOut_List[ringStars[step]]); break;
        case CodeEntry::Verdict::Wrong: playAll(starsOut_List, {.target = 0}); break;
        case CodeEntry::Verdict::Complete:
            playAll(starsOut_List);
            rotatorKeyRing->usable = false;
            play(keyDoor);
            break;
        default: break;
    }
    return takeBehind(keyDoor, Key, itemKey);
}

// The star set into its place is turned a quarter, which draws the bolts of the door over the diamonds.
bool Level5::processStarSocket() const {
    if (placeItem(itemStar, placedStarZoom, placedStar)) play(placedStar);
    if (hasEnded(placedStar)) rotatePlacedStar->usable = true;
    turnToEnd(rotatePlacedStar, 0.5f);
    for (Element* bolt : starPlaceRotators_List) bolt->current = rotatePlacedStar->current;
    if (hasEnded(rotatePlacedStar)) play(starPlaceDoor);
    bool taken = false;
    for (const auto& [pickup, item] :
         {std::pair{gem4Pickup, itemGem4}, {gem5Pickup, itemGem5}, {gem6Pickup, itemGem6}}) {
        revealBehind(starPlaceDoor, pickup);
        if (!taken) taken = checkTakeItem(pickup, item);
    }
    return taken && allHidden({gem4Pickup, gem5Pickup, gem6Pickup});
}

void Level5::processSocket(int socket) const {
    Element* glow = diamondPlacedGlowList[socket];
    Element* castArea = castSpellList[socket];
    Element* ray = HeatRayList[socket];
    Element* burn = burnList[socket];
    if (placeItem(itemGemList[socket], placeDiamondZoomList[socket], diamondPlacedList[socket])) {
        setVisible(glow, true);
        setVisible(glowyList[socket], true);
        play(empDiamondList[socket]);
        castArea->usable = true;
    }
    if (hasEnded(empDiamondList[socket])) castArea->usable = true;
    if (castArea->usable && castSpell(itemWand, castArea, GestureType::Fire)) {
        play(glow);
        setVisible(glowyList[socket], false);
        setVisible(empFireList[socket], true);
    }
    SceneObject& beam = *ray->gameObject;
    if (hasEnded(glow) && isAtEnd(glow)) {
        setVisible(ray, true);
        beam.setLocalScale(Vec3(0));
    }
    if (ray->visible) beam.setLocalScale(moveTowards(beam.localScale(), Vec3(1), rayGrowth * Time::deltaTime));
    if (!burn->animating && !isAtEnd(burn) && ray->visible && beam.localScale() == Vec3(1)) play(burn);
    if (hasEnded(burn)) {
        setVisible(ray, false);
        play(glow, {.target = 0});
    }
}

bool Level5::processDiamonds() const {
    for (int socket = 0; socket < 3; ++socket) processSocket(socket);
    return std::ranges::all_of(burnList, [](const Element* burn) { return isAtEnd(burn); });
}

// The lever opens the door when it has gone all the way; the gem can be had once the door is well open.
bool Level5::processGem3Lever() const {
    dragToEnd(gem3Lever, 0.4f);
    if (hasEnded(gem3Lever)) play(gem3Door);
    return isAtEnd(gem3Door, 0.4f);
}

HX_LEVEL(Level5)

}  // namespace hx
