/*
 * Lights cells of a grid by following arrows. A tap on a lit button puts out the whole grid and
 * starts that button's clip; process() lights the cells along its arrow only when the clip has
 * ended. A tap on an unlit button puts the light back on the start alone.
 */
#include "levels/cage/puzzles/ArrowsPuzzle.h"

#include "framework/LevelBase.h"

namespace hx::Puzzles {
namespace {

constexpr float switchSpeed = 5;

void switchTo(Element* element, bool on) {
    const int hotspot = on ? 1 : 0;
    if (!LevelBase::isAtHotspot(element, hotspot)) LevelBase::play(element, {.speed = switchSpeed, .target = hotspot});
}

}  // namespace

Grid<ArrowsPuzzle::Direction> ArrowsPuzzle::directionsOf(std::span<const std::string_view> rows) {
    std::vector<Direction> directions;
    // 'R' gives (1, 0) and 'U' gives (0, 1). The list becomes a square grid, so there must be as
    // many rows as letters in a row.
    for (const std::string_view row : rows)
        for (const char way : row) directions.emplace_back((way == 'R') - (way == 'L'), (way == 'U') - (way == 'D'));
    return directions;
}

ArrowsPuzzle::ArrowsPuzzle(Setup given) : activeButtons(given.buttons.side(), false), setup(std::move(given)) {
    setup.arrows.forEach([this](Cell cell) { setup.arrows[cell]->animateMaterialTo = 1; });
}

void ArrowsPuzzle::enable() {
    enabled = true;
    reset();
}

bool ArrowsPuzzle::process() {
    if (!enabled || solved) return solved;
    setup.buttons.forEach([this](Cell cell) {
        const Element* button = setup.buttons[cell];
        if (LevelBase::pressed(button)) tap(cell);
        // A button on its way back also ends a clip, but at its start, and must light nothing.
        if (!LevelBase::hasEnded(button) || !LevelBase::isAtEnd(button)) return;
        setAllAsActive(cell, setup.directions[cell]);
        if (cell == setup.end) solved = true;
    });
    return solved;
}

void ArrowsPuzzle::clear() {
    setup.buttons.forEach([this](Cell cell) {
        activeButtons[cell] = false;
        pushArrowsPuzzleButton(cell, false);
        highlightArrowsPuzzleButton(cell, false);
    });
}

void ArrowsPuzzle::reset() {
    clear();
    activate(setup.start);
}

void ArrowsPuzzle::tap(Cell cell) {
    if (!activeButtons[cell]) return reset();
    // clear() also sends this button back, so the push has to come after it.
    clear();
    pushArrowsPuzzleButton(cell, true);
}

void ArrowsPuzzle::activate(Cell cell) {
    activeButtons[cell] = true;
    highlightArrowsPuzzleButton(cell, true);
}

void ArrowsPuzzle::pushArrowsPuzzleButton(Cell cell, bool pushed) const {
    switchTo(setup.buttons[cell], pushed);
}

void ArrowsPuzzle::highlightArrowsPuzzleButton(Cell cell, bool highlighted) const {
    switchTo(setup.arrows[cell], highlighted);
}

void ArrowsPuzzle::setAllAsActive(Cell from, Direction direction) {
    // Rows count downwards, so up, (0, 1), becomes a step of (0, -1).
    const Cell step = direction * Direction(1, -1);
    // A zero step would never leave the grid, and the loop below would not end.
    if (step == Cell(0)) return;
    for (Cell cell = from + step; isInDimensions(cell); cell += step) activate(cell);
}

}  // namespace hx::Puzzles
