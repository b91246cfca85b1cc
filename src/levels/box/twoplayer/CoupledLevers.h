#pragma once

#include <vector>

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Levers in coupled pairs, to be set to one pattern after another. A lever that a player moves moves its pair the
/// other way, unless the partner moved that one within the last half second: so a pair stands alike only while one
/// player holds one lever and the other player moves its pair. Two lamps of each lever, at its end and at its start,
/// show where the pattern due wants it. Only the leader's device judges a pattern; the other takes the count it is
/// told.
class CoupledLevers : Mechanic {
public:
    struct Setup {
        ElementList levers;
        /// The place in `levers` of each lever's pair.
        std::vector<int> pairs;
        /// In turn: 1 where a lever is to stand at its end, 0 where at its start.
        std::vector<std::vector<int>> patterns;
        /// Lamp k lights while lever k is wanted at its end, lamp k + the count of levers while it is wanted at its
        /// start.
        ElementList lamps;
        /// How near a lever must stand to its end or its start.
        float tolerance = 0.01f;
    };

    explicit CoupledLevers(Setup setup);

    /// One event: lights the lamps, lets this device's player move the levers and, on the leader's device, counts
    /// the pattern once every lever stands where it wants. Answers whether it counted one.
    bool process();

    int patternsDone() const { return done; }
    int patternCount() const { return static_cast<int>(setup.patterns.size()); }
    bool isComplete() const { return done == patternCount(); }
    /// Takes the count that the leader's device reached; answers false, and keeps its own, for one outside 0 to the
    /// count of patterns.
    bool setPatternsDone(int patterns);

private:
    const Setup setup;
    int done = 0;
};

}  // namespace hx
