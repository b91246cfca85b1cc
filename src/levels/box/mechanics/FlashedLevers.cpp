#include "levels/box/mechanics/FlashedLevers.h"

#include "engine/core/Time.h"

namespace hx {
namespace {

constexpr float lampSpeed = 10;
/// Above this the flash lever still counts as on its way back.
constexpr float nearlyBack = 0.1f;

}  // namespace

FlashedLevers::FlashedLevers(Setup given) : setup(std::move(given)) {
    for (Element* lever : setup.levers) setHotspots(lever, 2, {.snapSpeed = 1});
    glow(setup.lamps);
}

PuzzleState FlashedLevers::process() {
    const PuzzleState state{step, static_cast<int>(setup.patterns.size())};
    Element* flash = setup.flash;
    if (state.solved || isFinished(setup.puzzle)) {
        lock(flash);
        lock(setup.levers);
    }
    dragLinear(flash);
    for (Element* lever : setup.levers) dragLinear(lever);
    if (!flash->focused) {
        // The spring pulls it back on every event, as the lamps are timed by the game's clock.
        flash->current = moveTowards(flash->current, 0.0f, Time::deltaTime);
        if (flash->current > nearlyBack) flashedAt = Time::now();
    }
    if (!state.solved && fits(step)) ++step;
    if (isUpdate()) light();
    return state;
}

// A lever in the finger counts by the end that it is nearer to.
bool FlashedLevers::fits(int index) const {
    const Table<int>& pattern = setup.patterns[index];
    for (size_t k = 0; k < setup.levers.size(); ++k) {
        if (getHotspot(setup.levers[k]) != pattern[k]) return false;
    }
    return true;
}

void FlashedLevers::light() const {
    const bool shown = step < std::ssize(setup.patterns) && flashedAt > 0 && Time::now() - flashedAt < setup.shownFor;
    for (size_t k = 0; k < setup.lamps.size(); ++k) {
        const bool lit = shown && setup.patterns[step][k] == 1;
        float& glow = setup.lamps[k]->current;
        glow = moveTowards(glow, lit ? 1.0f : 0.0f, Time::deltaTime * lampSpeed);
    }
}

}  // namespace hx
