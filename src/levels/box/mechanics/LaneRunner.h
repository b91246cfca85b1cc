#pragma once

#include "levels/box/mechanics/SpringButton.h"

namespace hx {

/// A figure on one of three lanes. Each change of lane brings the killers and the finish a step nearer, and a killer
/// that reaches the figure sends everything back. Their clips have 23 positions, of which a step covers three.
class LaneRunner : Mechanic {
public:
    struct Setup {
        Ref<Element> player;
        /// Where the player stands in each lane.
        ElementList lanes;
        ElementList killers, finish;
        /// For the lane before, then for the lane after.
        ButtonGroups buttons;
    };

    explicit LaneRunner(Setup setup);
    PuzzleState process();

private:
    static constexpr int middleLane = 1;

    void changeLane(int by);
    void movePlayer();

    const Setup setup;
    std::array<SpringButton, 2> buttons;
    /// The killers, then the finish.
    ElementList traffic;
    int lane = middleLane;
};

}  // namespace hx
