/*
 * Keeps a running stop number, adds a button's step to it on a press and turns the dial to the
 * result. The number changes at once and the dial follows, so the puzzle is judged by the number
 * and not by the turning dial.
 */
#include "levels/box/mechanics/SummingDial.h"

#include <algorithm>

namespace hx {
namespace {

constexpr float buttonSpeed = 20;
constexpr float turnSpeed = 2;

}  // namespace

SummingDial::SummingDial(Setup given) : setup(std::move(given)) {
    setHotspots(setup.dial, setup.stops, {.circular = true});
    for (const ButtonGroup& group : setup.buttons)
        buttons.emplace_back(SpringButton::Setup{.button = group, .speed = buttonSpeed});
}

PuzzleState SummingDial::process() {
    const bool solved = std::ranges::find(setup.accepted, value) != setup.accepted.end();
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i].process(!solved)) continue;
        // Adding the stops before the second remainder brings negative steps into range: with 360
        // stops, 10 and a step of -30 give -20, then 340.
        value = ((value + setup.steps[i]) % setup.stops + setup.stops) % setup.stops;
        play(setup.dial, {.speed = turnSpeed, .target = value});
    }
    return {solved ? 1 : 0, 1};
}

}  // namespace hx
