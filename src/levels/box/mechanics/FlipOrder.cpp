/*
 * Checks taps on tiles against one or more orders that advance independently, and undoes
 * everything after a wrong tap. `tap` turns the tile, picks its face and, on a mistake, starts the
 * timer; `process` calls `turnBack` when that fires. Whether a tile is usable and whether its
 * cross shows are also what the progress is read from.
 */
#include "levels/box/mechanics/FlipOrder.h"

#include "boxgame/BoxAudio.h"

namespace hx {
namespace {

constexpr float flipSpeed = 10;
constexpr float crossSeconds = 1;
constexpr int faceUp = 0, faceDown = 1;

}  // namespace

FlipOrder::FlipOrder(Setup given) : setup(std::move(given)) {
    turned.assign(setup.moreOrders.size() + 1, 0);
    for (Element* tile : setup.tiles) setToHotspot(tile, faceDown);
    for (const int tile : setup.open) {
        setToHotspot(setup.tiles[tile], faceUp);
        // With the cross hidden and the tile out of use, `process` counts it as done from the
        // start.
        setup.wrongFaces[tile]->visible = false;
        setup.tiles[tile]->usable = false;
    }
}

bool FlipOrder::isDone() const {
    for (size_t k = 0; k < turned.size(); ++k) {
        if (turned[k] < orderAt(k).size()) return false;
    }
    return true;
}

PuzzleState FlipOrder::process() {
    for (int i = 0; i < std::ssize(setup.tiles); ++i) {
        if (pressed(setup.tiles[i]) && !isDone() && !resetTimer.isPending()) tap(i);
    }
    if (resetTimer.fires()) turnBack();
    // After a wrong tap all tiles are out of use, but the cross on the tapped one keeps the count
    // short of the full number.
    return PuzzleState::counting(setup.tiles.size(),
                                 [&](int i) { return !setup.tiles[i]->usable && !setup.wrongFaces[i]->visible; });
}

void FlipOrder::tap(int index) {
    bool right = false;
    // No early exit, as one tap may move several orders on. With orders {1, 2} and {3, 2} that
    // have each come one tile far, tapping 2 completes both. The size is checked first because a
    // completed order has no next tile.
    for (size_t k = 0; k < turned.size(); ++k) {
        if (turned[k] < orderAt(k).size() && orderAt(k)[turned[k]] == index) {
            ++turned[k];
            right = true;
        }
    }
    play(setup.tiles[index], {.speed = flipSpeed, .target = faceUp});
    setup.rightFaces[index]->visible = right;
    setup.wrongFaces[index]->visible = !right;
    setup.tiles[index]->usable = false;
    if (!right) resetTimer.start(crossSeconds);
    // Both a mistake and the completing tap take every tile out of use; only the mistake has a
    // timer to bring them back.
    if (right && !isDone()) return;
    for (Element* tile : setup.tiles) tile->usable = false;
}

void FlipOrder::turnBack() {
    for (Element* tile : setup.tiles) {
        play(tile, {.speed = flipSpeed, .target = faceDown, .supressAudio = true});
        tile->usable = true;
    }
    // Must follow the loop above, which has just sent these tiles face down and made them usable
    // as well.
    for (const int tile : setup.open) {
        setup.tiles[tile]->usable = false;
        play(setup.tiles[tile], {.speed = flipSpeed, .target = faceUp});
    }
    turned.assign(turned.size(), 0);
    BoxAudio::PlayErrorSound();
}

}  // namespace hx
