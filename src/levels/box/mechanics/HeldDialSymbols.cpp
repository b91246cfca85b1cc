/*
 * Uses the dial's nearest stop to choose a symbol and then to judge it. In an update with a button
 * held, the dial first turns, and its stop then either shows that button's symbol or has the shown
 * one judged. The symbols' visibility carries the choice from the pick stop to the accepting stop.
 */
#include "levels/box/mechanics/HeldDialSymbols.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace hx {

HeldDialSymbols::HeldDialSymbols(Setup given) : setup(std::move(given)) {
    for (const HoldButton::Setup& button : setup.buttons) buttons.emplace_back(button);
    setHotspots(setup.dial, setup.stops, {.circular = true});
    show(-1);
}

PuzzleState HeldDialSymbols::process() {
    const int total = static_cast<int>(setup.symbols.size());
    const PuzzleState state{accepted, total};
    if (!isUpdate()) return state;
    const bool solved = accepted == total || isFinished(setup.puzzle);
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i].process(!solved);
        if (!buttons[i].isTouched() || solved) continue;
        offset(setup.dial, -setup.turnsPerSecond * Time::deltaTime);
        const int stop = getHotspot(setup.dial);
        const auto pick = std::ranges::find(setup.picks, stop);
        if (pick != setup.picks.end()) {
            show(setup.shows[pick - setup.picks.begin()][i]);
        } else if (std::ranges::find(setup.picks, stop + 1) != setup.picks.end()) {
            judge();
        }
    }
    return state;
}

void HeldDialSymbols::judge() {
    const int total = static_cast<int>(setup.symbols.size());
    // This can run in several updates on one accepting stop, while the symbol just taken is still
    // shown. When accepted goes from 2 to 3, symbol 2 stays visible and must not restart the
    // order.
    if (isShown(accepted)) {
        if (++accepted == total) play(setup.dial, {.speed = 1, .target = setup.rest});
    } else if (accepted == 0 || !isShown(accepted - 1)) {
        accepted = 0;
    }
}

void HeldDialSymbols::show(int symbol) const {
    for (int i = 0; i < std::ssize(setup.symbols); ++i) setup.symbols[i]->visible = i == symbol;
}

}  // namespace hx
