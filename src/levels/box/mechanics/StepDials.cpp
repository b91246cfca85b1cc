/*
 * Sends a dial on to its next stop when its button is pressed, and counts the dials that stand at
 * their targets. Dials, buttons and targets share one index, so their lists must run in the same
 * order.
 */
#include "levels/box/mechanics/StepDials.h"

namespace hx {
namespace {

constexpr float buttonSpeed = 30;
constexpr float turnSpeed = 2;

}  // namespace

StepDials::StepDials(Setup given) : setup(std::move(given)) {
    for (size_t i = 0; i < setup.dials.size(); ++i) {
        setHotspots(setup.dials[i], setup.stops, {.circular = true, .snapSpeed = 1});
        buttons.push_back(SpringButton({.button = setup.buttons[i], .speed = buttonSpeed, .growsInAr = true}));
    }
}

PuzzleState StepDials::process() {
    if (isFinished(setup.puzzle)) {
        for (const ButtonGroup& group : setup.buttons) lock(group.button);
    }
    for (size_t i = 0; i < buttons.size(); ++i) {
        Element* dial = setup.dials[i];
        // Counted from where it was last sent, so that no press is lost while it turns.
        const int next = (dial->animTargetHotspot + 1) % setup.stops;
        // The target wraps round: with 6 stops, a dial last sent to 5 goes to 0.
        if (buttons[i].process()) play(dial, {.speed = turnSpeed, .target = next});
    }
    // Judged by where the dials are now, not by where they were sent.
    return PuzzleState::counting(setup.dials.size(), [&](int i) {
        return closeEnough(setup.dials[i]->current, setup.dials[i]->hotspots[setup.targets[i]]);
    });
}

}  // namespace hx
