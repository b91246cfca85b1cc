/*
 * Turns taps into exchanges of tiles and judges the result from the slot table, not from where the
 * tiles are drawn. The first tap stores a pick, the second starts the motion and swaps two entries
 * of the table. Progress comes from column lamps if there are any, and otherwise from the tiles at
 * home.
 */
#include "levels/box/mechanics/SwapTiles.h"

#include <algorithm>

#include "boxgame/BoxSides.h"
#include "engine/scene/SceneObject.h"

namespace hx {
namespace {

constexpr float glowSpeed = 20;
constexpr float lampSpeed = 10;

}  // namespace

SwapTiles::SwapTiles(Setup setup)
    : tiles(std::move(setup.tiles)),
      carriers(std::move(setup.carriers)),
      marks(std::move(setup.marks)),
      homes(std::move(setup.homes)),
      twins(std::move(setup.twins)),
      gaps(setup.gaps),
      columns(std::move(setup.columns)),
      slots(std::move(setup.start)),
      motion(setup.motion) {
    if (marks.empty()) glow({tiles.begin() + gaps, tiles.end()}, setup.glow);
    for (const ElementList& each : marks) glow(each, setup.glow);
    if (columns) glow(columns->lamps);
    for (size_t i = 0; i < tiles.size(); ++i) {
        // Takes the original position of the carrier that belongs to the slot, so carriers moved
        // earlier in this loop do not mislead the later ones.
        carrierOf(i)->gameObject->setLocalPosition(carrierOf(slots[i])->originalLocalPosition);
    }
}

PuzzleState SwapTiles::process(bool held) {
    if (columns) {
        const auto& lamps = columns->lamps;
        const auto state = PuzzleState::counting(lamps.size(), [&](int k) {
            return closeEnough(lamps[k]->current, static_cast<float>(columns->targets[k]));
        });
        exchange(!state.solved && !held);
        lightColumns();
        return state;
    }
    // Judged before the taps are taken, so an exchange made in this call shows in the result of
    // the next one.
    const PuzzleState state{tilesHome(), static_cast<int>(tiles.size()) - gaps};
    exchange(!state.solved && !held);
    return state;
}

int SwapTiles::tilesHome() const {
    const auto isHome = [&](int tile, int home) { return slots[tile] == homeOf(home) ? 1 : 0; };
    // The gaps come first in the list and are left out: with 1 gap and 9 tiles, tiles 1 to 8 are
    // counted.
    int count = PuzzleState::counting(tiles.size() - gaps, [&](int i) { return isHome(gaps + i, gaps + i); }).progress;
    for (const auto& [a, b] : twins) {
        const int straight = isHome(a, a) + isHome(b, b);
        // The straight way is already in the count, so only the gain is added. Two twins in each
        // other's homes have 0 straight and 2 crossed, which adds 2.
        count += std::max(straight, isHome(a, b) + isHome(b, a)) - straight;
    }
    return count;
}

bool SwapTiles::columnLit(int column) const {
    const int width = static_cast<int>(columns->lamps.size());
    int count = 0;
    // With 4 lamps, column 1 takes in slots 1, 5, 9 and so on.
    for (int slot = column; slot < std::ssize(slots); slot += width) count += columns->marked[tileIn(slot)];
    return columns->rule == ColumnLamps::Rule::any ? count > 0 : count == 1;
}

// The lamps follow the slots, which change at the second tap, before the tiles have finished gliding.
void SwapTiles::lightColumns() {
    for (int k = 0; k < std::ssize(columns->lamps); ++k) {
        play(columns->lamps[k], {.speed = lampSpeed, .target = columnLit(k) ? 1 : 0});
    }
}

int SwapTiles::tileIn(int slot) const {
    // Relies on the slots holding each number once; a slot that is not in the table would give the
    // number of tiles.
    return static_cast<int>(std::ranges::find(slots, slot) - slots.begin());
}

void SwapTiles::exchange(bool live) {
    for (int i = 0; i < std::ssize(tiles); ++i) {
        if (pressed(tiles[i]) && live && !isSwapping()) tap(i);
    }
    motion.process();
    // A pick lasts only while the camera at which it was made is in view.
    if (isUpdate() && picked() && !isInView(swapCamera)) dropPick();
}

void SwapTiles::tap(int index) {
    const bool isGap = index < gaps;
    if (!picked()) {
        if (isGap) return;
        pickedIndex = index;
        swapCamera = BoxSides::currentCamera;
        light(index, true);
        return;
    }
    if (index != pickedIndex) {
        // Where there are gaps, a tap on another tile is ignored and the pick stays.
        if (gaps > 0 && !isGap) return;
        motion.begin(carrierOf(pickedIndex), carrierOf(index), {.sounds = picked()});
        std::swap(slots[pickedIndex], slots[index]);
    }
    // Also reached by a second tap on the picked tile, which just cancels. It must follow the
    // exchange, which still reads the pick.
    dropPick();
}

void SwapTiles::dropPick() {
    light(pickedIndex, false);
    pickedIndex = -1;
}

void SwapTiles::light(int index, bool on) const {
    const int target = on ? -1 : 0;
    if (marks.empty()) play(tiles[index], {.speed = glowSpeed, .target = target});
    for (const ElementList& each : marks) play(each[index], {.speed = glowSpeed, .target = target});
}

}  // namespace hx
