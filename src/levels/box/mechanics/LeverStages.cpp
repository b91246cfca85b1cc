#include "levels/box/mechanics/LeverStages.h"

namespace hx {

LeverStages::LeverStages(Setup setup) : puzzle(setup.puzzle), lever(setup.lever) {
    const int stopCount = static_cast<int>(setup.routes.front().size());
    setHotspots(lever, stopCount, {.snapSpeed = 1});
    for (const auto& route : setup.routes) {
        auto& [there, back] = stages.emplace_back();
        for (int stop = 0; stop < stopCount; ++stop) {
            if (route[stop]) there.stops.push_back(stop);
        }
        back.stops.assign(there.stops.rbegin(), there.stops.rend());
    }
}

PuzzleState LeverStages::process() {
    const int total = static_cast<int>(stages.size());
    if (isFinished(puzzle)) lock(lever);
    dragLinear(lever);
    if (!lever->focused && stage < total) {
        for (Walk& walk : stages[stage]) walk.restOn(getHotspot(lever));
        if (std::ranges::any_of(stages[stage], &Walk::isDone)) ++stage;
    }
    return {stage, total};
}

void LeverStages::Walk::restOn(int stop) {
    if (stop == stops[reached]) {
        ++reached;
    } else if (reached > 0 && stop != stops[reached - 1]) {
        reached = 0;
    }
}

}  // namespace hx
