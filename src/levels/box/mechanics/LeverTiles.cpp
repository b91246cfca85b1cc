#include "levels/box/mechanics/LeverTiles.h"

#include <algorithm>

#include "boxgame/BoxCommon.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/Audio.h"

namespace hx {
namespace {

constexpr float middle = 0.5f;
constexpr float springSpeed = 5, glowSpeed = 5, ledSpeed = 5;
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
      levers{setup.rowLever, setup.columnLever},
      cell(setup.start.begin(), setup.start.end()),
      turns(setup.startTurns.begin(), setup.startTurns.end()) {
    // The scene stands each tile as it starts, already turned.
    for (size_t k = 0; k < setup.tiles.size(); ++k) {
        upright.push_back(setup.tiles[k]->originalLocalRotation * inverse(quarterTurns(turns[k])));
    }
    for (Element* lever : levers) {
        setHotspots(lever, {0, middle, 1});
        setToHotspot(lever, 1);
    }
    glow(setup.leds);
    glow(setup.tiles, tileGlow);
}

PuzzleState LeverTiles::process() {
    const PuzzleState state = this->state();
    const LeverEnds rows = endsOf(setup.rowLever), columns = endsOf(setup.columnLever);
    if (isFinished(setup.puzzle)) lock(levers);
    for (Element* lever : levers) {
        if (lever->focused) {
            dragLinear(lever);
        } else if (isUpdate()) {
            lever->current = moveTowards(lever->current, middle, springSpeed * Time::deltaTime);
        }
    }
    for (int k = 0; k < std::ssize(setup.tiles); ++k) {
        Element* tile = setup.tiles[k];
        if (pressed(tile) && isAtStart(tile) && !state.solved) pick(k);
        tile->current = moveTowards(tile->current, k == selected ? 1.0f : 0.0f, glowSpeed * Time::deltaTime);
    }
    if (isUpdate()) glide();
    if (const int to = target(rows, columns); to >= 0 && isFree(to)) {
        cell[selected] = to;
        turns[selected] = (turns[selected] + 1) % 4;
    }
    for (Element* led : setup.leds) {
        led->current = moveTowards(led->current, state.solved ? 1.0f : 0.0f, ledSpeed * Time::deltaTime);
    }
    return state;
}

PuzzleState LeverTiles::state() const {
    const size_t count = setup.tiles.size();
    if (setup.arrangements.empty()) {
        return PuzzleState::counting(
            count, [&](int k) { return cell[k] == setup.targets[k] && turns[k] % setup.turnsModulo[k] == 0; });
    }
    PuzzleState best{0, static_cast<int>(count)};
    for (size_t a = 0; a < setup.arrangements.size(); ++a) {
        const Table<int>&cells = setup.arrangements[a], &wanted = setup.arrangementTurns[a];
        const PuzzleState state =
            PuzzleState::counting(count, [&](int k) { return cell[k] == cells[k] && turns[k] == wanted[k] % 4; });
        if (state.progress > best.progress) best = state;
    }
    return best;
}

void LeverTiles::pick(int tile) {
    selected = tile;
    Audio::playSound(box::packVariant(box::sounds().tile_press_oneshot), {.group = MixerGroup::HX_SFX_ONESHOT});
}

LeverTiles::LeverEnds LeverTiles::endsOf(const Element* lever) const {
    return {isAtStart(lever), isAtEnd(lever)};
}

int LeverTiles::target(LeverEnds rows, LeverEnds columns) const {
    const int from = cell[selected];
    const int row = from / setup.columns, column = from % setup.columns;
    const int lastRow = static_cast<int>(setup.cells.size()) / setup.columns - 1;
    int to = -1;
    if (!rows.atStart && isAtStart(setup.rowLever) && row > 0) to = from - setup.columns;
    if (!rows.atEnd && isAtEnd(setup.rowLever) && row < lastRow) to = from + setup.columns;
    if (!columns.atStart && isAtStart(setup.columnLever) && column > 0) to = from - 1;
    if (!columns.atEnd && isAtEnd(setup.columnLever) && column < setup.columns - 1) to = from + 1;
    return to;
}

bool LeverTiles::isFree(int target) const {
    return std::ranges::find(cell, target) == cell.end();
}

void LeverTiles::glide() const {
    for (size_t k = 0; k < setup.tiles.size(); ++k) {
        SceneObject* tile = setup.tiles[k]->gameObject;
        const SceneObject* place = setup.cells[cell[k]]->gameObject;
        tile->setLocalPosition(
            moveTowards(tile->localPosition(), place->localPosition(), glideSpeed * Time::deltaTime));
        const Quat turned = upright[k] * quarterTurns(turns[k]);
        tile->setLocalRotation(rotateTowards(tile->localRotation(), turned, turnSpeed * Time::deltaTime));
    }
}

}  // namespace hx
