/*
 * Turns the rotators from the marked place of the order onwards, once a tick, while those before
 * it rest. The stop button moves the mark on and the reset button takes it back to the start. One
 * index, marked, thus decides both which wheel is lit and which rotators turn.
 */
#include "levels/box/mechanics/TickingRing.h"

#include "boxgame/BoxFrame.h"
#include "engine/core/Time.h"

namespace hx {
namespace {

constexpr int stops = 4;
constexpr float tickSeconds = 1;
constexpr float turnSpeed = 3, markSpeed = 20;
constexpr float markGlow = 0.3f;

}  // namespace

TickingRing::TickingRing(Setup given)
    : setup(std::move(given)), stopButton(setup.stopButton), resetButton(setup.resetButton) {
    for (size_t i = 0; i < setup.rotators.size(); ++i) {
        setHotspots(setup.rotators[i], stops, {.circular = true});
        setToHotspot(setup.rotators[i], setup.start[i]);
        setup.wheels[i]->originalEmissionColor = BoxFrame::MetalDarkHighlightColor;
    }
    glow(setup.wheels, markGlow);
    setToHotspot(setup.wheels[setup.order[marked]], 1);
}

PuzzleState TickingRing::process() {
    const auto state =
        PuzzleState::counting(setup.rotators.size(), [&](int i) { return getHotspot(setup.rotators[i]) == 0; });
    if (Time::now() - lastTurnTime > tickSeconds && !state.solved) tick();
    // Wraps after the last place, so one more press there sets all the rotators turning again.
    if (stopButton.process(!state.solved)) moveMark((marked + 1) % setup.order.size());
    // Comes second, so if both buttons report in one call the mark ends at the start.
    if (resetButton.process(!state.solved)) moveMark(0);
    return state;
}

void TickingRing::tick() {
    lastTurnTime = Time::now();
    // With the order 2, 0, 1 and marked at 1, rotators 0 and 1 turn and 2 stands.
    for (const int number : std::span(setup.order).subspan(marked)) {
        Element* rotator = setup.rotators[number];
        play(rotator, {.speed = turnSpeed, .target = (getHotspot(rotator) + 1) % stops});
    }
}

void TickingRing::moveMark(size_t place) {
    // Must come before marked changes, since it finds the old wheel through it.
    play(setup.wheels[setup.order[marked]], {.speed = markSpeed, .target = 0});
    marked = place;
    play(setup.wheels[setup.order[marked]], {.speed = markSpeed, .target = 1});
}

}  // namespace hx
