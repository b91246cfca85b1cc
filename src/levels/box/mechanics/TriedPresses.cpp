/*
 * Takes presses of a row of buttons, has the press order judge each one, and shows the verdict on
 * that button's two lamps. The wrong lamp also serves as memory: later events read it to decide
 * whether the turner goes back.
 */
#include "levels/box/mechanics/TriedPresses.h"

#include <algorithm>

namespace hx {

TriedPresses::TriedPresses(Setup given) : setup(std::move(given)), buttons(buttonsOf(setup.buttons)) {
    glow(setup.buttons);
}

bool TriedPresses::allOut() const {
    return std::ranges::all_of(buttons, [](const Element* button) { return isAtStart(button); });
}

PuzzleState TriedPresses::process() {
    const PuzzleState before = state();
    const bool takes = !before.solved && allOut();
    for (int k = 0; k < std::ssize(buttons); ++k) {
        Element* button = buttons[k];
        Element* turner = setup.turners[k];
        if (spring(button, setup.pressSpeed, takes)) {
            play(turner, {.speed = setup.turnSpeed});
            const bool right = order.judge(k);
            setup.rightLamps[k]->visible = right;
            setup.wrongLamps[k]->visible = !right;
        }
        // Before the first press the wrong lamp shows too, but the turner is not yet at its end.
        if (isAtStart(button) && isAtEnd(turner) && setup.wrongLamps[k]->visible) {
            play(turner, {.speed = setup.backSpeed, .target = 0});
        }
    }
    follow(setup.buttons);
    return before;
}

}  // namespace hx
