// The set-up of the third cage, the table of its stages, and its steps.
#include "levels/cage/level3/Level3.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace hx {
namespace {

/// Each end of the plus leads only to the middle, and the middle to every end.
PointMap plusOf(const ElementList& points) {
    const Element* centre = points[2];
    PointMap map;
    for (Element* point : points) {
        if (point != centre) map[point] = {points[2]};
    }
    map[points[2]] = {points[4], points[3], points[1], points[0]};
    return map;
}

Puzzles::Cell cellOf(std::span<const int, 2> cell) {
    return {cell[0], cell[1]};
}

constexpr float knobHoming = 0.25f;  // World units a second, in AR mode as well.

}  // namespace

void ArrowBox::process(bool holdsStill) const {
    const PointMap network = plusOf(points);
    LevelBase::dragAlongPointNetwork(knob, network, knob->gameObject->right(), {.maxSpeed = 1, .snapSpeed = 0});
    if (LevelBase::currentEventType == InteractionEvent::Update && !knob->focused) {
        LevelBase::setPosition(knob, moveTowards(LevelBase::getPosition(knob), LevelBase::getPosition(points[2]),
                                                 knobHoming * Time::deltaTime));
    }
    const Element* nearest = LevelBase::getClosestElement(knob, network.keys());
    if (!holdsStill) {
        if (nearest == points[3]) grid->moveRight();
        if (nearest == points[0]) grid->moveLeft();
        if (nearest == points[1]) grid->moveUp();
        if (nearest == points[4]) grid->moveDown();
    }
    grid->process();
}

Level3::Level3() {
    rotatingColorPuzzle.enable();
    arrowBoxPuzzle1.enable();
    arrowBoxPuzzle2.enable();
}

// The arrow boxes, the coin box and the rings come first, then the map that the rings open, the shape buttons and
// the rotator box, and last the gems and the note; the scene says what each stage waits for and opens.
std::vector<Stage> Level3::table() {
    return {
        {.name = "box1", .run = [this] { return processBox1(); }},
        {.name = "box1Back", .run = [] { return takeBehind(boxTop1, mapPiece1, itemMapPiece1); }},
        {.name = "box2", .run = [this] { return processBox2(); }},
        {.name = "coinBox", .run = [this] { return processCoinPlace(); }},
        {.name = "colorRings", .run = [this] { return rotatingColorPuzzle.process(); }},
        {.name = "map", .run = [this] { return processMap(); }},
        {.name = "shapeButtons", .run = [this] { return processShapeButtons(); }},
        {.name = "lever", .run = [] { return takeBehind(leverDoor, LeveritemPickup, itemLever); }},
        {.name = "leverPlace", .run = [this] { return processLeverPlace(); }},
        {.name = "wheels",
         .run =
             [this] {
                 wheels.turn();
                 return !rotationMid->animating && isAtEnd(rotationMid, 0) && wheels.atCode();
             }},
        {.name = "key", .run = [this] { return processKey(); }},
        {.name = "gem2Lock", .each = [this] { gem2Lock.processLever(); }},
        {.name = "gem3Lock", .each = [this] { gem3Lock.processLever(); }},
    };
}

// No grid steps while the button of the first box plays. The button can be pressed only while the window shows it.
bool Level3::processBox1() {
    box1.process(gridButton->animating);
    const bool atButton = arrowBoxPuzzle1.current() == cellOf(arrowGoal1);
    gridButtonArea->usable = atButton;
    if (atButton && pressed(gridButton)) play(gridButton);
    return hasEnded(gridButton) && isAtEnd(gridButton, 0);
}

// The coin can be taken while the window shows it; the box then turns round to the map piece.
bool Level3::processBox2() {
    box2.process(gridButton->animating);
    if (arrowBoxPuzzle2.current() == cellOf(arrowGoal2)) checkTakeItem(circlePickup, itemCoin);
    if (isAtStart(boxTop2, 0) && !circlePickup->visible) {
        play(boxTop2);
        mapPiece2->usable = true;
    }
    return checkTakeItem(mapPiece2, itemMapPiece2);
}

bool Level3::processCoinPlace() const {
    if (placeItem(itemCoin, circlePlaceClick, circlePlaced)) play(circlePlaced);
    if (hasEnded(circlePlaced)) playAll(circleDoors_List);
    return takeBehind(circleDoors_01, mapPiece3, itemMapPiece3);
}

// Once the rings are solved: the doors open over the board, on which the pieces are laid and swapped into order, and
// Reveal then shows the marks on them. The spell also sends the shape buttons back up.
bool Level3::processMap() {
    if (hasEnded(boxTop4)) playAll(doorList);
    // Folded away, the leaves no longer stand before anything.
    if (hasEnded(door1)) {
        mapPlace->usable = true;
        setUsable(doorList, false);
    }
    for (size_t k = 0; k < mapPiecePlacedList.size(); ++k) {
        if (checkItemPlaced(itemMapPieceList[k], mapPlace)) setVisible(mapPiecePlacedList[k], true);
    }
    if (std::ranges::all_of(mapPiecePlacedList, [](const Element* piece) { return piece->visible; })) {
        mapPlace->usable = false;
        mapSwap.enable();
    }
    mapSwap.process();
    if (mapSwap.solved && mapReveal->usable) {
        setVisible(mapReveal, true);
        play(magicHint, {.speed = 5});
    }
    if (!cage.castOpens(mapReveal, GestureType::Reveal)) return false;
    play(magicHint, {.speed = 5, .target = 0});
    mapReveal->usable = false;
    for (Element* mark : {hint.get(), hint2.get(), hint3.get(), hint4.get()}) setVisible(mark, true);
    playAll(shapeButtons, {.target = 0});
    shapeOrder.restart();
    return true;
}

// The first button of the order always begins a new try. Four buttons down are judged together: a wrong four go back
// up.
bool Level3::processShapeButtons() {
    for (int i = 0; i < std::ssize(shapeButtons); ++i) {
        Element* button = shapeButtons[i];
        if (!pressed(button) || !isAtStart(button, 0)) continue;
        if (i == shapeButtonSolution[0]) {
            playAll(shapeButtons, {.target = 0});
            shapeOrder.restart();
        }
        play(button);
    }
    switch (shapeOrder.arrivalOf(shapeButtons)) {
        case CodeEntry::Verdict::Complete: return true;
        case CodeEntry::Verdict::Wrong: playAll(shapeButtons, {.target = 0}); return false;
        default: return false;
    }
}

// The wheels turn from the start; once the lever is in, the middle turns with it.
bool Level3::processLeverPlace() const {
    wheels.turn();
    if (placeItem(itemLever, leverPlaceZoom, leverPlaced)) play(leverPlaced);
    return leverPlaced->visible && !leverPlaced->animating;
}

bool Level3::processKey() const {
    if (!checkTakeItem(KeyPickup, itemKey)) return false;
    play(rotationTop, {.delay = 0.5f, .target = wheelStartStop});
    play(rotationMid, {.delay = 0.5f, .target = 0});
    play(rotationBot, {.delay = 0.5f, .target = wheelStartStop});
    return true;
}

HX_LEVEL(Level3)

}  // namespace hx
