/*
 * Springs every button on each event and hands the presses to the order, which keeps the count.
 */
#include "levels/box/mechanics/PressSequence.h"

namespace hx {

PressSequence::PressSequence(Setup given) : setup(std::move(given)), buttons(buttonsOf(setup.buttons)) {
    glow(setup.buttons);
}

PuzzleState PressSequence::process() {
    const PuzzleState before = state();
    const bool over = setup.puzzle < 0 ? before.solved : isFinished(setup.puzzle);
    if (over && setup.locks) lock(buttons);
    for (int i = 0; i < std::ssize(buttons); ++i) {
        Element* button = buttons[i];
        // Normally a button must be back at its start to take a press, so one still moving cannot
        // count twice.
        if (spring(button, setup.speed, !over && (isAtStart(button) || setup.takesMovingButtons))) order.judge(i);
    }
    follow(setup.buttons);
    return before;
}

}  // namespace hx
