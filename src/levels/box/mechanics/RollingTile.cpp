/*
 * Rolls one tile from cell to cell by swipe and judges where it comes to rest. A roll swaps it
 * with the tile on the target cell, in `cells` at once and in the scene through `motion`. When the
 * motion ends, `arrive` compares the parity of the rolls with the finish, and may show a marker
 * and send out the next tile. Dead ends are checked after that, so a marker just shown counts.
 */
#include "levels/box/mechanics/RollingTile.h"

#include <numeric>

#include "boxgame/BoxAudio.h"
#include "engine/scene/SceneObject.h"

namespace hx {
namespace {

/// Short of a half turn, so that the blend between the two poses goes round the intended way.
constexpr float flipAngle = 179.9f;

void exchangePlaces(const Element* one, const Element* other) {
    const Vec3 place = one->gameObject->localPosition();
    one->gameObject->setLocalPosition(other->gameObject->localPosition());
    other->gameObject->setLocalPosition(place);
}

}  // namespace

RollingTile::RollingTile(Setup given) : setup(std::move(given)), cells(setup.tiles.size()) {
    std::iota(cells.begin(), cells.end(), 0);
    for (Element* marker : setup.markers) marker->visible = false;
}

PuzzleState RollingTile::process(bool held) {
    const auto state = PuzzleState::counting(setup.markers.size(), [&](int i) { return setup.markers[i]->visible; });
    if (const auto way = swipeOn(setup.camera); way && !state.solved && !held && !motion.isRunning()) roll(*way);
    const bool wasMoving = motion.isRunning();
    motion.process();
    // `state` was counted before this arrival: with 3 of 4 markers showing, the next one is the
    // last. The solved state is therefore returned one call later.
    if (wasMoving && !motion.isRunning()) arrive(state.progress == state.total - 1);
    clearDeadEnd();
    return state;
}

void RollingTile::clearDeadEnd() const {
    const auto shows = [&](int marker) { return setup.markers[marker]->visible; };
    const bool stuck = std::ranges::any_of(setup.deadEnds, [&](const DeadEnd& end) {
        return std::ranges::all_of(end.shown, shows) && !std::ranges::all_of(end.awaited, shows);
    });
    if (!stuck) return;
    for (Element* marker : setup.markers) {
        marker->visible = false;
        BoxAudio::PlayErrorSound();
    }
}

void RollingTile::roll(Way way) {
    const auto target = setup.board.neighbour(cells[0], way);
    if (!target) return;
    if (const int finish = finishOn(*target); finish >= 0 && setup.markers[finish]->visible) return;
    const Quat flip = flipFor(way);
    if (!slides(way)) {
        int& count = way == Way::Down ? down : across;
        count = 1 - count;
    }
    motion.begin(setup.tiles[0], takeCell(*target), {.turn = flip});
}

// The turn is about the tile's own axes, which the rolls so far have turned over: each half turn is signed so that the
// tile rolls the way of the swipe on the panel.
Quat RollingTile::flipFor(Way way) const {
    if (slides(way)) return euler(0, 0, 0);
    if (way == Way::Down) return euler(across == 1 ? -flipAngle : flipAngle, 0, 0);
    // With `down` at 0 a roll left turns by +179.9 and one right by -179.9; with `down` at 1 the
    // signs change places.
    return euler(0, 0, (way == Way::Left) != (down == 1) ? flipAngle : -flipAngle);
}

void RollingTile::arrive(bool isLastMarker) {
    const int finish = finishOn(cells[0]);
    if (finish < 0 || setup.markers[finish]->visible) return;
    const Finish& wanted = setup.finishes[finish];
    // A finish written {5, 1} has no `across`, so the tile's own value stands in and that test
    // passes: only an odd `down` is asked for.
    if (wanted.down != down || wanted.across.value_or(across) != across) return;
    setup.markers[finish]->visible = true;
    if (isLastMarker) {
        setup.tiles[0]->visible = false;
    } else {
        spawn();
    }
}

void RollingTile::spawn() {
    Element* tile = setup.tiles[0];
    across = down = 0;
    // Puts the tile on cell 0 and levels it, then trades places with the spawner, so that the
    // motion starts with the tile at the spawner's place and the spawner on the cell.
    exchangePlaces(tile, takeCell(0));
    tile->gameObject->setLocalRotation(euler(0, 0, 0));
    exchangePlaces(tile, setup.spawner);
    motion.begin(setup.spawner, tile, {.wait = 1});
}

// Swaps two entries of `cells`, so no two tiles ever share a cell. A tile already on `cell` swaps
// with itself and is returned.
Element* RollingTile::takeCell(int cell) {
    const auto displaced = std::ranges::find(cells, cell);
    std::swap(cells[0], *displaced);
    return setup.tiles[displaced - cells.begin()];
}

bool RollingTile::slides(Way way) const {
    return way == Way::Up || (way == Way::Left && setup.slidesLeft);
}

int RollingTile::finishOn(int cell) const {
    const auto found = std::ranges::find(setup.finishes, cell, &Finish::cell);
    return found == setup.finishes.end() ? -1 : static_cast<int>(found - setup.finishes.begin());
}

}  // namespace hx
