/*
 * Glides a square board of tiles so that the current cell's tile sits in the window with its
 * neighbours one spacing away. move() only changes the current cell; process() then brings the
 * tiles to their new targets over later Update events. A further move is refused until the current
 * tile rests.
 */
#include "levels/cage/puzzles/ArrowBoxPuzzle.h"

#include "engine/scene/SceneObject.h"
#include "framework/LevelBase.h"
#include "levels/cage/puzzles/Motion.h"

namespace hx::Puzzles {
namespace {

constexpr float restingGap = 0.002f;
/// In spacings. A tile that wraps to the other side jumps, so that it does not cross the window.
constexpr float longestGlide = 1.1f;

}  // namespace

// `currentX` and `currentY` are declared before `setup`, so they read `given` before it is moved
// from.
ArrowBoxPuzzle::ArrowBoxPuzzle(Setup given)
    : currentX(given.start.x),
      currentY(given.start.y),
      setup(std::move(given)),
      arrowVelocities(setup.arrows.side(), Vec3(0)) {
    setup.arrowSpacing = scaledForMode(setup.arrowSpacing);
}

void ArrowBoxPuzzle::process() {
    if (!enabled || solved || LevelBase::currentEventType != InteractionEvent::Update) return;
    setup.arrows.forEach([this](Cell cell) {
        Element* tile = setup.arrows[cell];
        const Vec3 position = LevelBase::getPosition(tile);
        const Vec3 target = targetOf(cell);
        // A step shifts a target by one spacing at most, while a wrap takes it from one rim to the
        // other, two spacings away.
        const bool jumps = distance(position, target) > longestGlide * setup.arrowSpacing;
        LevelBase::setPosition(tile,
                               jumps ? target : smoothDamp(position, target, arrowVelocities[cell], setup.smoothTime));
        if (setup.hidesFarTiles) LevelBase::setVisible(tile, isNeighbour(cell), false);
    });
}

void ArrowBoxPuzzle::move(Cell step) {
    if (distance(LevelBase::getPosition(setup.arrows[current()]), LevelBase::getPosition(setup.window)) >= restingGap)
        return;
    const int side = setup.arrows.side();
    currentX = (currentX + step.x + side) % side;
    currentY = (currentY + step.y + side) % side;
}

Cell ArrowBoxPuzzle::shortWayTo(Cell cell) const {
    const int side = setup.arrows.side();
    // With side 5, current column 0 and cell column 4, (4 + 5 + 2) % 5 - 2 is -1: one step back
    // instead of four ahead.
    return (cell - current() + side + side / 2) % side - side / 2;
}

bool ArrowBoxPuzzle::isNeighbour(Cell cell) const {
    const Cell way = shortWayTo(cell);
    return std::abs(way.x) <= 1 && std::abs(way.y) <= 1;
}

Vec3 ArrowBoxPuzzle::targetOf(Cell cell) const {
    const Vec2 offset = Vec2(glm::clamp(shortWayTo(cell), -1, 1)) * setup.arrowSpacing;
    const SceneObject& window = *setup.window->gameObject;
    return window.position() - window.up() * offset.x - window.forward() * offset.y;
}

}  // namespace hx::Puzzles
