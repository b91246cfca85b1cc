/*
 * Keeps a cell for each movable tile and moves the group around the leader by swipes. Each
 * process() call first rebuilds the group from the cells, then tests the goals, then lets
 * shiftGroup() or the reset button change the cells. glide() brings the visible tiles after them
 * on updates, also once solved, so the last move runs out.
 */
#include "levels/box/mechanics/ConnectedTiles.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/level/DragSounds.h"

namespace hx {
namespace {

constexpr float glideSpeed = 1;
constexpr float tileGlow = 3;

}  // namespace

ConnectedTiles::ConnectedTiles(Setup given) : setup(std::move(given)), resetButton(setup.reset) {
    for (const int tile : setup.movable) {
        pieces.push_back({.tile = tile, .cell = tile});
        setup.tiles[tile]->animateMaterialTo = tileGlow;
    }
}

PuzzleState ConnectedTiles::process() {
    findGroup();
    const auto state = PuzzleState::counting(setup.goals.size(), [&](int i) { return groupCovers(setup.goals[i]); });
    if (const auto way = swipeOn(setup.camera); way && !state.solved) shiftGroup(*way);
    if (isUpdate()) glide();
    if (resetButton.process(!state.solved && resetButton.isHit())) {
        // A piece's tile number is also its starting cell; only the cell changes here, and the
        // tile glides home.
        for (Piece& piece : pieces) piece.cell = piece.tile;
    }
    if (state.solved) {
        for (Element* tile : setup.tiles) tile->usable = false;
    }
    return state;
}

void ConnectedTiles::findGroup() {
    for (Piece& piece : pieces) piece.joined = piece.tile == setup.leader;
    // A pass can miss a piece whose link comes later in the list: with the leader on cell 0 and
    // pieces listed on 2 and 1, the first pass joins 1 and the second 2. A pass that adds none
    // ends the loop.
    for (bool grew = true; std::exchange(grew, false);) {
        for (Piece& piece : pieces) {
            const auto holdsIt = [&](const Piece& other) {
                return other.joined && board.areNeighbours(piece.cell, other.cell);
            };
            if (!piece.joined && std::ranges::any_of(pieces, holdsIt)) grew = piece.joined = true;
        }
    }
}

bool ConnectedTiles::groupCovers(int cell) const {
    return std::ranges::any_of(pieces, [&](const Piece& piece) { return piece.joined && piece.cell == cell; });
}

void ConnectedTiles::shiftGroup(Way way) {
    const auto wouldLeave = [&](const Piece& piece) { return piece.joined && !board.neighbour(piece.cell, way); };
    // The group moves whole or not at all. Loose pieces need no check, since findGroup() has
    // already joined any that touch it.
    if (std::ranges::any_of(pieces, wouldLeave)) return;
    for (Piece& piece : pieces) {
        if (piece.joined) piece.cell = *board.neighbour(piece.cell, way);
    }
}

void ConnectedTiles::glide() const {
    for (const Piece& piece : pieces) {
        Element* tile = setup.tiles[piece.tile];
        const Vec3 position = moveTowards(tile->gameObject->localPosition(),
                                          setup.tiles[piece.cell]->originalLocalPosition, glideSpeed * Time::deltaTime);
        tile->gameObject->setLocalPosition(position);
        DragSounds::syncToDraggedSoundElements(tile, position);
    }
}

}  // namespace hx
