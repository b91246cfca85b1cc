#include "levels/box/mechanics/FlipOrder.h"

#include "boxgame/BoxAudio.h"

namespace hx {
namespace {

constexpr float flipSpeed = 10;
constexpr float crossSeconds = 1;
constexpr int faceUp = 0, faceDown = 1;

}  // namespace

FlipOrder::FlipOrder(Setup given) : setup(std::move(given)) {
    for (Element* tile : std::span(setup.tiles).subspan(1)) setToHotspot(tile, faceDown);
    setup.wrongFaces[0]->visible = false;
    setup.tiles[0]->usable = false;
}

PuzzleState FlipOrder::process() {
    for (int i = 0; i < std::ssize(setup.tiles); ++i) {
        if (pressed(setup.tiles[i]) && !isDone() && !resetTimer.isPending()) tap(i);
    }
    if (resetTimer.fires()) turnBack();
    return PuzzleState::counting(setup.tiles.size(),
                                 [&](int i) { return !setup.tiles[i]->usable && !setup.wrongFaces[i]->visible; });
}

void FlipOrder::tap(int index) {
    const bool right = setup.order[turned] == index;
    play(setup.tiles[index], {.speed = flipSpeed, .target = faceUp});
    setup.rightFaces[index]->visible = right;
    setup.wrongFaces[index]->visible = !right;
    setup.tiles[index]->usable = false;
    if (right) {
        ++turned;
    } else {
        resetTimer.start(crossSeconds);
    }
    if (right && !isDone()) return;
    for (Element* tile : setup.tiles) tile->usable = false;
}

void FlipOrder::turnBack() {
    for (Element* tile : setup.tiles) {
        play(tile, {.speed = flipSpeed, .target = faceDown, .supressAudio = true});
        tile->usable = true;
    }
    setup.tiles[0]->usable = false;
    play(setup.tiles[0], {.speed = flipSpeed, .target = faceUp});
    turned = 0;
    BoxAudio::PlayErrorSound();
}

}  // namespace hx
