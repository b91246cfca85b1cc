#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// A dial that is wound by pumping a lever, and runs down while the lever rests at its start. Solved when fully wound.
class PumpedDial : Mechanic {
public:
    struct Setup {
        int puzzle;
        Ref<Element> lever, dial;
        /// The puzzle's gem shard.
        Ref<Element> shard;
    };

    explicit PumpedDial(Setup setup);
    PuzzleState process();

private:
    const Setup setup;
};

}  // namespace hx
