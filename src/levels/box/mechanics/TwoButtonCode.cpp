/*
 * Follows a code entered on two buttons without fixing beforehand which of them is the nought.
 * enter() keeps either one entry with a reading set by its first press, or two counts.
 */
#include "levels/box/mechanics/TwoButtonCode.h"

#include <algorithm>

namespace hx {
namespace {

constexpr float pressSpeed = 20;

}  // namespace

TwoButtonCode::TwoButtonCode(Setup given) : setup(std::move(given)) {
    glow(setup.buttons);
}

PuzzleState TwoButtonCode::process() {
    const PuzzleState state{entered, static_cast<int>(setup.code.size())};
    for (int i = 0; i < std::ssize(setup.buttons); ++i) {
        if (spring(setup.buttons[i].button, pressSpeed, !state.solved)) enter(i);
    }
    follow(setup.buttons);
    return state;
}

void TwoButtonCode::enter(int button) {
    if (setup.readingsApart) {
        for (int reading = 0; reading < std::ssize(readings); ++reading) {
            int& digits = readings[reading];
            digits = setup.code[digits] == (button ^ reading) ? digits + 1 : 0;
        }
        entered = std::ranges::max(readings);
        return;
    }
    const bool differs = button != setup.code[entered];
    // The first press always fits. For the code 0 1 1, pressing 1 0 0 differs each time, as
    // mirrored expects, and completes it.
    if (entered == 0) mirrored = differs;
    entered = differs == mirrored ? entered + 1 : 0;
}

}  // namespace hx
