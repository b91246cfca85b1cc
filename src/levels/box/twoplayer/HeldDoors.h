#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Doors of a two-player box that stand open only while a player holds them and fall shut once let go: what lies
/// behind them counts only while they stand open, so one player holds them while the other reaches in. Each device
/// moves its own doors, from what its own player does or from what it learns of the partner's hold.
class HeldDoors : Mechanic {
public:
    /// How the doors follow the opening that they are given.
    enum class Motion {
        /// By `speed` a second.
        Glide,
        /// Each event by a share of the way left, `speed` a second: fast at first, and slower as they near it.
        Ease,
    };
    /// Which doors must stand open.
    enum class Which { First, All };
    struct Setup {
        ElementList doors;
        float speed = 5;
        Motion motion = Motion::Glide;
    };

    explicit HeldDoors(Setup setup);

    /// The holder's hand opens every door by that much more, no further than wide open.
    void open(float by) const;
    /// Every door moves toward the opening `to`, 0 shut and 1 wide open.
    void follow(float to) const;
    /// Every door at that opening at once.
    void set(float to) const;

    /// The first door, or every door, stands open by that share or more.
    bool standOpen(float share, Which which = Which::First) const;
    /// How far the first door stands open.
    float opening() const { return setup.doors.front()->current; }
    /// The first door's opening in whole tenths, rounded down, as a holder tells it.
    int tenths() const;
    const ElementList& doors() const { return setup.doors; }

private:
    const Setup setup;
};

}  // namespace hx
