/*
 * Compares the valve's position before and after each turn and lights the lamps whose places lie
 * between. The result is read from the lamps' clips, so a lamp halfway through its fade fits
 * neither a 1 nor a 0 in the pattern.
 */
#include "levels/box/mechanics/LedRing.h"

namespace hx {
namespace {

constexpr float fadeSpeed = 10;

}  // namespace

LedRing::LedRing(Setup given) : setup(std::move(given)), resetButton(setup.reset) {
    setHotspots(setup.valve, static_cast<int>(setup.leds.size()), {.circular = true});
    glow(setup.leds);
}

PuzzleState LedRing::process() {
    const auto state = PuzzleState::counting(
        setup.leds.size(), [&](int i) { return setup.pattern[i] ? isAtEnd(setup.leds[i]) : isAtStart(setup.leds[i]); });
    if (isFinished(setup.puzzle)) lock(setup.valve);
    turnValve();
    if (resetButton.process(!state.solved)) {
        for (Element* led : setup.leds) play(led, {.speed = fadeSpeed, .target = 0});
    }
    // Takes the valve out of the player's grip, so that the turn under way ends with the solution.
    if (state.solved) setup.valve->focused = false;
    return state;
}

void LedRing::turnValve() {
    float before = setup.valve->current;
    rotateAbove(setup.valve, {.speed = -1});
    const float after = setup.valve->current;
    // A step over the seam goes the short way round.
    if (before - after > 0.5f) before -= 1;
    // Going back from 0.05 to 0.95 makes `before` 1.05. No place then lies above it and below
    // `after`; without this, the turn back would light nearly the whole ring.
    if (before - after < -0.5f) before += 1;
    for (size_t i = 0; i < setup.leds.size(); ++i) {
        const float place = setup.valve->hotspots[i];
        if (before < place && place < after) play(setup.leds[i], {.speed = fadeSpeed});
    }
}

}  // namespace hx
