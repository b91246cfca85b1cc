#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Hidden runs of sprung buttons. The first button of a run that is not yet complete starts it and sends a wave
/// through its other buttons, in their order; they are then to be pressed in that order. One run is under way at a
/// time: a button out of its order starts that run again from nothing, and may itself start another. A complete run
/// stays complete.
class WaveRuns : Mechanic {
public:
    struct Setup {
        ButtonGroups buttons;
        /// The buttons of each run in their order; a -1 ends a shorter run.
        Table<std::array<int, 6>> runs;
        float pressSpeed = 20, waveSpeed = 10;
        /// Seconds between the dips of the wave.
        float waveStep = 0.05f;
    };

    explicit WaveRuns(Setup setup);
    PuzzleState process();

private:
    int lengthOf(int run) const;
    bool isComplete(int run) const { return done[run] == lengthOf(run); }
    void press(int button);
    void start(int run);

    const Setup setup;
    /// How many buttons of each run have been pressed.
    std::vector<int> done;
};

}  // namespace hx
