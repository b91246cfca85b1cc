/*
 * Runs a counter, a lever and a reset button over a grid of lamps whose visibility is the only
 * record of what has been dropped. The held button lights count lamps, the pulled lever calls
 * drop() to fill a column by their number, and clearLast() empties one. count() reads the grid
 * anew at the start of each process() call and refreshes the marks on the way.
 */
#include "levels/box/mechanics/ColumnDrops.h"

#include "engine/core/Time.h"

namespace hx {
namespace {

constexpr float buttonSpeed = 40, lampSpeed = 20;
/// Let go, the lever runs back at this pace.
constexpr float leverReturn = 2;

}  // namespace

ColumnDrops::ColumnDrops(Setup given)
    : setup(std::move(given)),
      rows(static_cast<int>(setup.greens.size()) / setup.columns),
      isWanted(setup.greens.size()) {
    for (const int cell : setup.wanted) isWanted[cell] = true;
    glow(setup.countLamps);
    glow(setup.reset);
    for (const ElementList* lamps : {&setup.greens, &setup.reds, &setup.marks}) {
        for (Element* lamp : *lamps) lamp->visible = false;
    }
}

PuzzleState ColumnDrops::count() const {
    int sum = 0;
    for (size_t cell = 0; cell < setup.greens.size(); ++cell) {
        sum += (setup.greens[cell]->visible ? 1 : 0) - (setup.reds[cell]->visible ? 1 : 0);
        setup.marks[cell]->visible = !setup.greens[cell]->visible && isWanted[cell];
    }
    // Greens stand only on wanted cells, so this sum needs all of them and no red. With 12 wanted
    // and 15 steps, 11 greens give 11 and the twelfth gives 15.
    if (sum == std::ssize(setup.wanted)) return {setup.steps, setup.steps};
    return {std::max(sum, 0), setup.steps};
}

PuzzleState ColumnDrops::process() {
    const PuzzleState state = count();
    const bool locked = state.solved || isFinished(setup.puzzle);
    if (locked) lock(setup.lever);
    switch (counter.process(!state.solved)) {
        case HoldButton::Move::In: countedAt = Time::now(); break;
        // Only the clock stops; the lit lamps stay for the lever, and the next hold counts on from
        // them.
        case HoldButton::Move::Out: countedAt = 0; break;
        case HoldButton::Move::None: break;
    }
    Element* reset = setup.reset.button;
    if (spring(reset, buttonSpeed, isAtStart(reset) && !state.solved)) clearLast();
    follow(setup.reset);
    pullLever(locked);
    // The first lamp also waits a full interval: at 0.7 seconds, a hold of about 2.3 seconds
    // lights three.
    if (countedAt != 0 && Time::now() > countedAt + setup.countEvery) countUp();
    return state;
}

bool ColumnDrops::isFilled(int cell) const {
    return setup.greens[cell]->visible || setup.reds[cell]->visible;
}

void ColumnDrops::countUp() {
    countedAt = Time::now();
    for (Element* lamp : setup.countLamps) {
        if (isAtStart(lamp)) return play(lamp, {.speed = lampSpeed});
    }
    for (Element* lamp : setup.countLamps) play(lamp, {.speed = lampSpeed, .target = 0});
}

void ColumnDrops::pullLever(bool locked) const {
    Element* lever = setup.lever;
    if (!lever->focused) {
        // This comes before the check for locked, so a lever let go still runs back after the
        // puzzle is solved.
        if (isUpdate()) offset(lever, -leverReturn * Time::deltaTime);
        return;
    }
    if (locked) return;
    dragLinear(lever);
    if (!isAtEnd(lever)) return;
    // The finger lets go at the end of the pull, so that one pull drops once.
    lever->focused = false;
    drop();
}

void ColumnDrops::drop() const {
    const int bottom = (rows - 1) * setup.columns;
    // A drop fills the bottom cell first, so that cell alone tells whether a column is taken.
    int column = setup.columns - 1;
    while (column >= 0 && isFilled(bottom + column)) --column;
    if (column < 0) return;
    const auto lit = std::ranges::count_if(setup.countLamps, [](Element* lamp) { return !isAtStart(lamp); });
    for (int k = 0; k < std::min<int>(static_cast<int>(lit), rows); ++k) {
        // With 4 rows of 5 columns, three lamps dropped into column 4 take cells 19, 14 and 9.
        const int cell = bottom - k * setup.columns + column;
        (isWanted[cell] ? setup.greens : setup.reds)[cell]->visible = true;
    }
}

void ColumnDrops::clearLast() const {
    const int bottom = (rows - 1) * setup.columns;
    // Columns fill from the right, so the first filled one from the left is the latest.
    for (int column = 0; column < setup.columns; ++column) {
        if (!isFilled(bottom + column)) continue;
        for (int cell = column; cell <= bottom + column; cell += setup.columns) {
            setup.greens[cell]->visible = setup.reds[cell]->visible = false;
        }
        return;
    }
}

}  // namespace hx
