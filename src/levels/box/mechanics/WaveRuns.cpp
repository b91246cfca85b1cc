/*
 * Follows several hidden runs of buttons through one count for each run. press() first tries to
 * carry on the run under way, and only if the button does not fit does it clear that run and look
 * for one to start.
 */
#include "levels/box/mechanics/WaveRuns.h"

#include <algorithm>

namespace hx {

WaveRuns::WaveRuns(Setup given) : setup(std::move(given)), done(setup.runs.size(), 0) {
    glow(setup.buttons);
}

PuzzleState WaveRuns::process() {
    const auto state = PuzzleState::counting(done.size(), [&](int run) { return isComplete(run); });
    for (int k = 0; k < std::ssize(setup.buttons); ++k) {
        Element* button = setup.buttons[k].button;
        if (spring(button, setup.pressSpeed, !state.solved && isAtStart(button))) press(k);
        follow(setup.buttons[k]);
    }
    return state;
}

int WaveRuns::lengthOf(int run) const {
    const auto& buttons = setup.runs[run];
    // A run without a -1 uses all six places, as find then gives the end.
    return static_cast<int>(std::ranges::find(buttons, -1) - buttons.begin());
}

void WaveRuns::press(int button) {
    // The last of the runs that the button starts, and the last that is under way, as the runs are listed.
    int starts = -1, underWay = -1;
    for (int run = 0; run < std::ssize(done); ++run) {
        if (setup.runs[run][0] == button && !isComplete(run)) starts = run;
        if (done[run] > 0 && !isComplete(run)) underWay = run;
    }
    if (underWay >= 0 && setup.runs[underWay][done[underWay]] == button) {
        ++done[underWay];
        return;
    }
    if (underWay >= 0) done[underWay] = 0;
    if (starts >= 0) start(starts);
}

void WaveRuns::start(int run) {
    // The wave leaves out the button just pressed. By default the third button dips after 0.1
    // seconds.
    for (int k = 1; k < lengthOf(run); ++k) {
        play(setup.buttons[setup.runs[run][k]].button,
             {.speed = setup.waveSpeed, .delay = static_cast<float>(k) * setup.waveStep});
    }
    done[run] = 1;
}

}  // namespace hx
