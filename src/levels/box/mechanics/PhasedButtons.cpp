/*
 * Holds one set of pressed buttons for the phase in hand and one done mark for each phase. Presses
 * go to the judge, which fills the set, marks the phase done or starts over; the lever enters the
 * next phase, which rebuilds the set. Leaving an unfinished phase therefore loses its presses,
 * while done marks stay.
 */
#include "levels/box/mechanics/PhasedButtons.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace hx {
namespace {

constexpr float pressSpeed = 20;
constexpr float cueSpeed = 4;
constexpr float leverReturnSpeed = 1;

}  // namespace

PhasedButtons::PhasedButtons(Setup given)
    : setup(std::move(given)), done(setup.cues.size(), false), in(setup.buttons.size(), false) {
    glow(setup.buttons);
    glow(setup.cueLights);
    enter(0);
}

int PhasedButtons::stepsOfAPhase() const {
    // The cue is in from the start and earns no step: with 4 buttons a phase is worth 3.
    return setup.everyButton ? static_cast<int>(setup.buttons.size()) - 1 : 1;
}

PuzzleState PhasedButtons::process() {
    const int steps = stepsOfAPhase();
    int progress = steps * static_cast<int>(std::ranges::count(done, true));
    // The free cue is taken off again. With 4 buttons, one phase done and the cue and one more in,
    // progress is 3 + 2 - 1 = 4.
    if (!done[current]) progress += static_cast<int>(std::ranges::count(in, true)) - (setup.everyButton ? 1 : 0);
    const PuzzleState state{progress, steps * static_cast<int>(setup.cues.size())};

    for (int k = 0; k < std::ssize(setup.buttons); ++k) {
        Element* button = setup.buttons[k].button;
        if (spring(button, pressSpeed, isAtStart(button) && !state.solved)) judge(k);
        follow(setup.buttons[k]);
        if (isUpdate()) {
            const bool cue = k == setup.cues[current] && !done[current];
            float& light = setup.cueLights[k]->current;
            light = moveTowards(light, cue ? 1.0f : 0.0f, cueSpeed * Time::deltaTime);
        }
    }
    processLever();
    return state;
}

void PhasedButtons::judge(int button) {
    // A done phase wants nothing, and with every button wanted, one that is already in, the cue
    // included, is wrong too.
    const bool wanted = !done[current] && (setup.everyButton ? !in[button] : button == setup.cues[current]);
    if (wanted) {
        in[button] = true;
        // Without every button, the cue alone was wanted.
        if (!setup.everyButton || std::ranges::all_of(in, std::identity{})) done[current] = true;
    } else if (setup.wrongUndoesAll) {
        // The marks must be cleared before the phase is entered, as entering a done phase would
        // put every button in.
        std::fill(done.begin(), done.end(), false);
        enter(current);
    } else if (!done[current]) {
        enter(current);
    }
}

void PhasedButtons::enter(int phase) {
    current = phase;
    std::fill(in.begin(), in.end(), false);
    if (!setup.everyButton) return;
    if (done[phase])
        std::fill(in.begin(), in.end(), true);
    else
        in[setup.cues[phase]] = true;
}

void PhasedButtons::processLever() {
    Element* lever = setup.lever;
    if (isFinished(setup.puzzle)) lock(lever);
    if (!lever->focused) {
        offset(lever, -leverReturnSpeed * Time::deltaTime);
        return;
    }
    dragLinear(lever);
    if (isAtEnd(lever)) {
        // Letting go of the finger makes one drag worth one phase; the lever then springs back.
        lever->focused = false;
        // After the last phase comes the first: with 3 phases, 2 leads to 0.
        enter((current + 1) % static_cast<int>(setup.cues.size()));
    }
}

}  // namespace hx
