#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Three valves and one gauge, which rises as each valve nears its own stop. Solved when it reads full.
class GaugeValves : Mechanic {
public:
    struct Setup {
        int puzzle;
        ElementList valves;
        int stops;
        /// The stop of each valve; never stop 0.
        Table<int> targets;
        Ref<Element> gauge;
        /// The puzzle's gem shard: solved valves are held on their stops until it leaves.
        Ref<Element> shard;
    };

    explicit GaugeValves(Setup setup);
    PuzzleState process();

private:
    float pressure() const;

    const Setup setup;
};

}  // namespace hx
