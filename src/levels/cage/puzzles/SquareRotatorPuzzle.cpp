/*
 * Keeps an index into a ring of places for each square, and glides the squares to those places.
 * While they rest, process() adds up the knob's turn and, past the threshold, moves the indexes;
 * later calls glide the squares, and turn made meanwhile is dropped. Finished button presses
 * toggle the blockers, which decide what the next move can pass. The solution counts only when the
 * squares are at rest.
 */
#include "levels/cage/puzzles/SquareRotatorPuzzle.h"

#include <utility>

#include "framework/LevelBase.h"
#include "levels/cage/puzzles/Motion.h"

namespace hx::Puzzles {
namespace {

constexpr int knobStops = 6;
constexpr float turnPerMove = 0.1f;

void toggle(Element* blocker) {
    LevelBase::play(blocker, {.target = 1 - LevelBase::getHotspot(blocker)});
}

}  // namespace

SquareRotatorPuzzle::SquareRotatorPuzzle(Setup given)
    : squarePositions(given.startingPositions), setup(std::move(given)) {
    setup.moveSpeed = scaledForMode(setup.moveSpeed);
    for (int i = 0; i < std::ssize(setup.buttons); ++i)
        if (!setup.buttons[i]) autoBlockers.push_back(setup.blockers.at(i));
    LevelBase::setHotspots(setup.rotator, knobStops, {.circular = true, .snapSpeed = 1});
}

bool SquareRotatorPuzzle::process() {
    if (!enabled || solved) return solved;
    const float turn = takeKnobTurn(setup.rotator);
    if (areAllSquaresOnTarget()) {
        currentDelta += turn;
        if (std::abs(currentDelta) > turnPerMove) spinSquares(std::exchange(currentDelta, 0) > 0 ? 1 : -1);
    } else {
        for (int i = 0; i < std::ssize(setup.squares); ++i)
            glide(setup.squares[i], LevelBase::getPosition(setup.places[squarePositions[i]]), setup.moveSpeed);
    }

    for (int i = 0; i < std::ssize(setup.buttons); ++i)
        if (setup.buttons[i]) processButton(i);
    solved = checkSolution();
    return solved;
}

bool SquareRotatorPuzzle::checkSolution() const {
    return areAllSquaresOnTarget() && std::ranges::all_of(setup.solution, [this](int at) { return isTaken(at); });
}

void SquareRotatorPuzzle::processButton(int index) {
    Element* button = setup.buttons[index];
    if (LevelBase::pressed(button)) LevelBase::play(button);
    // The button's return trip ends at its start and stops here, so one press toggles the blockers
    // once.
    if (!LevelBase::hasEnded(button) || !LevelBase::isAtEnd(button)) return;

    LevelBase::play(button, {.target = 0});
    toggle(setup.blockers[index]);
    for (Element* blocker : autoBlockers) toggle(blocker);
}

bool SquareRotatorPuzzle::areAllSquaresOnTarget() const {
    for (int i = 0; i < std::ssize(setup.squares); ++i)
        if (!isAt(setup.squares[i], setup.places[squarePositions[i]])) return false;
    return true;
}

bool SquareRotatorPuzzle::isTaken(int place) const {
    return std::ranges::count(squarePositions, place) > 0;
}

bool SquareRotatorPuzzle::isBlocked(int gap) const {
    // A blocker closes its gap whenever it is off its start, so also while it is still moving.
    for (int i = 0; i < std::ssize(setup.blockIndexes); ++i)
        if (setup.blockIndexes[i] == gap && !LevelBase::isAtStart(setup.blockers[i])) return true;
    return false;
}

bool SquareRotatorPuzzle::tryMove(int& position, int direction) {
    const int count = std::ssize(setup.places);
    const int next = (position + direction + count) % count;
    // Gap n lies between place n and the next: going from 3 to 4 crosses gap 3, but going from 3
    // to 2 crosses gap 2, the number of the destination.
    if (isBlocked(direction > 0 ? position : next) || isTaken(next)) return false;
    position = next;
    return true;
}

// A square that waits behind another follows it in a later pass.
void SquareRotatorPuzzle::spinSquares(int direction) {
    movedThisSpin.assign(squarePositions.size(), false);
    // With squares at 0 and 1 and direction 1, the first pass finds 1 taken and moves the second
    // square to 2; the next pass moves the first to 1. The marks keep a square from going two
    // places, and a pass without a move ends the loop. In a full ring nothing moves.
    for (bool moved = true; std::exchange(moved, false);) {
        for (size_t i = 0; i < squarePositions.size(); ++i)
            if (!movedThisSpin[i] && tryMove(squarePositions[i], direction)) movedThisSpin[i] = moved = true;
    }
}

}  // namespace hx::Puzzles
