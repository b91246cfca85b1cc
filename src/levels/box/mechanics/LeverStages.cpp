/*
 * Follows the lever's rests along walks, which are lists of stops with a count of those reached. A
 * route becomes a stage with two walks, there and back, and an order becomes one stage with one
 * walk. Finishing either walk of a stage opens the next stage.
 */
#include "levels/box/mechanics/LeverStages.h"

#include "engine/core/Time.h"

namespace hx {
LeverStages::LeverStages(Setup given) : setup(std::move(given)) {
    if (!setup.order.empty()) {
        stages.push_back({Walk{.stops = setup.order}});
    } else {
        for (const auto& route : setup.routes) {
            Walk there;
            for (int stop = 0; stop < std::ssize(route); ++stop) {
                if (route[stop]) there.stops.push_back(stop);
            }
            // A row of 1, 0, 1, 1 gives 0, 2, 3 there and 3, 2, 0 back. The reverse must be built
            // before `there` is moved away.
            Walk back{.stops = {there.stops.rbegin(), there.stops.rend()}};
            stages.push_back({std::move(there), std::move(back)});
        }
    }
    const int stopCount = setup.order.empty() ? static_cast<int>(setup.routes.front().size()) : setup.stops;
    setHotspots(setup.lever, stopCount, {.snapSpeed = 1});
    setToHotspot(setup.lever, setup.start);
    if (setup.fromStart) stages.front().front().reached = 1;
    glow(setup.lamps);
}

PuzzleState LeverStages::process() {
    const int total = static_cast<int>(stages.size());
    if (isFinished(setup.puzzle)) lock(setup.lever);
    dragLinear(setup.lever);
    if ((setup.whileHeld || !setup.lever->focused) && stage < total) {
        for (Walk& walk : stages[stage]) walk.restOn(getHotspot(setup.lever));
        // The new stage is checked from the next call on, with the lever where it is, so the last
        // stop of one route can serve as the first of the next.
        if (std::ranges::any_of(stages[stage], &Walk::isDone)) ++stage;
    }
    lightSteps();
    if (setup.order.empty()) return {stage, total};
    const int steps = static_cast<int>(setup.order.size()) - (setup.fromStart ? 1 : 0);
    return {stages.front().front().done(setup.fromStart), steps};
}

void LeverStages::lightSteps() const {
    const int done = stages.front().front().done(setup.fromStart);
    for (int i = 0; i < std::ssize(setup.lamps); ++i) {
        Element* lamp = setup.lamps[i];
        // With two steps to a lamp, the first lights at step 1 and the second at step 3.
        const bool lit = i * setup.lampSteps < done;
        lamp->current = moveTowards(lamp->current, lit ? 1.0f : 0.0f, setup.lampSpeed * Time::deltaTime);
    }
}

void LeverStages::Walk::restOn(int stop) {
    if (stop == stops[reached]) {
        ++reached;
    } else if (reached > 0 && stop != stops[reached - 1]) {
        reached = 0;
    }
}

}  // namespace hx
