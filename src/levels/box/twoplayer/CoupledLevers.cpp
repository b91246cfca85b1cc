/*
 * Steps through a list of lever patterns, at most one an event. In a single pass each lever gets
 * its lamps, its drag and its pull on the pair, and is then measured against the pattern.
 */
#include "levels/box/twoplayer/CoupledLevers.h"

namespace hx {

CoupledLevers::CoupledLevers(Setup given) : setup(std::move(given)) {
    // Reads the lamps from `setup`, as `given` has been moved from.
    glow(setup.lamps);
}

bool CoupledLevers::process() {
    const size_t count = setup.levers.size();
    if (isComplete()) {
        for (Element* lamp : setup.lamps) lamp->current = 0;
        return false;
    }
    const std::vector<int>& pattern = setup.patterns[static_cast<size_t>(done)];
    const bool judges = isPriviliged();
    // Starting false on the other device keeps it from ever counting a pattern here.
    bool set = judges;
    for (size_t k = 0; k < count; ++k) {
        Element* lever = setup.levers[k];
        const auto wanted = static_cast<float>(pattern[k]);
        setup.lamps[k]->current = wanted;
        setup.lamps[k + count]->current = 1 - wanted;
        // Taken ahead of the drag to measure it: a lever dragged from 0.4 to 0.6 offsets its pair
        // by -0.2.
        const float before = lever->current;
        dragLinear(lever);
        Element* pair = setup.levers[static_cast<size_t>(setup.pairs[k])];
        // A lever that the partner moves just now is theirs: it stays where they hold it.
        if (lever->focused && pair->claimLost <= 0) offset(pair, before - lever->current, true);
        set = set && closeEnough(lever->current, wanted, setup.tolerance);
    }
    if (set) ++done;
    return set;
}

bool CoupledLevers::setPatternsDone(int patterns) {
    if (patterns < 0 || patterns > patternCount()) return false;
    done = patterns;
    return true;
}

}  // namespace hx
