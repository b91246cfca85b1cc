#include "levels/box/mechanics/LightAllMaze.h"

#include "boxgame/BoxAudio.h"

namespace hx {
namespace {

constexpr float wrongStepDelay = 0.4f;

}  // namespace

LightAllMaze::LightAllMaze(Setup setup)
    : exit(static_cast<int>(setup.maze.places.size()) - 1),
      firstCapCell(setup.firstCapCell),
      figure(std::move(setup.maze)),
      caps(std::move(setup.caps)),
      resetButton(setup.reset) {
    for (size_t i = 0; i < setup.visits.size(); ++i) {
        if (setup.visits[i] > 1) setHotspots(caps[i], setup.visits[i] + 1, {.snapSpeed = 1});
    }
}

PuzzleState LightAllMaze::process() {
    const bool walking = figure.cell != exit;
    if (resetButton.process(walking && resetButton.isHit())) resetTimer.start();
    if (walking && figure.followSwipe()) arrive();
    figure.glide();
    const PuzzleState state{litCaps() + (figure.cell == exit ? 1 : 0), static_cast<int>(caps.size()) + 1};
    if (resetTimer.fires()) startOver();
    return state;
}

void LightAllMaze::arrive() {
    const int capIndex = figure.cell - firstCapCell;
    Element* cap = capIndex >= 0 && capIndex < std::ssize(caps) ? caps[capIndex].get() : nullptr;
    if (cap && !isAtEnd(cap)) {
        setToHotspot(cap, getHotspot(cap) + 1);
    } else if (litCaps() < std::ssize(caps)) {
        resetTimer.start(wrongStepDelay);
    }
}

void LightAllMaze::startOver() {
    for (Element* cap : caps) setToHotspot(cap, 0);
    figure.cell = 0;
    BoxAudio::PlayErrorSound();
}

int LightAllMaze::litCaps() const {
    return static_cast<int>(std::ranges::count_if(caps, [](const Element* cap) { return isAtEnd(cap); }));
}

}  // namespace hx
