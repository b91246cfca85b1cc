/*
 * Records the cells a tile is swiped to, then walks it back over them and stamps each. `way` holds
 * the moves still to be undone, and `layer` has a value only during the walk home, which bars
 * swipes and both buttons. The layer is fixed when the replay starts, since `way` shrinks on the
 * way.
 */
#include "levels/box/mechanics/StampWalk.h"

#include "engine/scene/SceneObject.h"
#include "levels/box/mechanics/StampLayers.h"

namespace hx {

StampWalk::StampWalk(Setup given)
    : setup(std::move(given)),
      walker({.camera = setup.camera,
              .figure = setup.tile,
              .places = setup.cells,
              .board = setup.board,
              .fixedPlaces = true}),
      replay(setup.replay),
      reset(setup.reset) {
    walker.cell = setup.home;
    setup.full->visible = false;
    for (Element* symbol : setup.stamps) symbol->visible = false;
}

PuzzleState StampWalk::process() {
    const PuzzleState state =
        PuzzleState::counting(setup.goal.size(), [&](int cell) { return setup.stamps[setup.goal[cell]]->visible; });
    const bool walking = layer.has_value();
    if (!state.solved && !walking && std::ssize(way) < setup.moves && walker.followSwipe()) {
        way.push_back(walker.cell);
        if (std::ssize(way) == setup.moves) {
            setup.full->visible = true;
            setup.tile->visible = false;
        }
    }
    if (replay.process(!state.solved && !walking && !way.empty())) {
        layer = static_cast<int>(way.size()) - 1;
        stamp(walker.cell);
    }
    if (reset.process(!state.solved && !walking)) {
        for (Element* symbol : setup.stamps) symbol->visible = false;
        walker.cell = setup.home;
        clearMoves();
    }
    walker.glide();
    // The twin keeps to the tile's position, so that either can be shown in place of the other.
    setup.full->gameObject->setPosition(setup.tile->gameObject->position());
    if (isUpdate() && layer && walker.isAtRest()) {
        // Each arrival stamps its cell, then the tile turns back to the cell of the move before, and at last home.
        stamp(walker.cell);
        if (!way.empty()) way.pop_back();
        // From home 0 with moves to 1 and 2, the walk stamps 2, 1 and 0. The home cell is not in
        // `way`, so it needs a step of its own before the moves are cleared.
        if (!way.empty()) {
            walker.cell = way.back();
        } else if (walker.cell != setup.home) {
            walker.cell = setup.home;
        } else {
            clearMoves();
        }
    }
    return state;
}

// Needs `layer` to be set, so the replay sets it before its first stamp.
void StampWalk::stamp(int cell) const {
    stampLayer(setup.stamps, setup.cells.size(), cell, *layer);
}

void StampWalk::clearMoves() {
    way.clear();
    layer.reset();
    setup.full->visible = false;
    setup.tile->visible = true;
}

}  // namespace hx
