/*
 * Judges each move of a figure through a maze by the caps, which hold the progress themselves, as
 * a position or as visibility, so that litCaps() counts them afresh. Each event handles the reset
 * button, lets arrive() judge the cell that a swipe led to, and moves the figure on. A wrong step
 * and the reset button both go through `resetTimer`, and startOver() runs last, when it fires, so
 * the state returned is the one from before the restart.
 */
#include "levels/box/mechanics/LightAllMaze.h"

#include <algorithm>

#include "boxgame/BoxAudio.h"

namespace hx {
namespace {

constexpr float wrongStepDelay = 0.4f;
constexpr float wrongStepAtRestDelay = 0.3f;

}  // namespace

// The sizes of `maze` and `caps` are read before later members move them away, so the order in
// which the members are declared matters.
LightAllMaze::LightAllMaze(Setup setup)
    : exit(setup.onceAtRest ? -1 : static_cast<int>(setup.maze.places.size()) - 1),
      firstCapCell(setup.firstCapCell),
      capCells(std::move(setup.capCells)),
      start(setup.start),
      onceAtRest(setup.onceAtRest),
      total(setup.total > 0 ? setup.total : static_cast<int>(setup.caps.size()) + (onceAtRest ? 0 : 1)),
      figure(std::move(setup.maze)),
      caps(std::move(setup.caps)),
      resetButton(setup.reset) {
    for (size_t i = 0; i < setup.visits.size(); ++i) {
        // A cap to be stepped on twice gets three stops, 0 to 2; each step moves it on by one, so
        // the second brings it to its end.
        if (setup.visits[i] > 1) setHotspots(caps[i], setup.visits[i] + 1, {.snapSpeed = 1});
    }
    if (onceAtRest) {
        for (Element* cap : caps) cap->visible = false;
    }
    figure.cell = start;
}

// With five caps, an exit and a total of 10, four steps read as 4 of 10, but the sixth reads as 10
// of 10.
PuzzleState LightAllMaze::state(int steps) const {
    return {steps == static_cast<int>(caps.size()) + (onceAtRest ? 0 : 1) ? total : steps, total};
}

PuzzleState LightAllMaze::process() {
    if (onceAtRest) return processAtRest();
    const bool walking = figure.cell != exit;
    if (resetButton.process(walking && resetButton.isHit())) resetTimer.start();
    if (walking && figure.followSwipe()) arrive();
    figure.glide();
    const PuzzleState steps = state(litCaps() + (figure.cell == exit ? 1 : 0));
    if (resetTimer.fires()) startOver();
    return steps;
}

PuzzleState LightAllMaze::processAtRest() {
    // Counted before this event lights a cap, so the last cap solves the maze one event later.
    const PuzzleState steps = state(litCaps());
    if (resetButton.process(!steps.solved && resetButton.isHit())) resetTimer.start();
    if (figure.isAtRest()) {
        if (Element* cap = capOn(figure.cell)) cap->visible = true;
        if (!steps.solved && figure.followSwipe()) arrive();
    }
    figure.glide();
    if (resetTimer.fires()) startOver();
    return steps;
}

void LightAllMaze::arrive() {
    Element* cap = capOn(figure.cell);
    if (onceAtRest) {
        if (cap && isLit(cap)) {
            BoxAudio::PlayErrorSound();
            resetTimer.start(wrongStepAtRestDelay);
        }
    } else if (cap && !isAtEnd(cap)) {
        setToHotspot(cap, getHotspot(cap) + 1);
    } else if (litCaps() < std::ssize(caps)) {
        // Reached on a cell without a cap, the exit included, and on a cap already at its end,
        // while some cap is still unlit.
        resetTimer.start(wrongStepDelay);
    }
}

void LightAllMaze::startOver() {
    for (Element* cap : caps) {
        if (onceAtRest)
            cap->visible = false;
        else
            setToHotspot(cap, 0);
    }
    figure.cell = start;
    if (!onceAtRest) BoxAudio::PlayErrorSound();
}

Element* LightAllMaze::capOn(int cell) const {
    // A cell without a cap falls outside the list: below 0 ahead of the first cap, or at the size
    // of `capCells` when the search finds nothing, which is why that table must not be shorter
    // than `caps`.
    const auto index = capCells.empty() ? cell - firstCapCell : std::ranges::find(capCells, cell) - capCells.begin();
    return index >= 0 && index < std::ssize(caps) ? caps[index].get() : nullptr;
}

bool LightAllMaze::isLit(const Element* cap) const {
    return onceAtRest ? cap->visible : isAtEnd(cap);
}

int LightAllMaze::litCaps() const {
    return static_cast<int>(std::ranges::count_if(caps, [&](const Element* cap) { return isLit(cap); }));
}

}  // namespace hx
