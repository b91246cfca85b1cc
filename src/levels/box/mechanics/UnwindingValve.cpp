/*
 * Lights cues as a released valve runs down, and counts the buttons pressed in the order of those
 * cues, from the highest position to the lowest. Holding the valve keeps the count at 0 and lets
 * the cues go dark.
 */
#include "levels/box/mechanics/UnwindingValve.h"

#include "engine/core/Time.h"

namespace hx {
namespace {

constexpr float buttonSpeed = 20;
constexpr float cueSpeed = 6;
// A whole circle of the finger winds the valve half way.
constexpr float windSpeed = -0.5f;

}  // namespace

UnwindingValve::UnwindingValve(Setup given) : setup(std::move(given)) {
    glow(setup.buttons);
    glow(setup.cueLights);
}

PuzzleState UnwindingValve::process() {
    const PuzzleState state{done, positions()};
    for (int i = 0; i < std::ssize(setup.buttons); ++i) {
        Element* button = setup.buttons[i].button;
        // The cap on the step keeps due() from reading index -1 once all are done. A fading cue
        // still counts, for up to a sixth of a second from full.
        const bool counts = i == due(std::min(done, positions() - 1)) && setup.cueLights[i]->current > 0;
        if (spring(button, buttonSpeed, !state.solved && isAtStart(button)) && counts) ++done;
        follow(setup.buttons[i]);
        if (isUpdate()) {
            Element* cue = setup.cueLights[i];
            cue->current = moveTowards(cue->current, cueTarget(i), cueSpeed * Time::deltaTime);
        }
    }
    processValve();
    return state;
}

float UnwindingValve::cueTarget(int button) const {
    const Element* valve = setup.valve;
    if (valve->focused || isAtStart(valve)) return 0;
    // With 4 positions, 0.6 gives 2; a full 1 would give 4 and is capped to 3.
    const int position = std::min(static_cast<int>(valve->current * positions()), positions() - 1);
    return setup.lit[position] == button ? 1 : 0;
}

void UnwindingValve::processValve() {
    Element* valve = setup.valve;
    if (isFinished(setup.puzzle)) lock(valve);
    if (valve->focused) {
        rotateAbove(valve, {.speed = windSpeed});
        done = 0;
    } else if (isUpdate()) {
        offset(valve, -setup.unwindSpeed * Time::deltaTime);
    }
}

}  // namespace hx
