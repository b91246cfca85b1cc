/*
 * Slides a figure through a maze and lights a cap for each cell it enters. A swipe runs the whole
 * slide through `figure.step` at once, while `glide` and the delays on the caps spread it over
 * time.
 */
#include "levels/box/mechanics/SlideMaze.h"

namespace hx {
namespace {

constexpr float capSpeed = 100;
/// The caps light one after the other, at about the figure's pace.
constexpr float secondsPerCell = 0.14f;

}  // namespace

SlideMaze::SlideMaze(Setup setup)
    : figure(std::move(setup.maze)), caps(std::move(setup.caps)), total(setup.total), resetButton(setup.reset) {
    startOver();
}

PuzzleState SlideMaze::process() {
    const auto lit = PuzzleState::counting(caps.size(), [&](int cell) { return !isAtStart(caps[cell]); });
    if (resetButton.process(!lit.solved && resetButton.isHit())) resetTimer.start();
    if (const auto way = figure.swipe(); way && !lit.solved) slide(*way);
    figure.glide();
    if (resetTimer.fires()) startOver();
    // With 10 caps and a total of 12, progress goes from 9 straight to 12.
    return {lit.solved ? total : lit.progress, total};
}

void SlideMaze::slide(Way way) {
    for (float cells = 0; figure.step(way); ++cells) {
        play(caps[figure.cell], {.speed = capSpeed, .delay = cells * secondsPerCell});
    }
}

void SlideMaze::startOver() {
    for (Element* cap : caps) setToHotspot(cap, 0);
    figure.cell = 0;
    // A slide lights only the cells it enters, so the starting cell is lit here.
    setToHotspot(caps[figure.cell], 1);
}

}  // namespace hx
