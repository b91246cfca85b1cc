/*
 * Moves squares by swapping which slot each one points to, and lets them glide there afterwards.
 * process() adds up knob turns while the squares rest, shifts a ring when the sum passes a quarter
 * turn, and compares colours with the solution once the squares arrive. A slot shared by two rings
 * lets a square pass from one to the other.
 */
#include "levels/cage/puzzles/RotatingColorPuzzle.h"

#include <utility>

#include "framework/LevelBase.h"
#include "levels/cage/puzzles/Motion.h"

namespace hx::Puzzles {
namespace {

constexpr float turnPerShift = 0.25f;
constexpr float restingGap = 1e-4f;

}  // namespace

RotatingColorPuzzle::RotatingColorPuzzle(Setup given) : setup(std::move(given)) {
    setup.moveSpeed = scaledForMode(setup.moveSpeed);
    for (int i = 0; i < std::ssize(setup.squareElements); ++i) {
        Element* square = setup.squareElements[i];
        Element* nearest = nullptr;
        // The best slot so far goes into the next search, so that the result is the nearest over
        // all rings and not just the last.
        for (const ElementList& ring : setup.empties)
            nearest = LevelBase::getClosestElement(square, ring, {.extraElement = nearest});
        colorSquares.push_back({nearest, square, setup.colors.at(i)});
    }
}

bool RotatingColorPuzzle::process() {
    if (!enabled || solved) return solved;
    for (int ring = 0; ring < std::ssize(setup.rotators); ++ring) {
        // The turn is taken before the check, so what a knob turns while squares glide is dropped,
        // not saved for later.
        const float turn = takeKnobTurn(setup.rotators[ring]);
        if (!areAllSquaresOnTarget()) continue;
        currentDelta += turn;
        // Turn past the threshold is discarded: a sum of 0.27 goes back to 0, not to 0.02.
        if (std::abs(currentDelta) > turnPerShift) spinSquares(ring, std::exchange(currentDelta, 0) > 0 ? -1 : 1);
    }

    if (LevelBase::currentEventType != InteractionEvent::Update) return solved;
    for (const ColorSquare& each : colorSquares)
        glide(each.square, LevelBase::getPosition(each.empty), setup.moveSpeed);
    // The flag limits the comparison to once after a shift, and once for the starting layout.
    if (solvedDirty && areAllSquaresOnTarget()) updateSolved();
    return solved;
}

bool RotatingColorPuzzle::areAllSquaresOnTarget() const {
    return std::ranges::all_of(colorSquares, [](const ColorSquare& each) {
        return distance(LevelBase::getPosition(each.square), LevelBase::getPosition(each.empty)) <= restingGap;
    });
}

void RotatingColorPuzzle::spinSquares(int ring, int direction) {
    const ElementList& slots = setup.empties[ring];
    const int last = std::ssize(slots) - 1;
    for (int step = 0; step < last; ++step) {
        // With squares 1, 2, 3 on the slots, direction 1 gives 2, 1, 3 and then 2, 3, 1, so the
        // first square travels to the end. Direction -1 works from the far end and gives 3, 1, 2.
        const int slot = direction > 0 ? step : last - step;
        swapSquares(slots[slot], slots[slot + direction]);
    }
    solvedDirty = true;
}

void RotatingColorPuzzle::swapSquares(const Element* one, const Element* other) {
    std::swap(getSquareOnEmpty(one)->empty, getSquareOnEmpty(other)->empty);
}

RotatingColorPuzzle::ColorSquare* RotatingColorPuzzle::getSquareOnEmpty(const Element* empty) {
    const auto found = std::ranges::find_if(colorSquares, [&](const ColorSquare& each) { return each.empty == empty; });
    return found == colorSquares.end() ? nullptr : &*found;
}

void RotatingColorPuzzle::updateSolved() {
    solvedDirty = false;
    const auto colorOn = [this](const Element* slot) { return getSquareOnEmpty(slot)->color; };
    solved = std::ranges::equal(setup.empties, setup.solution, [&](const ElementList& slots, const auto& wanted) {
        return std::ranges::equal(slots, wanted, {}, colorOn);
    });
}

}  // namespace hx::Puzzles
