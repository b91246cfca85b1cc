/*
 * Holds the puzzle as a cell and a number of quarter turns for each tile, and lets the scene catch
 * up. A tap selects a tile, `LeverPad` proposes a cell for it, and a free cell is taken at once in
 * the numbers. `glide` then moves and turns the objects towards those numbers on later updates, so
 * the solution can be counted before a tile has arrived.
 */
#include "levels/box/mechanics/LeverTiles.h"

#include <algorithm>

#include "boxgame/BoxCommon.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/Audio.h"

namespace hx {
namespace {

constexpr float glowSpeed = 5, ledSpeed = 5;
constexpr float glideSpeed = 0.5f;
constexpr float turnSpeed = 360;
constexpr float tileGlow = 3;

/// A quarter turn clockwise as the player sees the panel, whose out is -y.
Quat quarterTurns(int turns) {
    return angleAxis(90.0f * static_cast<float>(turns), axis::down);
}

}  // namespace

LeverTiles::LeverTiles(Setup given)
    : setup(std::move(given)),
      pad(setup.rowLever, setup.columnLever, setup.columns, static_cast<int>(setup.cells.size()) / setup.columns),
      cell(setup.start.begin(), setup.start.end()),
      turns(setup.startTurns.begin(), setup.startTurns.end()) {
    // The scene stands each tile as it starts, already turned.
    for (size_t k = 0; k < setup.tiles.size(); ++k) {
        // Takes the starting turns back out, so that `upright` times the present turns gives the
        // scene's own rotation at first and no tile moves by itself.
        upright.push_back(setup.tiles[k]->originalLocalRotation * inverse(quarterTurns(turns[k])));
    }
    glow(setup.leds);
    glow(setup.tiles, tileGlow);
}

PuzzleState LeverTiles::process() {
    const auto state = PuzzleState::counting(
        setup.tiles.size(), [&](int k) { return cell[k] == setup.targets[k] && turns[k] % setup.turnsModulo[k] == 0; });
    if (isFinished(setup.puzzle)) pad.lock();
    for (int k = 0; k < std::ssize(setup.tiles); ++k) {
        Element* tile = setup.tiles[k];
        // The selected tile glows and has left its start, so tapping it again makes no second
        // click.
        if (pressed(tile) && isAtStart(tile) && !state.solved) pick(k);
        tile->current = moveTowards(tile->current, k == selected ? 1.0f : 0.0f, glowSpeed * Time::deltaTime);
    }
    // Comes after the taps, so a pull in the same call moves the newly picked tile.
    const int to = pad.process(cell[selected]);
    if (isUpdate()) glide();
    if (to >= 0 && isFree(to)) {
        cell[selected] = to;
        // A blocked move does not turn the tile. After 3 comes 0, the same pose as 4.
        turns[selected] = (turns[selected] + 1) % 4;
    }
    for (Element* led : setup.leds) {
        led->current = moveTowards(led->current, state.solved ? 1.0f : 0.0f, ledSpeed * Time::deltaTime);
    }
    return state;
}

void LeverTiles::pick(int tile) {
    selected = tile;
    Audio::playSound(box::packVariant(box::sounds().tile_press_oneshot), {.group = MixerGroup::HX_SFX_ONESHOT});
}

bool LeverTiles::isFree(int target) const {
    return std::ranges::find(cell, target) == cell.end();
}

void LeverTiles::glide() const {
    for (size_t k = 0; k < setup.tiles.size(); ++k) {
        SceneObject* tile = setup.tiles[k]->gameObject;
        const SceneObject* place = setup.cells[cell[k]]->gameObject;
        // Local positions are compared, so tiles and cells must share the same parent space.
        tile->setLocalPosition(
            moveTowards(tile->localPosition(), place->localPosition(), glideSpeed * Time::deltaTime));
        const Quat turned = upright[k] * quarterTurns(turns[k]);
        tile->setLocalRotation(rotateTowards(tile->localRotation(), turned, turnSpeed * Time::deltaTime));
    }
}

}  // namespace hx
