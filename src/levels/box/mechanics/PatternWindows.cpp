/*
 * Buttons hold a trial pattern and a submission compares it with every stretch at once, so one
 * copy can find several. The state is taken before the buttons are handled, so a submission counts
 * from the next call.
 */
#include "levels/box/mechanics/PatternWindows.h"

#include <algorithm>

namespace hx {
namespace {

constexpr float pressSpeed = 20;

}  // namespace

PatternWindows::PatternWindows(Setup given)
    : setup(std::move(given)), submitter({.button = setup.submit, .speed = pressSpeed}), found(setup.windows.size()) {
    glow(setup.toggles);
    glow(setup.lamps);
    for (size_t lamp = 0; lamp < setup.lamps.size(); ++lamp) setToHotspot(setup.lamps[lamp], setup.pattern[lamp]);
}

PuzzleState PatternWindows::process() {
    const PuzzleState reached = PuzzleState::counting(found.size(), [&](int window) { return found[window]; });
    for (const ButtonGroup& toggle : setup.toggles) {
        Element* button = toggle.button;
        if (pressed(button) && !reached.solved) {
            // The target is the far end: a button at 0.2 goes to 1, one at 0.8 to 0.
            play(button, {.speed = pressSpeed, .target = button->current < 0.5f ? 1 : 0});
        }
    }
    follow(setup.toggles);
    if (submitter.process(!reached.solved)) submit();
    return reached;
}

// The stretch must lie wholly within the lamps. Present positions are compared, so a button still
// well on its way fails.
bool PatternWindows::copies(int firstLamp) const {
    for (size_t j = 0; j < setup.toggles.size(); ++j) {
        if (!closeEnough(setup.toggles[j].button->current, setup.lamps[firstLamp + j]->current)) return false;
    }
    return true;
}

void PatternWindows::submit() {
    for (size_t window = 0; window < found.size(); ++window) {
        if (copies(setup.windows[window])) found[window] = true;
    }
}

}  // namespace hx
