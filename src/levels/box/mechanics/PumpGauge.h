#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// A free lever whose forward strokes fill a gauge, which never falls.
class PumpGauge : Mechanic {
public:
    struct Setup {
        int puzzle;
        Ref<Element> lever, meter;
        /// The puzzle's gem shard: a full gauge lets go of the finger until it flies.
        Ref<Element> shard;
        /// The share of the gauge that one whole stroke fills.
        float gain;
    };

    explicit PumpGauge(Setup setup);
    PuzzleState process();

private:
    const Setup setup;
};

}  // namespace hx
