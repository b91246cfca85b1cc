/*
 * Walks a mover over a grid by button presses. A press changes the mover's cell at once and starts
 * flipping the tile it left, while the mover glides after it on Update events. The puzzle is
 * solved when the mover has arrived and the other open tiles have finished flipping; process()
 * then starts the ripple, and later calls do nothing.
 */
#include "levels/cage/puzzles/SquareGridMover.h"

#include "framework/LevelBase.h"
#include "levels/cage/puzzles/Motion.h"

namespace hx::Puzzles {
namespace {

// The order must match `Setup::buttons`; row 0 is the top, so up is -1.
constexpr std::array<Cell, 4> buttonSteps{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
/// Seconds in which the mover gets clear of the tile.
constexpr float flipDelay = 0.15f;
constexpr float rippleCellsPerSecond = 5;

}  // namespace

squareGridMover::squareGridMover(Setup given) : moverX(given.start.x), moverY(given.start.y), setup(std::move(given)) {
    setup.moveSpeed = scaledForMode(setup.moveSpeed);
}

bool squareGridMover::process() {
    if (!enabled || solved) return solved;
    if (LevelBase::currentEventType == InteractionEvent::Update)
        glide(setup.mover, LevelBase::getPosition(setup.places[moverCell()]), setup.moveSpeed);

    processPresses();
    for (Element* button : setup.buttons) {
        if (LevelBase::hasEnded(button) && LevelBase::isAtEnd(button))
            LevelBase::play(button, {.speed = setup.buttonSpeedMulti, .target = 0});
    }

    solved = isAt(setup.mover, setup.places[moverCell()]) && areOthersFlipped();
    if (solved) ripple();
    return solved;
}

void squareGridMover::processPresses() {
    // A press has to finish its trip out and back before another step counts.
    if (!std::ranges::all_of(setup.buttons, [](const Element* button) { return LevelBase::isAtStart(button); })) return;
    for (size_t way = 0; way < buttonSteps.size(); ++way) {
        if (!LevelBase::pressed(setup.buttons[way])) continue;
        LevelBase::play(setup.buttons[way], {.speed = setup.buttonSpeedMulti});
        stepTo(moverCell() + buttonSteps[way]);
    }
}

void squareGridMover::stepTo(Cell cell) {
    // `contains` comes first, since the grid's index operator does not check its range.
    if (!setup.walls.contains(cell) || setup.walls[cell]) return;
    Element* left = setup.elements[moverCell()];
    moverX = cell.x;
    moverY = cell.y;
    // A tile that is left while flipped goes back to its start, so crossing it twice undoes the
    // flip.
    LevelBase::play(left, {.delay = flipDelay, .target = LevelBase::isAtStart(left) ? -1 : 0});
}

bool squareGridMover::areOthersFlipped() const {
    bool flipped = true;
    setup.places.forEach([&](Cell cell) {
        flipped = flipped && (setup.walls[cell] || cell == moverCell() || LevelBase::isAtEnd(setup.elements[cell]));
    });
    return flipped;
}

void squareGridMover::ripple() const {
    setup.places.forEach([this](Cell cell) {
        if (!setup.walls[cell]) return;
        // A wall 3 columns and 4 rows away is 5 cells off and starts after 1 second.
        LevelBase::play(setup.places[cell], {.delay = length(Vec2(cell - moverCell())) / rippleCellsPerSecond});
    });
}

}  // namespace hx::Puzzles
