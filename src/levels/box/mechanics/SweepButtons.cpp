/*
 * Moves buttons in while a sweep touches them and sends them back out when no sweep is going on.
 * Progress is read from the buttons' own positions before they are moved, so a change shows in a
 * later call. Nothing else is remembered between calls.
 */
#include "levels/box/mechanics/SweepButtons.h"

#include <utility>

namespace hx {

SweepButtons::SweepButtons(Setup given) : setup(std::move(given)) {
    for (const ButtonGroup& group : setup.buttons) group.button->animateMaterialTo = 1;
    glow(setup.buttons);
}

PuzzleState SweepButtons::process() {
    const auto in =
        std::ranges::count_if(setup.buttons, [](const ButtonGroup& group) { return isAtEnd(group.button); });
    const bool allIn = in == std::ssize(setup.buttons);
    // With 5 buttons and a total of 8, four in give 4 and all five give 8.
    const PuzzleState state{allIn ? setup.total : static_cast<int>(in), setup.total};
    const bool sweeping = isSweeping();
    for (const ButtonGroup& group : setup.buttons) {
        Element* button = group.button;
        if (!state.solved && sweeping && button->hit && isAtStart(button)) play(button, {.speed = setup.speed});
        // The animating test keeps a button that is already under way from being started again.
        if (!state.solved && !sweeping && isAtEnd(button) && !button->animating) {
            play(button, {.speed = setup.speed, .target = 0});
        }
        follow(group);
    }
    return state;
}

bool SweepButtons::isSweeping() const {
    return setup.panel->focused ||
           std::ranges::any_of(setup.buttons, [](const ButtonGroup& group) { return group.button->focused; });
}

}  // namespace hx
