#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Buttons that each show a number of pips. Tap one and then another: once both are in, both come out, and one pip
/// passes from the first to the second with a green flash, unless the first has none or the second is full, which
/// flashes red and changes nothing. Solved when every button shows its number in the row of `states`: button i wants
/// i mod `states`.
class PassedPips : Mechanic {
public:
    struct Setup {
        ElementList buttons;
        /// On each button.
        ElementList lights;
        /// On each button one for each number of pips, shown alone: `states` for the first button, then the next.
        ElementList faces;
        /// Round each button: lit as deep as it is in, or flashing once a pair is judged.
        ElementList rings, greens, reds;
        Table<int> start;
        int states = 4;
        /// All right counts as this many steps; its progress counts the right buttons up to then.
        int steps = 20;
        float buttonSpeed = 20;
        /// How fast a flash fades, in its whole light a second.
        float fade = 3;
    };

    explicit PassedPips(Setup setup);
    PuzzleState process();

    int pips(int button) const { return shown[button]; }

private:
    PuzzleState state() const;
    void judgePair();
    void press(int button, bool solved);
    void light(int button) const;

    const Setup setup;
    std::vector<int> shown;
    /// The first and the second of the pair that the player has chosen, or -1.
    int first = -1, second = -1;
};

}  // namespace hx
