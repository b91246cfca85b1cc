/*
 * Moves tiles between columns by taps, with `place` as the only record of where each stands. Place
 * p means column p % width and row p / width, so with 3 columns place 7 is column 1, row 2. Taps
 * change the record at once; `glide` then draws the tiles after it, and the heights and counts are
 * worked out from it anew.
 */
#include "levels/box/mechanics/StackColumns.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/level/DragSounds.h"

namespace hx {
namespace {

constexpr float glideSpeed = 2, glowSpeed = 5;
constexpr float tileGlow = 3;
/// The faint glow of a tile for every row it stands up.
constexpr float rowGlow = 0.03f;

}  // namespace

StackColumns::StackColumns(Setup given)
    : setup(std::move(given)),
      width(static_cast<int>(setup.columns.size())),
      place(setup.start.begin(), setup.start.end()) {
    glow(setup.tiles, tileGlow);
}

PuzzleState StackColumns::process() {
    const auto state =
        PuzzleState::counting(setup.columns.size(), [&](int j) { return heightOf(j) == setup.heights[j]; });
    showCounts();
    if (isUpdate()) glide();
    for (int j = 0; j < width; ++j) {
        if (pressed(setup.columns[j]) && !isFinished(setup.puzzle)) tapColumn(j);
    }
    return state;
}

int StackColumns::heightOf(int column) const {
    return static_cast<int>(std::ranges::count_if(place, [&](int p) { return p % width == column; }));
}

int StackColumns::topOf(int column) const {
    int top = -1;
    for (int tile = 0; tile < std::ssize(place); ++tile) {
        if (place[tile] % width == column && (top < 0 || place[tile] > place[top])) top = tile;
    }
    return top;
}

// The first tap picks, the second puts down. With 3 columns, a tile put on a column whose top is
// at place 4 goes to 7, and on empty column 1 to place 1. Its own column leaves it where it was.
// An empty column picks nothing, as `topOf` gives -1.
void StackColumns::tapColumn(int column) {
    const int top = topOf(column);
    if (picked >= 0 && top != picked) place[picked] = top < 0 ? column : place[top] + width;
    picked = picked < 0 ? top : -1;
}

void StackColumns::glide() const {
    for (int tile = 0; tile < std::ssize(place); ++tile) {
        Element* element = setup.tiles[tile];
        const Vec3 position =
            moveTowards(element->gameObject->localPosition(), setup.places[place[tile]]->gameObject->localPosition(),
                        glideSpeed * Time::deltaTime);
        element->gameObject->setLocalPosition(position);
        DragSounds::syncToDraggedSoundElements(element, position);
        const float rest = tile == picked ? 1.0f : rowGlow * static_cast<float>(place[tile] / width);
        element->current = moveTowards(element->current, rest, glowSpeed * Time::deltaTime);
    }
}

void StackColumns::showCounts() const {
    const int groups = static_cast<int>(setup.counts.size()) / width;
    const int places = static_cast<int>(setup.places.size());
    for (int n = 0; n < std::ssize(setup.counts); ++n) {
        const int column = n % width, height = heightOf(column);
        const int group = n / width;
        // With 3 groups, the first two show at heights of exactly 1 and 2, the last from 3 up. An
        // empty column shows none.
        setup.counts[n]->visible = group == groups - 1 ? height >= groups : height == group + 1;
        if (!isUpdate()) continue;
        int above = column + width * height;
        // A full column has no free place above it, so its count sits on the top tile: with 3
        // columns and 12 places, column 1 at height 4 gives 13, brought back to 10.
        if (above >= places) above -= width;
        setup.counts[n]->gameObject->setLocalPosition(setup.places[above]->gameObject->localPosition());
    }
}

}  // namespace hx
