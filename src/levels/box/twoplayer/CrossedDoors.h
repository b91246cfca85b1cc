#pragma once

#include <array>
#include <vector>

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Each player's row of buttons behind doors, and each player's sprung levers, which open the doors of the other
/// player's row: a door opens while one lever of the other player stands low, in the middle or high. The row's
/// buttons are pressed in an order, each while its door is open; a wrong press, once its button is down, sends the
/// whole row back up and starts the order again.
///
/// One object is one player's side: their levers, their doors and their row, which only their own device moves. The
/// other player's levers come from element synchronisation, and the row's count goes to the other device by message.
class CrossedDoors : Mechanic {
public:
    /// Where a lever stands: low, middle or high.
    enum Stop { Low, Middle, High };
    struct Door {
        Element* door;
        /// Of the other player's levers.
        int lever;
        Stop opensAt;
    };
    struct Setup {
        /// This player's, which spring back high when let go.
        ElementList levers;
        ElementList otherLevers;
        std::vector<Door> doors;
        /// The row in the order of its presses, and for each button the door in front of it and its lights.
        ElementList buttons;
        ElementList covers;
        std::vector<ElementList> lights;
        float springSpeed = 2;
        float doorSpeed = 2;
        float pressSpeed = 10;
    };

    /// High from 0.7 up, taken in double precision, so that the float nearest 0.7, just under it, is still middle;
    /// middle from 0.3; low under that.
    static Stop stopOf(float current);

    explicit CrossedDoors(Setup setup);
    /// One event of this player's side; answers whether the count changed, for the other device to be told.
    bool process();

    int count() const { return done; }
    int length() const { return static_cast<int>(setup.buttons.size()); }
    /// Takes the count that the other device tells of this row.
    void setCount(int count) { done = count; }
    /// A wrong press waits for its button to go down.
    bool isLocked() const { return locked; }

private:
    void press(size_t place, int target) const;

    const Setup setup;
    int done = 0;
    bool locked = false;
    /// The place in the order of the last press taken.
    size_t pressedAt = 0;
};

}  // namespace hx
