/*
 * Moves the killers one step along their routes whenever the figure has followed a swipe, and
 * starts a timer when they meet. Until that timer fires the state reads zero steps, so a goal
 * reached in the moment of capture does not count; then figure and killers return to index 0.
 */
#include "levels/box/mechanics/ChaseMaze.h"

#include <cstdlib>

#include "boxgame/BoxAudio.h"

namespace hx {
namespace {

// Seconds until the pieces are seen to meet.
constexpr float walkedIntoKillerDelay = 0.1f;
constexpr float caughtByKillerDelay = 0.2f;

}  // namespace

ChaseMaze::ChaseMaze(Setup setup)
    : figure(std::move(setup.maze)),
      killers(std::move(setup.killers)),
      routes(std::move(setup.routes)),
      goal(setup.goal),
      columns(setup.maze.board.columns) {}

PuzzleState ChaseMaze::process() {
    const PuzzleState state = this->state();
    if (!state.solved && figure.followSwipe()) moveKillers();
    figure.glide();
    for (size_t i = 0; i < killers.size(); ++i) figure.glide(killers[i], routes[i][killerStep]);
    if (capture.fires()) {
        figure.cell = killerStep = 0;
        BoxAudio::PlayErrorSound();
    }
    return state;
}

PuzzleState ChaseMaze::state() const {
    if (!goal) return {capture.isPending() ? 0 : killerStep, routeLength() - 1};
    const int total = distanceToGoal(0);
    // With 5 columns and the goal at cell 24 the total is 4 + 4 = 8; at cell 7 the distance is 2 +
    // 3, which gives 3 steps.
    return {capture.isPending() ? 0 : total - distanceToGoal(figure.cell), total};
}

int ChaseMaze::distanceToGoal(int cell) const {
    return std::abs(cell % columns - *goal % columns) + std::abs(cell / columns - *goal / columns);
}

void ChaseMaze::moveKillers() {
    // Checked before the killers step too, or a figure and a killer that swap cells would pass
    // through each other.
    if (isCaught()) capture.start(walkedIntoKillerDelay);
    killerStep = (killerStep + 1) % routeLength();
    if (isCaught()) capture.start(caughtByKillerDelay);
}

bool ChaseMaze::isCaught() const {
    return std::ranges::any_of(routes, [&](const auto& route) { return route[killerStep] == figure.cell; });
}

}  // namespace hx
