/*
 * Moves one lit cell over the field and checks each move against the route. The step comes from
 * the pad of sprung levers, or from pressedStep() where there is a button; either gives a cell, or
 * -1 for no step, and step() alone then changes `lit` and `reached`. The state is taken before the
 * step, so the step that solves the puzzle is reported in the next event.
 */
#include "levels/box/mechanics/LightRoute.h"

#include "engine/core/Time.h"

namespace hx {
namespace {

constexpr float ledSpeed = 5;
constexpr float pressSpeed = 20, releaseSpeed = 10;
// Beside a button a lever has the stops 0, 1 and 2; on this one it asks for no step.
constexpr int middle = 1;

}  // namespace

LightRoute::LightRoute(Setup given)
    : setup(std::move(given)),
      rows(static_cast<int>(setup.leds.size()) / setup.columns),
      pad(setup.rowLever, setup.columnLever, setup.columns, rows),
      lit(setup.route.front()) {
    glow(setup.leds);
    if (!setup.button.button) return;
    glow(setup.button);
    // Levers that wait for the button settle on their nearest stop when let go.
    for (Element* lever : pad.levers) {
        setHotspots(lever, 3, {.snapSpeed = 1});
        setToHotspot(lever, middle);
    }
}

PuzzleState LightRoute::process() {
    const PuzzleState state{reached, static_cast<int>(setup.route.size())};
    if (isFinished(setup.puzzle) || state.solved) pad.lock();
    int to = -1;
    if (setup.button.button) {
        for (Element* lever : pad.levers) dragLinear(lever);
    } else {
        to = pad.process(lit);
    }
    if (isUpdate()) {
        for (int k = 0; k < std::ssize(setup.leds); ++k) {
            Element* led = setup.leds[k];
            led->current = moveTowards(led->current, k == lit ? 1.0f : 0.0f, ledSpeed * Time::deltaTime);
        }
    }
    if (setup.button.button) to = pressedStep(state.solved);
    if (to >= 0) step(to);
    return state;
}

// The row is settled first, and the column then starts from the cell found so far. With four
// columns and both levers at their start, cell 5 goes to 1 and from there to 0; from cell 1 the
// row is blocked, so the column alone leads to 0.
int LightRoute::pressedStep(bool solved) {
    Element* button = setup.button.button;
    int to = -1;
    if (pressed(button) && isAtStart(button) && !solved) {
        play(button, {.speed = pressSpeed});
        const int row = lit / setup.columns;
        Element* rowLever = setup.rowLever;
        Element* columnLever = setup.columnLever;
        if (isAtStart(rowLever)) {
            // The lever goes back even where the edge of the field blocks its step.
            release(rowLever);
            if (row > 0) to = lit - setup.columns;
        } else if (isAtEnd(rowLever)) {
            release(rowLever);
            if (row < rows - 1) to = lit + setup.columns;
        }
        // Where the row is blocked, the column's part alone is taken; where the column is, the row's alone.
        const int from = to < 0 ? lit : to;
        if (isAtStart(columnLever)) {
            release(columnLever);
            if (from % setup.columns != 0) to = from - 1;
        } else if (isAtEnd(columnLever)) {
            release(columnLever);
            if (from % setup.columns != setup.columns - 1) to = from + 1;
        }
    }
    if (isAtEnd(button)) play(button, {.speed = pressSpeed, .target = 0});
    follow(setup.button);
    return to;
}

void LightRoute::release(Element* lever) const {
    // Drops the hold of a finger still on the lever before it is sent back.
    lever->focused = false;
    play(lever, {.speed = releaseSpeed, .target = middle});
}

void LightRoute::step(int to) {
    // With the route 0, 1, 5 the count starts at 1; a step to 1 makes it 2, while one to 4 makes
    // it 0, so that cell 0 is due again. A full count stays as it is, which also keeps the index
    // inside the route.
    if (reached < std::ssize(setup.route)) reached = to == setup.route[reached] ? reached + 1 : 0;
    lit = to;
}

}  // namespace hx
