#include <cmath>

#include "playtest/Solution.h"

// What a player of a two-player box looks at while the other player moves.

namespace hx::play {

void OthersMoves::operator()(Player& player) {
    bool moved = false;
    last_.resize(parts_.size(), Vec2{-1});
    lastPose_.resize(parts_.size(), 0);
    for (size_t k = 0; k < parts_.size(); ++k) {
        // A button pressed in barely moves on the screen: its pose tells.
        const Seen seen = player.see(parts_[k]);
        moved = moved ||
                (last_[k].x >= 0 && (distance(seen.pixel, last_[k]) > 1 || std::abs(seen.pose - lastPose_[k]) > 0.01f));
        last_[k] = seen.pixel;
        lastPose_[k] = seen.pose;
    }
    ++frames_;
    // At rest again, a frame after its last move: the mark lingers a while after the part stops.
    if (moving_ && !moved && looks_ < most_ && frames_ > apart_) {
        player.look(label_);
        ++looks_;
        frames_ = 0;
    }
    moving_ = moved;
}

}  // namespace hx::play
