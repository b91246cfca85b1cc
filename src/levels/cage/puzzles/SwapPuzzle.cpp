/*
 * Runs one swap puzzle: it builds the board from a set-up, moves it on with each call and compares
 * the pieces with the accepted arrangements.
 */
#include "levels/cage/puzzles/SwapPuzzle.h"

#include "framework/LevelBase.h"

namespace hx::Puzzles {
namespace {

/// A piece counts a little before it lands.
constexpr float nearlyDown = 0.01f;

SwapBoard boardOf(const SwapPuzzle::Setup& setup) {
    std::vector<Swap> pieces;
    for (Element* element : setup.swapElements) pieces.push_back({.element = element});
    SwapMotion motion = setup.motion;
    // With a zero direction height would not move a piece, and a picked one would stay down.
    if (isZero(motion.raiseDirection)) motion.raiseDirection = axis::forward;
    return {std::move(pieces), setup.places, setup.initialPositions, motion};
}

}  // namespace

SwapPuzzle::SwapPuzzle(const Setup& setup)
    : board(boardOf(setup)), disableOnSolved(setup.disableOnSolved), solutions(setup.solutions) {}

bool SwapPuzzle::process() {
    // Gliding comes before the early return, so pieces that counted as down within `nearlyDown`
    // still finish landing once the puzzle is solved.
    board.glidePieces();
    if (!enabled || (disableOnSolved && solved)) return false;

    board.processTaps();
    if (LevelBase::currentEventType == InteractionEvent::Update)
        solved = std::ranges::any_of(solutions, [this](const auto& arrangement) { return matches(arrangement); });
    return solved;
}

// The arrangement {2, 0} wants piece 0 on place 2 and piece 1 on place 0, and leaves further
// pieces free.
bool SwapPuzzle::matches(const std::vector<int>& arrangement) const {
    for (int piece = 0; piece < std::ssize(arrangement); ++piece) {
        if (!board.swaps[piece].isAtElement(board.places[arrangement[piece]], nearlyDown)) return false;
    }
    return true;
}

}  // namespace hx::Puzzles
