/*
 * Keeps a level from 0 to 1 that the held buttons raise or lower, and lets the visible bar glide
 * after it. The step is worked out from the level, not from the bar, so the glide has no effect on
 * the rules.
 */
#include "levels/box/mechanics/HoldBar.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace hx {

HoldBar::HoldBar(Setup given) : setup(std::move(given)), empty({setup.empty}) {
    for (const ButtonGroup& hold : setup.holds) holds.emplace_back(HoldButton::Setup{hold});
}

PuzzleState HoldBar::state() const {
    const int steps = static_cast<int>(setup.order.size());
    return {static_cast<int>(level * static_cast<float>(steps)), steps};
}

float HoldBar::pull(int k, int step) const {
    // With the order 2, 0, 1 and one step done, button 0 raises, 2 keeps and 1 lowers. Raising is
    // tested first, so a button may serve two steps in a row.
    if (setup.order[step] == k) return setup.rate;
    if (step > 0 && setup.order[step - 1] == k) return 0;
    return -setup.rate;
}

PuzzleState HoldBar::process() {
    const PuzzleState state = this->state();
    for (size_t k = 0; k < holds.size(); ++k) {
        holds[k].process(!state.solved);
        // A button counts for as long as it is not all the way out, also on its way back.
        if (!isAtStart(setup.holds[k].button) && isUpdate() && !state.solved) {
            const float change = pull(static_cast<int>(k), std::min(state.progress, state.total - 1));
            level = std::clamp(level + change * Time::deltaTime, 0.0f, 1.0f);
        }
    }
    if (empty.process(!state.solved)) level = 0;
    if (isUpdate()) setup.bar->current = moveTowards(setup.bar->current, level, setup.glideSpeed * Time::deltaTime);
    return state;
}

}  // namespace hx
