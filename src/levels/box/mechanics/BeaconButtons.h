#pragma once

#include "levels/box/mechanics/PressOrder.h"

namespace hx {

/// Sprung buttons of which one, the beacon, is kept alight. A press counts when its button is all the way in.
class BeaconButtons : Mechanic {
public:
    explicit BeaconButtons(ButtonGroups buttons);

    int count() const { return static_cast<int>(groups.size()); }
    void lockAll() const { lock(buttons); }
    /// Moves one button, and answers whether a press of it counts now.
    bool stroke(int index, bool takesPresses) const;
    void light(int index, bool isBeacon) const;

private:
    const ButtonGroups groups;
    const ElementList buttons;
};

/// Follow the light: the beacon is the button that comes next in a fixed order.
class GuidedPresses : Mechanic {
public:
    struct Setup {
        int puzzle;
        ButtonGroups buttons;
        Table<int> order;
    };

    explicit GuidedPresses(Setup setup);
    PuzzleState process();

private:
    const int puzzle;
    const BeaconButtons buttons;
    PressOrder order;
};

/// Shun the light: in each phase every button but the beacon is pressed once, in any order. The beacon, or a button
/// for the second time, starts the phase again.
class PhaseCode : Mechanic {
public:
    struct Setup {
        ButtonGroups buttons;
        /// The beacon of each phase.
        Table<int> beacons;
    };

    explicit PhaseCode(Setup setup);
    PuzzleState process();

private:
    bool isRunning() const { return phase < std::ssize(beacons); }
    PuzzleState state() const;
    void beginPhase();
    void judge(int index);

    const BeaconButtons buttons;
    const Table<int> beacons;
    int phase = 0;
    /// The buttons that count in this phase, the beacon among them.
    std::vector<bool> taken;
};

}  // namespace hx
