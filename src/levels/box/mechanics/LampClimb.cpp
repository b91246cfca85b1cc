/*
 * Lights a path of lamps across a square board by means of two held buttons that share one beat.
 * On each beat, the selector moves the choice of column, or else the climb button moves a light up
 * that column. The lamps themselves hold the board and the chosen column; only the climbing light
 * and the beat are remembered. The puzzle is solved when lit lamps join the two ends.
 */
#include "levels/box/mechanics/LampClimb.h"

#include "engine/core/Time.h"

namespace hx {

LampClimb::LampClimb(Setup given) : setup(std::move(given)), cells(setup.columns * setup.columns), reset(setup.reset) {
    glow(setup.selector);
    glow(setup.climb);
    glow(setup.lamps);
}

PuzzleState LampClimb::process() {
    const std::vector<bool> path = joined();
    const PuzzleState state{path[setup.to] ? 1 : 0, 1};
    hold(setup.selector, state.solved);
    // Forgetting the climbing light leaves its lamp lit, so letting go places it there.
    if (!hold(setup.climb, state.solved)) climber.reset();
    if (reset.process(!state.solved)) {
        for (Element* lamp : setup.lamps) play(lamp, {.speed = setup.resetSpeed, .target = 0});
    }
    if (beatAt && Time::now() - *beatAt > beat) {
        beatAt = Time::now();
        if (setup.selector.button->focused) {
            select();
        } else {
            climb();
        }
    }
    return state;
}

bool LampClimb::hold(const ButtonGroup& group, bool solved) {
    Element* button = group.button;
    follow(group);
    if (button->focused && isAtStart(button) && !solved) {
        play(button, {.speed = setup.buttonSpeed});
        beatAt = Time::now();
    } else if (!button->focused && isAtEnd(button)) {
        play(button, {.speed = setup.buttonSpeed, .target = 0});
        beatAt.reset();
        return false;
    }
    return button->focused || !isAtStart(button);
}

std::vector<bool> LampClimb::joined() const {
    // The path is grown from its first end, so that a stray lamp elsewhere on the board cannot hide it.
    std::vector<bool> reached(cells, false);
    if (!isLit(setup.from)) return reached;
    std::vector<int> open{setup.from};
    reached[setup.from] = true;
    const int n = setup.columns;
    while (!open.empty()) {
        const int lamp = open.back();
        open.pop_back();
        const int column = lamp % n;
        // Sideways steps check the column, as lamps 3 and 4 of a four-column board are neighbours
        // in number only. Steps up and down need just the range check, which also keeps out the
        // selector lamps after the board.
        for (const int next : {column > 0 ? lamp - 1 : -1, column < n - 1 ? lamp + 1 : -1, lamp + n, lamp - n}) {
            if (next < 0 || next >= cells || reached[next] || !isLit(next)) continue;
            // Marked when queued, so no lamp is queued twice and the search ends.
            reached[next] = true;
            open.push_back(next);
        }
    }
    return reached;
}

std::optional<int> LampClimb::chosenColumn() const {
    for (int column = 0; column < setup.columns; ++column) {
        if (isLit(cells + column)) return column;
    }
    return std::nullopt;
}

void LampClimb::select() const {
    const auto column = chosenColumn();
    if (column) light(cells + *column, false);
    // With four columns, column 3 is followed by 0; with none chosen yet, it starts at 0.
    light(cells + (column ? (*column + 1) % setup.columns : 0), true);
}

void LampClimb::climb() {
    const auto column = chosenColumn();
    if (!column) return;
    // From the bottom row upwards: the first dark lamp above the climbing light, or else from the bottom again.
    const auto firstDark = [&](bool belowClimber) -> std::optional<int> {
        for (int row = setup.columns - 1; row >= 0; --row) {
            const int lamp = row * setup.columns + *column;
            // Numbers fall towards the top. In column 1 of four, the lamps upwards are 13, 9, 5
            // and 1; with the light on 9 and 5 already lit, it jumps to 1.
            if (!isLit(lamp) && (!belowClimber || !climber || lamp <= *climber)) return lamp;
        }
        return std::nullopt;
    };
    auto next = firstDark(true);
    if (!next && climber) next = firstDark(false);
    // In a full column there is nowhere to go, so the light stays where it is.
    if (!next) return;
    light(*next, true);
    if (climber) light(*climber, false);
    climber = *next;
}

void LampClimb::light(int lamp, bool on) const {
    play(setup.lamps[lamp], {.speed = setup.lampSpeed, .target = on ? 1 : 0});
}

}  // namespace hx
