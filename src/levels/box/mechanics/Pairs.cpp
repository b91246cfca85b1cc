/*
 * Tiles are opened by presses until enough are turned, and from then on presses are ignored while
 * `judge` waits for them to lie fully open. A match is recorded by overwriting its values in the
 * setup, which takes those tiles out of all later counting. The answer is built last, so it
 * includes a match found in the same event.
 */
#include "levels/box/mechanics/Pairs.h"

#include <algorithm>

namespace hx {
namespace {

constexpr int faceUp = 0, faceDown = 1;
constexpr int found = -1;

}  // namespace

Pairs::Pairs(Setup given) : setup(std::move(given)) {
    for (Element* tile : setup.tiles) {
        setHotspots(tile, 3);
        setToHotspot(tile, faceDown);
    }
}

PuzzleState Pairs::process() {
    if (isUpdate() || currentEventType == InteractionEvent::Up) {
        if (countTurned() >= setup.match) {
            judge();
        } else {
            for (Element* tile : setup.tiles) {
                if (pressed(tile)) play(tile, {.speed = setup.openSpeed, .target = faceUp});
            }
        }
    }
    return PuzzleState::counting(setup.tiles.size(), [&](int i) { return setup.values[i] == found; });
}

int Pairs::countTurned() const {
    int turned = 0;
    for (size_t i = 0; i < setup.tiles.size(); ++i) {
        // Goes by the nearest stop, so a tile still on its way counts as turned, and a closing one
        // blocks presses until it is nearer to face down.
        if (setup.values[i] != found && getHotspot(setup.tiles[i]) != faceDown) ++turned;
    }
    return turned;
}

void Pairs::judge() {
    std::vector<size_t> open;
    // Takes no more tiles than a match needs, lowest index first; a further open tile is left for
    // a later round.
    for (size_t i = 0; i < setup.tiles.size() && std::ssize(open) < setup.match; ++i) {
        if (setup.values[i] != found && closeEnough(setup.tiles[i]->current, 0)) open.push_back(i);
    }
    // Enough tiles are turned, but some are still moving.
    if (std::ssize(open) < setup.match) return;

    const int value = setup.values[open[0]];
    const bool match = isNext(value) && std::ranges::all_of(open, [&](size_t i) { return setup.values[i] == value; });
    for (const size_t i : open) {
        if (match)
            setup.values[i] = found;
        else
            play(setup.tiles[i], {.speed = setup.closeSpeed, .target = faceDown});
    }
}

bool Pairs::isNext(int value) const {
    // Struck-out values are skipped because -1 would otherwise count as lower than the rest. With
    // {1, 1, 2, 2}, the 2s turn back until both 1s are found.
    return !setup.ascending ||
           std::ranges::none_of(setup.values, [&](int other) { return other != found && other < value; });
}

}  // namespace hx
