/*
 * Follows the pipe from both ends through the tiles as they now lie, on each update. A trace
 * carries a slot and a heading from piece to piece until the pipe breaks off or leaves the field.
 * The joints of both traces make the progress, but only the trace from the entrance decides
 * whether the puzzle is solved.
 */
#include "levels/box/mechanics/PipeTiles.h"

namespace hx {
namespace {

// The order matters: opposite sides lie two apart, and headings use the same numbers.
enum Side { none = -1, up, right, down, left };

constexpr std::array<std::array<int, 2>, 7> openSides{
    {{none, none}, {up, right}, {down, right}, {down, left}, {up, left}, {up, down}, {left, right}}};

/// The side through which a piece lets out what comes in with that heading.
int wayOut(int piece, int heading) {
    // Something heading right (1) comes in by the left side (3). Piece 3 opens down and left, so
    // it leaves heading down. The empty piece's sides are -1 and match no way in.
    const int wayIn = (heading + 2) % 4;
    const auto [first, second] = openSides[piece];
    return wayIn == first ? second : wayIn == second ? first : none;
}

}  // namespace

PipeTiles::PipeTiles(Setup given) : setup(std::move(given)), tiles(setup.tiles) {}

PuzzleState PipeTiles::process() {
    PuzzleState state{0, setup.total};
    if (isUpdate()) {
        const int lastSlot = static_cast<int>(setup.pieces.size()) - 1;
        const Flow fromEntrance = trace(0, right, lastSlot), fromExit = trace(lastSlot, left, 0);
        // A whole pipe is counted from both ends, hence the cap.
        state.progress = std::min(fromEntrance.joints + fromExit.joints, setup.total);
        state.solved = fromEntrance.arrives;
    }
    tiles.exchange(!isFinished(setup.puzzle));
    return state;
}

PipeTiles::Flow PipeTiles::trace(int slot, int heading, int goalSlot) const {
    const int goalSide = heading;
    const int rows = static_cast<int>(setup.pieces.size()) / setup.columns;
    // A pipe has no forks, so one that comes from outside cannot run in a circle.
    for (int joints = 0;; ++joints) {
        heading = wayOut(setup.pieces[tiles.tileIn(slot)], heading);
        const int column = slot % setup.columns + (heading == right) - (heading == left);
        const int row = slot / setup.columns + (heading == down) - (heading == up);
        if (heading == none || column < 0 || column >= setup.columns || row < 0 || row >= rows) {
            // The pipe arrives only if it leaves the goal slot with the heading it began with, so
            // ending inside that slot is not enough.
            return {joints, slot == goalSlot && heading == goalSide};
        }
        slot = row * setup.columns + column;
    }
}

}  // namespace hx
