/*
 * Runs two kinds of sum puzzle through the same helpers: each boardOf() turns a setup into a
 * SwapBoard, and processSums() drives it. Taps are handled on every event, but pieces glide and
 * sums are judged only on Update, in that order. The result is kept in `solved`, after which
 * process() leaves the board alone.
 */
#include "levels/cage/puzzles/MathSwapPuzzle.h"

#include "framework/LevelBase.h"

namespace hx::Puzzles {
namespace {

SwapBoard boardOf(const MathSwapPuzzle::Setup& setup) {
    std::vector<Swap> pieces;
    for (int i = 0; i < std::ssize(setup.swapElements); ++i)
        pieces.push_back({.element = setup.swapElements[i], .value = setup.swapValues.at(i)});
    SwapMotion motion = setup.motion;
    // Replaces whatever raise direction the setup's motion carries; the other overload passes its
    // motion on unchanged.
    motion.raiseDirection = axis::forward;
    return {std::move(pieces), setup.places, setup.initialPositions, motion};
}

SwapBoard boardOf(const SwapWithEmptiesAndMathPuzzle::Setup& setup) {
    std::vector<Swap> pieces;
    // `swapValues` and `empties` run parallel to `swapElements`; a shorter list makes at() throw.
    for (int i = 0; i < std::ssize(setup.swapElements); ++i) {
        pieces.push_back({.element = setup.swapElements[i],
                          .value = setup.swapValues.at(i),
                          .empty = setup.empties.at(i),
                          .ridesOnPlace = true});
    }
    return {std::move(pieces), setup.places, setup.initialPositions, setup.motion};
}

bool isMet(const MathSwapPuzzleConstraint& constraint, const auto& puzzle) {
    int sum = 0;
    for (const Element* place : constraint.elements) {
        const Swap* piece = puzzle.getSwapInPlace(place);
        // A place without a piece fails the group, even if the rest add up.
        if (!piece) return false;
        sum += piece->getValue();
    }
    return sum == constraint.value;
}

/// Runs the board for one event; true when that is an Update which finds every sum right.
bool processSums(auto& puzzle, const std::vector<MathSwapPuzzleConstraint>& constraints) {
    puzzle.board.processTaps();
    if (LevelBase::currentEventType != InteractionEvent::Update) return false;
    puzzle.board.glidePieces();
    // With no constraints this is true at the first Update.
    return std::ranges::all_of(constraints, [&](const auto& constraint) { return isMet(constraint, puzzle); });
}

}  // namespace

MathSwapPuzzle::MathSwapPuzzle(const Setup& setup) : board(boardOf(setup)), constraints(setup.constraints) {}

void MathSwapPuzzle::process() {
    if (enabled && !solved) solved = processSums(*this, constraints);
}

SwapWithEmptiesAndMathPuzzle::SwapWithEmptiesAndMathPuzzle(const Setup& setup)
    : board(boardOf(setup)), constraints(setup.constraints) {}

void SwapWithEmptiesAndMathPuzzle::process() {
    if (enabled && !solved) solved = processSums(*this, constraints);
}

}  // namespace hx::Puzzles
