/*
 * Keeps the slot of each tile, the gap among them, and trades a tapped tile's slot with the gap's
 * while `motion` moves both.
 */
#include "levels/box/mechanics/SlidingTiles.h"

#include "engine/scene/SceneObject.h"

namespace hx {
namespace {

constexpr float tileGlow = 3;

}  // namespace

SlidingTiles::SlidingTiles(Setup given) : setup(std::move(given)), slots(setup.start) {
    for (int i = 0; i < std::ssize(slots); ++i) {
        // Reads the original positions, as the current ones change during this loop.
        setup.tiles[i]->gameObject->setLocalPosition(setup.tiles[slots[i]]->originalLocalPosition);
        if (i != setup.gap) setup.tiles[i]->animateMaterialTo = tileGlow;
    }
}

PuzzleState SlidingTiles::state() const {
    return PuzzleState::counting(slots.size(), [&](int i) { return slots[i] == i; });
}

void SlidingTiles::takeTaps(SwapMotion& motion) {
    int& gapSlot = slots[setup.gap];
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!pressed(setup.tiles[i]) || motion.isRunning() || !setup.board.areNeighbours(slots[i], gapSlot)) continue;
        motion.begin(setup.tiles[i], setup.tiles[setup.gap]);
        // The slots change as the slide begins, so `state` can count a tile before it has arrived.
        std::swap(slots[i], gapSlot);
    }
}

}  // namespace hx
