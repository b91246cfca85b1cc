/*
 * Walks tile 0 over the board by swipes and follows its steps along the route in both directions.
 * A swipe is asked for only when no exchange is running. The table of cells changes as soon as a
 * step begins, while the motion catches up.
 */
#include "levels/box/mechanics/SwipedRoute.h"

#include <algorithm>

namespace hx {
namespace {

constexpr float markSpeed = 100;
constexpr float markDelay = 0.1f;

}  // namespace

SwipedRoute::SwipedRoute(Setup given) : setup(std::move(given)), motion(setup.motion), cells(setup.tiles.size()) {
    for (int tile = 0; tile < std::ssize(cells); ++tile) cells[tile] = tile;
    // Starts at 1 because the walking tile stands in cell 0, whose mark is left alone.
    for (size_t cell = 1; cell < setup.marks.size(); ++cell) setToHotspot(setup.marks[cell], 1);
}

PuzzleState SwipedRoute::process() {
    const PuzzleState reached = state();
    if (!reached.solved && !motion.isRunning()) {
        if (const std::optional<Way> way = swipeOn(setup.camera)) {
            if (const std::optional<int> target = setup.board.neighbour(cells[0], *way)) step(*target);
        }
    }
    motion.process();
    return reached;
}

void SwipedRoute::step(int target) {
    const int from = cells[0];
    const auto other = std::ranges::find(cells, target);
    motion.begin(setup.tiles[0], setup.tiles[other - cells.begin()]);
    std::swap(cells[0], *other);
    play(setup.marks[target], {.speed = markSpeed, .delay = markDelay, .target = 0});
    play(setup.marks[from], {.speed = markSpeed, .delay = markDelay, .target = 1});
    count(target);
}

void SwipedRoute::count(int cell) {
    const int length = static_cast<int>(setup.route.size());
    // Keeps a finished route finished, and keeps the index below from running past its end.
    if (forward >= length || backward >= length) return;
    // At most one of the two counters is above 0. On the route 3, 4, 5, a first step onto 5 sets
    // backward to 1, and then only 4 goes on.
    if (backward == 0 && cell == setup.route[forward]) {
        ++forward;
    } else if (forward == 0 && cell == setup.route[length - 1 - backward]) {
        ++backward;
    } else {
        // The step that breaks the run is not taken as a new first step, even if it lands on an
        // end of the route.
        forward = backward = 0;
    }
}

}  // namespace hx
