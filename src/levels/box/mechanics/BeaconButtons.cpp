/*
 * Moves and lights sprung buttons for two puzzles that read the beacon in opposite ways. In each
 * event both go through the buttons in turn: `stroke` moves one and tells whether its press
 * counts, the puzzle judges it, and `light` then shows the outcome. Both return the state from
 * before the event's presses, so a solving press is reported one event later.
 */
#include "levels/box/mechanics/BeaconButtons.h"

#include "engine/core/Time.h"

namespace hx {
namespace {

constexpr float pressSpeed = 20;
constexpr float beaconSpeed = 5;

}  // namespace

// `groups` is declared before `buttons`, so it is already filled when `buttonsOf` reads it.
BeaconButtons::BeaconButtons(ButtonGroups given) : groups(std::move(given)), buttons(buttonsOf(groups)) {
    glow(groups);
}

bool BeaconButtons::stroke(int index, bool takesPresses) const {
    Element* button = groups[index].button;
    if (pressed(button) && isAtStart(button) && takesPresses) play(button, {.speed = pressSpeed});
    // A press counts at the far end of the stroke, so one begun while presses were still taken
    // counts even if they no longer are.
    if (!isAtEnd(button) || !isUpdate()) return false;
    play(button, {.speed = pressSpeed, .target = 0});
    return true;
}

void BeaconButtons::light(int index, bool isBeacon) const {
    for (Element* lamp : groups[index].lights) {
        lamp->current =
            isBeacon ? moveTowards(lamp->current, 1.0f, beaconSpeed * Time::deltaTime) : groups[index].button->current;
    }
}

GuidedPresses::GuidedPresses(Setup setup)
    : puzzle(setup.puzzle), buttons(std::move(setup.buttons)), order(std::move(setup.order)) {}

PuzzleState GuidedPresses::process() {
    const PuzzleState before = order.state();
    if (isFinished(puzzle)) buttons.lockAll();
    for (int i = 0; i < buttons.count(); ++i) {
        if (buttons.stroke(i, true)) order.judge(i);
        buttons.light(i, i == order.due());
    }
    return before;
}

PhaseCode::PhaseCode(Setup setup) : buttons(std::move(setup.buttons)), beacons(std::move(setup.beacons)) {
    beginPhase();
}

PuzzleState PhaseCode::process() {
    const PuzzleState before = state();
    for (int i = 0; i < buttons.count(); ++i) {
        // An earlier button of this very event may have ended the last phase.
        if (buttons.stroke(i, !before.solved) && isRunning()) judge(i);
        // After the last phase `beacons[phase]` would lie past the end, hence the test before it.
        buttons.light(i, isRunning() && i == beacons[phase]);
    }
    return before;
}

PuzzleState PhaseCode::state() const {
    const int perPhase = buttons.count() - 1;
    // The end of the last phase is worth a phase of its own.
    const int total = perPhase * (static_cast<int>(beacons.size()) + 1);
    if (!isRunning()) return {total, total};
    // The beacon is marked as taken from the start, hence the -1. With 4 buttons and 3 phases, two
    // presses into phase 1 give 3 * 1 + 3 - 1 = 5 of 12.
    return {perPhase * phase + static_cast<int>(std::ranges::count(taken, true)) - 1, total};
}

void PhaseCode::beginPhase() {
    taken.assign(buttons.count(), false);
    taken[beacons.at(phase)] = true;
}

void PhaseCode::judge(int index) {
    // The beacon's mark makes it fail by the same test as a repeated button.
    if (taken[index]) return beginPhase();
    taken[index] = true;
    if (std::ranges::count(taken, false) > 0) return;
    ++phase;
    if (isRunning()) beginPhase();
}

}  // namespace hx
