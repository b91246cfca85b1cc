#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// A clue: a button that stays in while lamps light up one after the other.
class LightShow : Mechanic {
public:
    struct Setup {
        ButtonGroup button;
        ElementList lamps;
        /// The lamp of each beat.
        Table<int> order;
        float secondsPerBeat = 0.5f;
        /// How quickly a lamp comes up and goes out, in its whole glow per second.
        float fadeSpeed = 4;
        /// The lamps fade on Update events alone, and not on every event.
        bool fadesOnUpdate = false;
        /// The button stays in for one dark beat after the last lamp.
        bool endsDark = true;
    };

    explicit LightShow(Setup setup);
    /// A tap starts the show only while it is `live`.
    void process(bool live = true);

private:
    void runClock(bool live);

    const Setup setup;
    /// In beats; 0 while the show does not run.
    float counter = 0;
};

}  // namespace hx
