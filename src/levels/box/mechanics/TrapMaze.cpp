/*
 * Slides a figure over a grid of cells by swipes and undoes a slide that crosses a trap. slide()
 * changes the figure's cell at once, while the piece follows on update events, so settle()
 * compares the two before a trap may act. The reset timer that slide() starts holds off further
 * swipes until startOver() has put the figure back in cell 0.
 */
#include "levels/box/mechanics/TrapMaze.h"

#include <algorithm>
#include <cstdlib>

#include "boxgame/BoxAudio.h"
#include "engine/scene/SceneObject.h"

namespace hx {
namespace {

constexpr float trapSpeed = 5;
constexpr float arrived = 0.001f;
/// Before a slide into a trap is undone, and for each cell of it.
constexpr float deathSeconds = 1;
constexpr float secondsPerCell = 0.2f;

}  // namespace

// Members are set up in the order of their declaration, so setup must stay declared first: the
// others read it after the move.
TrapMaze::TrapMaze(Setup given)
    : setup(std::move(given)),
      figure(setup.maze),
      goal(setup.maze.board.columns * setup.maze.board.rows - 1),
      uprightPose(setup.maze.figure->gameObject->localRotation()) {}

PuzzleState TrapMaze::process() {
    const auto& board = setup.maze.board;
    // Counts columns and rows to the goal, whatever walls lie between. On 4 columns and 3 rows the
    // goal is cell 11; from cell 5 it is 2 + 1 = 3 steps off, which makes 2 of 5.
    const int steps = std::abs(figure.cell % board.columns - goal % board.columns) +
                      std::abs(figure.cell / board.columns - goal / board.columns);
    const int total = board.columns + board.rows - 2;
    const PuzzleState state{total - steps, total};
    if (!state.solved && !resetTimer.isPending()) {
        if (const auto way = figure.swipe()) slide(*way);
    }
    if (isUpdate()) {
        figure.glide();
        settle();
    }
    if (resetTimer.fires()) startOver();
    return state;
}

void TrapMaze::slide(Way way) {
    std::vector<int> entered;
    while (figure.step(way)) entered.push_back(figure.cell);
    // The first trap in the setup's order wins, even if the slide met another one sooner.
    for (const int trap : setup.trapCells) {
        const auto place = std::ranges::find(entered, trap);
        if (place == entered.end()) continue;
        figure.cell = trap;
        // The wait grows with the way to the trap: as the third cell entered it has index 2, which
        // gives 1 + 0.4 = 1.4 seconds.
        resetTimer.start(deathSeconds + secondsPerCell * static_cast<float>(place - entered.begin()));
        return;
    }
}

void TrapMaze::settle() const {
    SceneObject& piece = *setup.maze.figure->gameObject;
    const Vec3 place = setup.maze.places[figure.cell]->gameObject->position();
    const auto trap = std::ranges::find(setup.trapCells, figure.cell);
    // The cell is the trap's from the moment of the swipe, so without the distance test the pit
    // would take the piece while it is still on its way.
    if (distance(piece.position(), place) < arrived && trap != setup.trapCells.end()) {
        Element* pit = setup.traps[trap - setup.trapCells.begin()];
        if (piece.parent() != pit->gameObject) piece.setParent(pit->gameObject);
        if (!pit->animating) play(pit, {.speed = trapSpeed, .target = 1});
        return;
    }
    if (piece.parent() != setup.board->gameObject) piece.setParent(setup.board->gameObject);
    piece.setLocalRotation(uprightPose);
    for (Element* pit : setup.traps) {
        if (isAtEnd(pit)) play(pit, {.speed = trapSpeed, .target = 0});
    }
}

// With the cell at 0, the next settle() no longer finds the figure in the old trap, sets it
// upright and sends the traps back. The parent changes before the position is set.
void TrapMaze::startOver() {
    figure.cell = 0;
    SceneObject& piece = *setup.maze.figure->gameObject;
    piece.setParent(setup.board->gameObject);
    piece.setPosition(setup.maze.places[0]->gameObject->position() + setup.comeBackFrom);
    BoxAudio::PlayErrorSound();
}

}  // namespace hx
