/*
 * Each tile's state is read back from its two faces: a face off its start makes the tile active,
 * and a face at its end makes it shown. The number of active tiles decides what a press does: none
 * begins a pair, one completes it, and with more no press is taken until the faces have settled
 * the matter. Peeking turns the tiles themselves and leaves the faces alone.
 */
#include "levels/box/mechanics/PeekPairs.h"

#include <algorithm>

namespace hx {
namespace {

// Hotspot numbers, not clip positions: of the three hotspots set below, number 1 is the middle
// one, at 0.5.
constexpr int faceUp = 0, faceDown = 1;

}  // namespace

PeekPairs::PeekPairs(Setup given) : setup(std::move(given)) {
    for (Element* tile : setup.tiles) {
        setHotspots(tile, 3);
        setToHotspot(tile, faceDown);
    }
}

PuzzleState PeekPairs::process() {
    const bool allSettled = std::ranges::all_of(setup.values, [](int value) { return value == settled; });
    if (isUpdate() || currentEventType == InteractionEvent::Up) pick();
    peek(button.process(!allSettled));
    return PuzzleState::counting(setup.tiles.size(), [&](int i) { return isSettled(i); });
}

void PeekPairs::pick() {
    // First and second go by tile number, not by the order of picking. With tile 5 picked before
    // tile 2, first is 2.
    int first = -1, second = -1, active = 0, shown = 0;
    for (size_t k = 0; k < setup.tiles.size(); ++k) {
        Element *picked = setup.picked[k], *mismatched = setup.mismatched[k];
        if (!isSettled(k)) {
            if (!isAtStart(picked) || !isAtStart(mismatched)) {
                ++active;
                if (first < 0)
                    first = static_cast<int>(k);
                else if (second < 0)
                    second = static_cast<int>(k);
            }
            if (isAtEnd(picked) || isAtEnd(mismatched)) ++shown;
        }
        for (Element* face : {picked, mismatched}) face->visible = !isAtStart(face) || face->animating;
    }
    const auto pressedTiles = [&](auto each) {
        for (size_t k = 0; k < setup.tiles.size(); ++k) {
            if (pressed(setup.tiles[k]) && !isSettled(k)) each(k);
        }
    };
    const auto show = [&](Element* face, int target) { play(face, {.speed = setup.speed, .target = target}); };
    if (active == 0) {
        pressedTiles([&](size_t k) { show(setup.picked[k], 1); });
    } else if (active == 1) {
        pressedTiles([&](size_t k) {
            // A second press on the first tile also comes here, as its value equals itself. It
            // only plays the same face to 1 again and makes no pair.
            if (setup.values[first] == setup.values[k]) {
                show(setup.picked[k], 1);
                return;
            }
            // The first tile changes from its picked face to its mismatched one, so the picked
            // face must be stopped and put back, or both would show.
            stop(setup.picked[first]);
            setToHotspot(setup.picked[first], 0);
            show(setup.mismatched[first], 1);
            show(setup.mismatched[k], 1);
        });
    } else if (shown >= 2) {
        if (setup.values[first] == setup.values[second]) {
            // From here on neither tile counts as active, so a new pair can begin while these two
            // still turn. No tile may hide the settled value itself, or it would count as solved
            // from the start.
            setup.values[first] = setup.values[second] = settled;
            play(setup.tiles[first], {.speed = setup.speed, .target = faceUp});
            play(setup.tiles[second], {.speed = setup.speed, .target = faceUp});
        } else {
            for (const auto& faces : {setup.picked, setup.mismatched}) {
                show(faces[first], 0);
                show(faces[second], 0);
            }
        }
    }
}

void PeekPairs::peek(HoldButton::Move move) {
    if (move == HoldButton::Move::None) return;
    for (size_t k = 0; k < setup.tiles.size(); ++k) {
        // Settled tiles are passed over, or letting go would turn them face down again.
        if (!isSettled(k)) {
            play(setup.tiles[k], {.speed = setup.speed, .target = move == HoldButton::Move::In ? faceUp : faceDown});
        }
    }
}

}  // namespace hx
