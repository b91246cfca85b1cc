/*
 * Moves the ghosts' clips through LevelBase, forwards to show a mark and back to 0 to hide it.
 * Alpha depends on the clip's position alone, so a move is seen only after the next
 * syncElementAlphaWithAnimation().
 */
#include "levels/box/tutorial/Ghost.h"

#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/LevelBase.h"

namespace hx::ghost {
namespace {

constexpr float strongestAlpha = 0.5f;
constexpr float dropSpeed = 10;

}  // namespace

void start(Element* ghost, float speed) {
    LevelBase::play(ghost, {.speed = speed});
}

void loop(Element* ghost, float speed) {
    if (LevelBase::isAtEnd(ghost)) LevelBase::play(ghost, {.speed = speed, .start = 0});
}

void fade(Element* ghost) {
    LevelBase::play(ghost, {.target = 0});
}

void drop(Element* ghost) {
    LevelBase::play(ghost, {.speed = dropSpeed, .target = 0});
}

void cancel(Element* ghost) {
    LevelBase::stop(ghost);
    LevelBase::reset(ghost);
}

// Half a sine wave: 0 at both ends of the clip, about 0.35 at a quarter and 0.5 in the middle.
void syncElementAlphaWithAnimation(const Element* ghost) {
    ghost->gameObject->get<MeshRenderer>()->material.color.a = strongestAlpha * std::sin(pi * ghost->current);
}

}  // namespace hx::ghost
