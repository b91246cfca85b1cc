#include "levels/box/mechanics/RelayValves.h"

#include "engine/core/Time.h"

namespace hx {
namespace {

constexpr float fillPerTurn = 0.22f;
/// A larger rise is a backward step over the valve's seam.
constexpr float largestRise = 0.1f;
constexpr float leakPerSecond = 0.05f;

/// Between these readings that valve takes over; outside all of them the gauge stays with the one it has.
struct Band {
    float above, below;
    int valve;
};
constexpr std::array<Band, 4> bands{{{-infinity, 0.1f, 0}, {0.25f, 0.35f, 1}, {0.5f, 0.6f, 0}, {0.75f, infinity, 1}}};

}  // namespace

RelayValves::RelayValves(Setup given) : setup(std::move(given)) {
    for (Element* valve : setup.valves) setHotspots(valve, 2, {.circular = true});
}

PuzzleState RelayValves::process() {
    if (isFinished(setup.puzzle)) lock(setup.valves);
    turnValves();
    handOver();
    if (isUpdate() && !isAtEnd(setup.gauge)) offset(setup.gauge, -leakPerSecond * Time::deltaTime);
    const auto state = PuzzleState::inTenths(setup.gauge->current);
    if (state.solved) {
        for (Element* valve : setup.valves) valve->focused = false;
    }
    return state;
}

void RelayValves::turnValves() {
    const float before = setup.valves[driver]->current;
    for (Element* valve : setup.valves) rotateAbove(valve, {.speed = -1});
    const float rise = (setup.valves[driver]->current - before) * fillPerTurn;
    if (rise > 0 && rise <= largestRise) offset(setup.gauge, rise);
}

void RelayValves::handOver() {
    for (const Band& band : bands) {
        if (band.above < setup.gauge->current && setup.gauge->current < band.below) driver = band.valve;
    }
}

}  // namespace hx
