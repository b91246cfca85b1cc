#include "levels/box/mechanics/ChaseMaze.h"

#include "boxgame/BoxAudio.h"

namespace hx {
namespace {

// Seconds until the pieces are seen to meet.
constexpr float walkedIntoKillerDelay = 0.1f;
constexpr float caughtByKillerDelay = 0.2f;

}  // namespace

ChaseMaze::ChaseMaze(Setup setup)
    : figure(std::move(setup.maze)), killers(std::move(setup.killers)), routes(std::move(setup.routes)) {}

PuzzleState ChaseMaze::process() {
    const PuzzleState state{capture.isPending() ? 0 : killerStep, routeLength() - 1};
    if (!state.solved && figure.followSwipe()) moveKillers();
    figure.glide();
    for (size_t i = 0; i < killers.size(); ++i) figure.glide(killers[i], routes[i][killerStep]);
    if (capture.fires()) {
        figure.cell = killerStep = 0;
        BoxAudio::PlayErrorSound();
    }
    return state;
}

void ChaseMaze::moveKillers() {
    if (isCaught()) capture.start(walkedIntoKillerDelay);
    killerStep = (killerStep + 1) % routeLength();
    if (isCaught()) capture.start(caughtByKillerDelay);
}

bool ChaseMaze::isCaught() const {
    return std::ranges::any_of(routes, [&](const auto& route) { return route[killerStep] == figure.cell; });
}

}  // namespace hx
