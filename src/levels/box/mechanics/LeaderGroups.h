#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Groups of buttons on tiles that turn over. A group's leader turns the tiles and brings out its followers, which must
/// be pressed in order, and each stays lit once rightly pressed, until its group is complete. A wrong follower, or the
/// leader of a complete group, clears every group.
class LeaderGroups : Mechanic {
public:
    static constexpr int groupSize = 4;

    struct Setup {
        ElementList tiles;
        /// Every fourth button is a leader.
        ButtonGroups buttons;
        /// The buttons of each group in their order, the leader first.
        Table<std::array<int, groupSize>> sequences;
        /// Groups are done in their order: a leader whose group is complete, or whose group's forerunner is not,
        /// clears every group and leads none.
        bool inTurn = false;
    };

    explicit LeaderGroups(Setup setup);
    PuzzleState process();

private:
    /// The group that is begun and not complete, or -1.
    int activeGroup() const;
    /// Whether the button is a follower of the group that has already been pressed in its turn.
    bool answered(int group, int button) const;
    void lead(int group);
    void answer(int group, int index);
    void turnTiles(int hotspot) const;

    const Setup setup;
    /// How many buttons of each group have been pressed.
    std::vector<int> counts;
};

}  // namespace hx
