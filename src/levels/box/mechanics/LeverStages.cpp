#include "levels/box/mechanics/LeverStages.h"

namespace hx {

LeverStages::LeverStages(Setup setup) : puzzle(setup.puzzle), lever(setup.lever), countsRests(!setup.order.empty()) {
    if (countsRests) {
        setHotspots(lever, setup.stops, {.snapSpeed = 1});
        stages.push_back({Walk{.stops = setup.order}});
        return;
    }
    const int stopCount = static_cast<int>(setup.routes.front().size());
    setHotspots(lever, stopCount, {.snapSpeed = 1});
    for (const auto& route : setup.routes) {
        Walk there;
        for (int stop = 0; stop < stopCount; ++stop) {
            if (route[stop]) there.stops.push_back(stop);
        }
        Walk back{.stops = {there.stops.rbegin(), there.stops.rend()}};
        stages.push_back({std::move(there), std::move(back)});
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
    if (countsRests) {
        const Walk& route = stages.front().front();
        return {static_cast<int>(route.reached), static_cast<int>(route.stops.size())};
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
