// The walk of cage 22's step board.
#include "levels/cage/level22/StepBoard.h"

#include <algorithm>

namespace hx {

bool StepBoard::hole(Tile tile) {
    return std::ranges::find(holes, tile) != holes.end();
}

void StepBoard::reset() {
    marker_ = start;
    moves_ = 0;
    lit_.fill(false);
    lit_[start.index()] = true;
}

StepBoard::Outcome StepBoard::move(int button, int length) {
    const Tile way = directions[button];
    const Tile target = marker_ + way * length;
    ++moves_;
    // Tested before the general rules, with this move already counted: seven moves must have led
    // to the corner.
    if (marker_ == corner && target == finish && moves_ == movesAllowed) {
        lit_[finish.index()] = true;
        return Outcome::Solved;
    }
    // The move stays counted although the marker has not moved.
    if (!target.onGrid()) return Outcome::OffGrid;
    bool failed = false;
    // Steps tile by tile, so a move of two fails on a lit tile or hole between, and the marker
    // stops there.
    while (marker_ != target && !failed) {
        marker_ = marker_ + way;
        bool& tile = lit_[marker_.index()];
        failed = tile || hole(marker_);
        tile = true;
    }
    return failed || moves_ >= movesAllowed ? Outcome::Failed : Outcome::Moved;
}

}  // namespace hx
