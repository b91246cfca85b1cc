#include "levels/box/mechanics/PressSequence.h"

namespace hx {

PressSequence::PressSequence(Setup given) : setup(std::move(given)) {
    glow(setup.lights);
    glow(setup.baseLights);
}

PuzzleState PressSequence::process() {
    const PuzzleState before = state();
    const bool over = setup.puzzle < 0 ? before.solved : isFinished(setup.puzzle);
    if (over && setup.locks) lock(setup.buttons);
    for (int i = 0; i < std::ssize(setup.buttons); ++i) {
        Element* button = setup.buttons[i];
        if (pressed(button) && !over && (isAtStart(button) || setup.takesMovingButtons)) {
            play(button, {.speed = setup.speed});
            order.judge(i);
        }
        if (isAtEnd(button)) play(button, {.speed = setup.speed, .target = 0});
    }
    follow(setup.lights, setup.buttons);
    follow(setup.baseLights, setup.buttons);
    return before;
}

}  // namespace hx
