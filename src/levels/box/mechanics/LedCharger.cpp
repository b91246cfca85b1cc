/*
 * Each place has a yellow and a green lamp, and their clips and visibility hold the whole state.
 * Touching the charge button runs `chargeNext`, which starts a yellow lamp when the one before is
 * full, and a press of the other runs `convertFirst`, which swaps a full yellow lamp for its green
 * one. `state` counts both from the lamps themselves.
 */
#include "levels/box/mechanics/LedCharger.h"

namespace hx {
namespace {

constexpr float chargeSpeed = 3;
constexpr float convertSpeed = 40;

}  // namespace

LedCharger::LedCharger(Setup given) : setup(std::move(given)) {
    glow(setup.yellow);
    if (setup.charge.button) charger.emplace(HoldButton::Setup{.button = setup.charge});
    glow(setup.convert);
    if (setup.convertSpeed > 0) glow(setup.green);
    // Visibility is the mark of a converted place, so the green lamps must begin hidden.
    for (Element* lamp : setup.green) lamp->visible = false;
}

PuzzleState LedCharger::state() const {
    int progress = 0;
    for (size_t i = 0; i < setup.yellow.size(); ++i) {
        // A converted yellow lamp is hidden but stays at its end, so its place goes on counting
        // two.
        progress += (setup.green[i]->visible ? 1 : 0) + (isAtEnd(setup.yellow[i]) ? 1 : 0);
    }
    const int full = static_cast<int>(setup.yellow.size() + setup.green.size());
    // With 5 places and a total of 14, nine steps report 9 and the tenth reports 14.
    return {progress == full ? setup.total : progress, setup.total};
}

PuzzleState LedCharger::process() {
    const PuzzleState reached = state();
    charger->process(!reached.solved);
    if (charger->isTouched()) chargeNext();
    if (spring(setup.convert.button, convertSpeed, isAtStart(setup.convert.button) && !reached.solved)) {
        convertFirst();
    }
    follow(setup.convert);
    return reached;
}

void LedCharger::chargeNext() const {
    for (size_t i = 0; i < setup.yellow.size(); ++i) {
        // A lamp under way has left its start, so repeated calls while the button is held do not
        // start it again.
        if (isAtStart(setup.yellow[i]) && (i == 0 || isAtEnd(setup.yellow[i - 1]))) {
            play(setup.yellow[i], {.speed = chargeSpeed});
        }
    }
}

void LedCharger::convertFirst() const {
    for (size_t i = 0; i < setup.yellow.size(); ++i) {
        if (!setup.green[i]->visible && isAtEnd(setup.yellow[i])) {
            if (setup.convertSpeed > 0) {
                // The press converts nothing while the green lamp before is still lighting up.
                if (i > 0 && !isAtEnd(setup.green[i - 1])) return;
                play(setup.green[i], {.speed = setup.convertSpeed});
            }
            setup.green[i]->visible = true;
            setup.yellow[i]->visible = false;
            return;
        }
    }
}

}  // namespace hx
