#include "levels/cage/puzzles/ArrowsPuzzle.h"

#include "framework/LevelBase.h"

namespace hx::Puzzles {
namespace {

constexpr float switchSpeed = 5;

/// Pushes a button in or lights an arrow, or the reverse.
void switchTo(Element* element, bool on) {
    const int hotspot = on ? 1 : 0;
    if (!LevelBase::isAtHotspot(element, hotspot)) LevelBase::play(element, {.speed = switchSpeed, .target = hotspot});
}

}  // namespace

Grid<ArrowsPuzzle::Direction> ArrowsPuzzle::directionsOf(std::span<const std::string_view> rows) {
    std::vector<Direction> directions;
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

void ArrowsPuzzle::process() {
    if (!enabled || solved) return;
    setup.buttons.forEach([this](Cell cell) {
        const Element* button = setup.buttons[cell];
        if (LevelBase::pressed(button)) tap(cell);
        if (!LevelBase::hasEnded(button) || !LevelBase::isAtEnd(button)) return;
        setAllAsActive(cell);
        if (cell == setup.end) solved = true;
    });
}

void ArrowsPuzzle::clear() {
    setup.buttons.forEach([this](Cell cell) {
        activeButtons[cell] = false;
        switchTo(setup.buttons[cell], false);
        switchTo(setup.arrows[cell], false);
    });
}

void ArrowsPuzzle::reset() {
    clear();
    activate(setup.start);
}

void ArrowsPuzzle::tap(Cell cell) {
    if (!activeButtons[cell]) return reset();
    clear();
    switchTo(setup.buttons[cell], true);
}

void ArrowsPuzzle::activate(Cell cell) {
    activeButtons[cell] = true;
    switchTo(setup.arrows[cell], true);
}

void ArrowsPuzzle::setAllAsActive(Cell from) {
    const Cell step = setup.directions[from] * Direction(1, -1);
    if (step == Cell(0)) return;
    for (Cell cell = from + step; activeButtons.contains(cell); cell += step) activate(cell);
}

}  // namespace hx::Puzzles
