#include "levels/cage/puzzles/RotatingColorPuzzle.h"

#include <utility>

#include "framework/LevelBase.h"
#include "levels/cage/puzzles/Motion.h"

namespace hx::Puzzles {
namespace {

constexpr float turnPerShift = 0.25f;
constexpr float restingGap = 1e-4f;

}  // namespace

RotatingColorPuzzle::RotatingColorPuzzle(Setup given) : setup(std::move(given)) {
    setup.moveSpeed = scaledForMode(setup.moveSpeed);
    for (int i = 0; i < std::ssize(setup.squareElements); ++i) {
        Element* square = setup.squareElements[i];
        Element* nearest = nullptr;
        for (const ElementList& ring : setup.empties)
            nearest = LevelBase::getClosestElement(square, ring, {.extraElement = nearest});
        colorSquares.push_back({nearest, square, setup.colors.at(i)});
    }
}

void RotatingColorPuzzle::process() {
    if (!enabled || solved) return;
    for (int ring = 0; ring < std::ssize(setup.rotators); ++ring) {
        const float turn = takeKnobTurn(setup.rotators[ring]);
        if (!areAllSquaresOnTarget()) continue;
        currentDelta += turn;
        if (std::abs(currentDelta) > turnPerShift)
            spinSquares(setup.empties[ring], std::exchange(currentDelta, 0) > 0 ? 1 : -1);
    }

    if (LevelBase::currentEventType != InteractionEvent::Update) return;
    for (const ColorSquare& each : colorSquares)
        glide(each.square, LevelBase::getPosition(each.empty), setup.moveSpeed);
    if (solvedDirty && areAllSquaresOnTarget()) updateSolved();
}

bool RotatingColorPuzzle::areAllSquaresOnTarget() const {
    return std::ranges::all_of(colorSquares, [](const ColorSquare& each) {
        return distance(LevelBase::getPosition(each.square), LevelBase::getPosition(each.empty)) <= restingGap;
    });
}

void RotatingColorPuzzle::spinSquares(const ElementList& ring, int slots) {
    const int count = std::ssize(ring);
    for (ColorSquare& each : colorSquares) {
        if (const int slot = indexOf(ring, each.empty); slot >= 0) each.empty = ring[(slot + slots + count) % count];
    }
    solvedDirty = true;
}

void RotatingColorPuzzle::updateSolved() {
    solvedDirty = false;
    solved = std::ranges::all_of(colorSquares, [this](const ColorSquare& each) {
        for (int ring = 0; ring < std::ssize(setup.empties); ++ring) {
            const int slot = indexOf(setup.empties[ring], each.empty);
            if (slot >= 0 && setup.solution[ring][slot] != each.color) return false;
        }
        return true;
    });
}

}  // namespace hx::Puzzles
