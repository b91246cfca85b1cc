#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Two valves that take turns at filling a leaking gauge: each quarter of it answers to the other valve than the one
/// before, and only to forward turns. Solved when the gauge is full.
class RelayValves : Mechanic {
public:
    struct Setup {
        int puzzle;
        ElementList valves;
        Ref<Element> gauge;
    };

    explicit RelayValves(Setup setup);
    PuzzleState process();

private:
    void turnValves();
    void handOver();

    const Setup setup;
    /// The valve that fills the gauge.
    int driver = 0;
};

}  // namespace hx
