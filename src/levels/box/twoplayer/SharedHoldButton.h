#pragma once

#include "levels/box/mechanics/Mechanic.h"
#include "levels/box/mechanics/PressClick.h"

namespace hx {

/// A button of a two-player box that goes in while a player holds it and comes back out when let go. Both devices
/// move it and element synchronisation shares where it stands, so each device lets out only the buttons that its own
/// player pressed: the partner's come out on the partner's device.
class SharedHoldButton : Mechanic {
public:
    /// How it moves.
    enum class Travel {
        /// By `speed` a second on every event, in while held and out once let go.
        Glide,
        /// As an animation at `speed`, started by the press and by the letting go.
        Play,
    };
    /// Which buttons that nobody holds come back out on this device.
    enum class Returns {
        /// Those that this device's player pressed last.
        Own,
        /// Those that this device's player pressed last and that are not locked (unusable): a locked one stays in.
        OwnUnlocked,
        /// All but those that the partner pressed last.
        AllButPartners,
    };
    struct Setup {
        Element* button;
        /// Lights that glow as deep as the button is in.
        ElementList lights = {};
        float speed = 5;
        Travel travel = Travel::Glide;
        Returns returns = Returns::Own;
        /// A finger on it holds it in even while the partner's claim on it runs. Otherwise only a claim of this
        /// device's own does.
        bool fingerHolds = false;
        /// Goes in only from its start.
        bool pressesFromStart = false;
        /// Comes back only once it is all the way in; otherwise as soon as it is let go.
        bool returnsFromEnd = false;
    };
    enum class Move { None, In, Out };

    explicit SharedHoldButton(Setup setup);

    /// One event: answers the move that this device gave it.
    Move process();

    Element* button() const { return setup.button; }
    /// In by at least that share of its travel.
    bool isIn(float share = 1) const { return isAtEnd(setup.button, 1 - share); }

private:
    bool mayReturn() const;

    const Setup setup;
    PressClick click;
};

}  // namespace hx
