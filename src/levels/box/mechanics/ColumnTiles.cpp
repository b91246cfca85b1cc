/*
 * Shows one tile per column and moves a tapped column on by hiding its tile and showing the next,
 * wrapping at the edge. Which tiles are visible is the whole state.
 */
#include "levels/box/mechanics/ColumnTiles.h"

#include "boxgame/BoxCommon.h"
#include "framework/Audio.h"

namespace hx {

ColumnTiles::ColumnTiles(Setup given) : setup(std::move(given)) {
    for (Element* tile : setup.tiles) tile->visible = false;
    for (const int tile : setup.start) setup.tiles[tile]->visible = true;
}

PuzzleState ColumnTiles::process() {
    const bool solved = std::ranges::all_of(setup.targets, [&](int tile) { return setup.tiles[tile]->visible; });
    for (size_t i = 0; i < setup.tiles.size(); ++i) {
        if (pressed(setup.tiles[i]) && !solved) showNext(i);
    }
    return {solved ? 1 : 0, 1};
}

void ColumnTiles::showNext(size_t tile) {
    const size_t count = setup.tiles.size();
    const size_t columns = setup.start.size();
    setup.tiles[tile]->visible = false;
    // Of 12 tiles in 3 columns, tile 10 leads down to 13 % 12 = 1. Upwards adds 9 instead of
    // subtracting 3, which would wrap the unsigned index below zero.
    setup.tiles[(tile + (setup.upwards ? count - columns : columns)) % count]->visible = true;
    Audio::playSound(box::packVariant(box::sounds().button), {.group = MixerGroup::HX_SFX_BUTTON});
}

}  // namespace hx
