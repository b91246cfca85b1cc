#include "levels/box/mechanics/DwellCounters.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/core/Time.h"

namespace hx {
namespace {

constexpr float tickSeconds = 0.7f;
constexpr float lampSpeed = 20;
/// Of a lever that went one pass too far, per second.
constexpr float runBackSpeed = 2;

}  // namespace

DwellCounters::DwellCounters(Setup given) : setup(std::move(given)), counts(setup.sizes.size()) {
    setHotspots(setup.lever, static_cast<int>(counts.size()) + 1, {.snapSpeed = 1});
    glow(setup.leds);
}

PuzzleState DwellCounters::process() {
    // Passes go on counting after the box has taken the puzzle as solved, and may still run over.
    if (isFinished(setup.puzzle) && !setup.passes) lock(setup.lever);
    if (setup.passes) {
        runBack();
        countPass();
    } else {
        dragLinear(setup.lever);
        tick();
    }
    showCounts();
    const PuzzleState reached = state();
    if (reached.solved && !setup.passes) setup.lever->focused = false;
    return reached;
}

PuzzleState DwellCounters::state() const {
    if (setup.targets.empty()) return {std::reduce(counts.begin(), counts.end()), static_cast<int>(setup.leds.size())};
    return PuzzleState::counting(counts.size(), [&](int i) { return counts[i] == setup.targets[i]; });
}

void DwellCounters::tick() {
    const int stop = getHotspot(setup.lever);
    if (std::exchange(lastStop, stop) != stop) since = Time::now();
    if (stop == 0 || Time::now() - since <= tickSeconds || isFinished(setup.puzzle)) return;
    since = Time::now();
    counts[stop - 1] = (counts[stop - 1] + 1) % (setup.sizes[stop - 1] + 1);
}

void DwellCounters::runBack() const {
    Element* lever = setup.lever;
    if (lever->usable) {
        dragLinear(lever);
        return;
    }
    if (!isUpdate()) return;
    lever->current = moveTowards(lever->current, 0.0f, runBackSpeed * Time::deltaTime);
    if (isAtStart(lever)) {
        lever->usable = true;
        lever->hotspotSnapSpeed = 1;
    }
}

void DwellCounters::countPass() {
    Element* lever = setup.lever;
    const int stop = getHotspot(lever);
    if (stop == lastStop || !lever->usable) return;
    // A jump over several stretches in one event counts once: on the stretch next to the stop it came to.
    const int stretch = stop > lastStop ? stop - 1 : stop;
    lastStop = stop;
    if (++counts[stretch] <= setup.sizes[stretch]) return;
    lock(lever);
    lever->hotspotSnapSpeed = 0;
    lastStop = 0;
    std::ranges::fill(counts, 0);
}

void DwellCounters::showCounts() const {
    auto led = setup.leds.begin();
    for (size_t counter = 0; counter < counts.size(); ++counter) {
        for (int rank = 0; rank < setup.sizes[counter]; ++rank) {
            play(*led++, {.speed = lampSpeed, .target = counts[counter] > rank ? 1 : 0});
        }
    }
}

}  // namespace hx
