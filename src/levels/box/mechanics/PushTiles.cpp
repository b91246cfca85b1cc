/*
 * The levers' hotspots give a column and a row, and the trigger plays the tile found there to its
 * pushed place. The hidden buttons are handled apart from the trigger, and they alone make up the
 * progress.
 */
#include "levels/box/mechanics/PushTiles.h"

namespace hx {
namespace {

constexpr int columns = 3;
constexpr int pushed = 1;
constexpr float pushSpeed = 5, pressSpeed = 20;

}  // namespace

PushTiles::PushTiles(Setup given)
    : setup(std::move(given)),
      levers{setup.columnLever, setup.rowLever},
      trigger({.button = setup.buttons[0], .growsInAr = true}) {
    for (Element* lever : levers) setHotspots(lever, columns, {.snapSpeed = 1});
    for (Element* tile : setup.tiles) setHotspots(tile, 3);
    glow(setup.buttons);
}

PuzzleState PushTiles::process() {
    if (isFinished(setup.puzzle)) lock(levers);
    for (Element* lever : levers) dragLinear(lever);
    if (trigger.process()) pushAimedTile();
    follow(setup.buttons);

    // The first button is the trigger, which must not count towards the solution.
    const auto hidden = std::span(setup.buttons).subspan(1);
    for (const ButtonGroup& group : hidden) {
        if (pressed(group.button) && isAtStart(group.button)) play(group.button, {.speed = pressSpeed});
    }
    return PuzzleState::counting(hidden.size(), [&](int i) { return isAtEnd(hidden[i].button); });
}

void PushTiles::pushAimedTile() const {
    // Tiles lie row by row: column 2 and row 1 give 2 + 3 * 1 = 5.
    Element* tile = setup.tiles[getHotspot(setup.columnLever) + columns * getHotspot(setup.rowLever)];
    // The middle of three hotspots, at 0.5. Aiming at a pushed tile again only plays it to where
    // it is.
    play(tile, {.speed = pushSpeed, .target = pushed});
    tile->usable = false;
}

}  // namespace hx
