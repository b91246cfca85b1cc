#include "levels/box/mechanics/GaugeValves.h"

namespace hx {
namespace {

/// What a valve at its worst takes off the gauge.
constexpr float lossPerValve = 0.3f;
constexpr float fullPressure = 0.95f;
constexpr int fullReading = 10;
/// More than the gauge can read, so that the light leaps when the last valve is found.
constexpr int steps = 15;

}  // namespace

GaugeValves::GaugeValves(Setup given) : setup(std::move(given)) {
    for (Element* valve : setup.valves) setHotspots(valve, setup.stops, {.circular = true, .snapSpeed = 1});
}

PuzzleState GaugeValves::process() {
    if (isFinished(setup.puzzle)) lock(setup.valves);
    for (Element* valve : setup.valves) rotateAbove(valve, {.speed = -1});
    setup.gauge->current = pressure();

    const int reading = static_cast<int>(setup.gauge->current / fullPressure * fullReading);
    if (reading < fullReading) return {reading, steps};
    if (isAtStart(setup.shard)) {
        for (size_t i = 0; i < setup.valves.size(); ++i) setToHotspot(setup.valves[i], setup.targets[i]);
    }
    return {steps, steps};
}

float GaugeValves::pressure() const {
    float loss = 0;
    for (size_t i = 0; i < setup.valves.size(); ++i) {
        const float position = setup.valves[i]->current;
        const float target = setup.valves[i]->hotspots[setup.targets[i]];
        loss += lossPerValve * (position <= target ? (target - position) / target : (position - target) / (1 - target));
    }
    return 1 - loss;
}

}  // namespace hx
