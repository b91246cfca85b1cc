#include "levels/box/mechanics/Pairs.h"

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
        if (countTurned() > 1) {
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
        if (setup.values[i] != found && getHotspot(setup.tiles[i]) != faceDown) ++turned;
    }
    return turned;
}

void Pairs::judge() {
    std::array<size_t, 2> open{};
    size_t count = 0;
    for (size_t i = 0; i < setup.tiles.size() && count < open.size(); ++i) {
        if (setup.values[i] != found && closeEnough(setup.tiles[i]->current, 0)) open[count++] = i;
    }
    if (count < open.size()) return;

    const bool match = setup.values[open[0]] == setup.values[open[1]];
    for (const size_t i : open) {
        if (match)
            setup.values[i] = found;
        else
            play(setup.tiles[i], {.speed = setup.closeSpeed, .target = faceDown});
    }
}

}  // namespace hx
