/*
 * Compares and steps element positions, scales lengths for AR mode, and turns a drag on a knob
 * into a signed change.
 */
#include "levels/cage/puzzles/Motion.h"

#include "engine/core/Time.h"
#include "framework/LevelBase.h"
#include "game/Game.h"

namespace hx::Puzzles {

float scaledForMode(float worldUnits) {
    return Game::isArMode() ? worldUnits * Game::cageArScale : worldUnits;
}

bool isAt(const Element* element, Vec3 position) {
    constexpr float samePlace = 1e-5f;
    return distance(LevelBase::getPosition(element), position) < samePlace;
}

bool isAt(const Element* element, const Element* place) {
    return isAt(element, LevelBase::getPosition(place));
}

void glide(Element* element, Vec3 goal, float speed) {
    LevelBase::setPosition(element, moveTowards(LevelBase::getPosition(element), goal, speed * Time::deltaTime));
}

float takeKnobTurn(Element* knob) {
    const float before = knob->current;
    LevelBase::rotateAbove(knob, {.speed = -1});
    const float turn = knob->current - before;
    // The knob's value wraps at a full turn: from 0.95 to 0.05 the difference is -0.9, and taking
    // off its sign gives 0.1. This holds while one event turns the knob by less than half.
    return std::abs(turn) > 0.5f ? turn - sign(turn) : turn;
}

}  // namespace hx::Puzzles
