#include "levels/cage/puzzles/SwapPuzzle.h"

#include "framework/LevelBase.h"

namespace hx::Puzzles {
namespace {

SwapBoard boardOf(const SwapPuzzle::Setup& setup) {
    std::vector<Swap> pieces;
    for (Element* element : setup.swapElements) pieces.push_back({.element = element});
    SwapMotion motion = setup.motion;
    if (isZero(motion.raiseDirection)) motion.raiseDirection = axis::forward;
    return {std::move(pieces), setup.places, setup.initialPositions, motion};
}

}  // namespace

SwapPuzzle::SwapPuzzle(const Setup& setup)
    : board(boardOf(setup)), disableOnSolved(setup.disableOnSolved), solutions(setup.solutions) {}

bool SwapPuzzle::process() {
    board.glidePieces();
    if (!enabled || (disableOnSolved && solved)) return false;

    board.processTaps();
    if (LevelBase::currentEventType == InteractionEvent::Update)
        solved = std::ranges::any_of(solutions, [this](const auto& arrangement) { return matches(arrangement); });
    return solved;
}

bool SwapPuzzle::matches(const std::vector<int>& arrangement) const {
    for (int piece = 0; piece < std::ssize(arrangement); ++piece) {
        const Vec3 place = LevelBase::getPosition(board.places[arrangement[piece]]);
        if (!LevelBase::closeEnough(LevelBase::getPosition(board.swaps[piece].element), place)) return false;
    }
    return true;
}

}  // namespace hx::Puzzles
