#include "levels/box/mechanics/LeverStages.h"

#include "engine/core/Time.h"

namespace hx {
namespace {

constexpr float lampSpeed = 4;

}  // namespace

LeverStages::LeverStages(Setup given) : setup(std::move(given)) {
    if (!setup.order.empty()) {
        stages.push_back({Walk{.stops = setup.order}});
    } else {
        for (const auto& route : setup.routes) {
            Walk there;
            for (int stop = 0; stop < std::ssize(route); ++stop) {
                if (route[stop]) there.stops.push_back(stop);
            }
            Walk back{.stops = {there.stops.rbegin(), there.stops.rend()}};
            stages.push_back({std::move(there), std::move(back)});
        }
    }
    const int stopCount = setup.order.empty() ? static_cast<int>(setup.routes.front().size()) : setup.stops;
    setHotspots(setup.lever, stopCount, {.snapSpeed = 1});
    setToHotspot(setup.lever, setup.start);
    glow(setup.lamps);
}

PuzzleState LeverStages::process() {
    const int total = static_cast<int>(stages.size());
    if (isFinished(setup.puzzle)) lock(setup.lever);
    dragLinear(setup.lever);
    if (!setup.lever->focused && stage < total) {
        for (Walk& walk : stages[stage]) walk.restOn(getHotspot(setup.lever));
        if (std::ranges::any_of(stages[stage], &Walk::isDone)) ++stage;
    }
    lightSteps();
    if (setup.order.empty()) return {stage, total};
    return {static_cast<int>(stages.front().front().reached), static_cast<int>(setup.order.size())};
}

void LeverStages::lightSteps() const {
    const size_t done = stages.front().front().reached;
    for (size_t i = 0; i < setup.lamps.size(); ++i) {
        Element* lamp = setup.lamps[i];
        lamp->current = moveTowards(lamp->current, i < done ? 1.0f : 0.0f, lampSpeed * Time::deltaTime);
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
