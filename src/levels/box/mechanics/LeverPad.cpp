/*
 * Turns the pulls of two levers into steps between cells numbered row by row. `process` notes
 * which levers stand at an end, moves them, and takes a step for each end newly reached.
 */
#include "levels/box/mechanics/LeverPad.h"

#include "engine/core/Time.h"

namespace hx {
namespace {

constexpr float middle = 0.5f;
constexpr float springSpeed = 5;

}  // namespace

LeverPad::LeverPad(Ref<Element> rowLever, Ref<Element> columnLever, int columns, int rows)
    : levers{std::move(rowLever), std::move(columnLever)}, columns(columns), rows(rows) {
    for (Element* lever : levers) {
        setHotspots(lever, {0, middle, 1});
        setToHotspot(lever, 1);
    }
}

int LeverPad::process(int from) {
    // Noted before the levers move: the step comes from arriving at an end, not from being there.
    bool wasAtStart[2], wasAtEnd[2];
    for (int k = 0; k < 2; ++k) {
        wasAtStart[k] = isAtStart(levers[k]);
        wasAtEnd[k] = isAtEnd(levers[k]);
    }
    for (Element* lever : levers) {
        if (lever->focused) {
            dragLinear(lever);
        } else if (isUpdate()) {
            lever->current = moveTowards(lever->current, middle, springSpeed * Time::deltaTime);
        }
    }
    const int row = from / columns, column = from % columns;
    const auto pulledToStart = [&](int k) { return !wasAtStart[k] && isAtStart(levers[k]); };
    const auto pulledToEnd = [&](int k) { return !wasAtEnd[k] && isAtEnd(levers[k]); };
    // With 3 columns, cell 4 is row 1, column 1: up gives 1, down 7, left 3, right 5. Each step is
    // taken from `from`, so two pulls never add up to a diagonal.
    int to = -1;
    if (pulledToStart(0) && row > 0) to = from - columns;
    if (pulledToEnd(0) && row < rows - 1) to = from + columns;
    if (pulledToStart(1) && column > 0) to = from - 1;
    if (pulledToEnd(1) && column < columns - 1) to = from + 1;
    return to;
}

}  // namespace hx
