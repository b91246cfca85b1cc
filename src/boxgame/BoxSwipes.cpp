/*
 * Sorts a drag by its longer axis when the pointer goes up and leaves the result in one of four
 * shared flags. InputUpdate clears and refills the flags and the four queries read them, so it has
 * to run first in an event.
 */
#include "boxgame/BoxSwipes.h"

#include "boxgame/BoxTable.h"
#include "engine/input/Input.h"
#include "framework/LevelBase.h"
#include "game/Game.h"

namespace hx {
namespace {

bool swipesCount() {
    return LevelBase::currentEventType == InteractionEvent::Update && !Game::isAnyMenuOpen();
}

}  // namespace

bool BoxSwipes::SwipeUp() {
    return swipeUp && swipesCount();
}

bool BoxSwipes::SwipeDown() {
    return swipeDown && swipesCount();
}

bool BoxSwipes::SwipeLeft() {
    return swipeLeft && swipesCount();
}

bool BoxSwipes::SwipeRight() {
    return swipeRight && swipesCount();
}

void BoxSwipes::InputUpdate() {
    swipeUp = swipeDown = swipeLeft = swipeRight = false;
    // A focused table top uses the drag for turning the cage, so it must not count as a swipe too.
    if (BoxTable::tableTopElement && BoxTable::tableTopElement->focused) return;

    if (Input::pointerWentDown()) inputPos = Input::pointerPosition();
    const Vec2 way = Input::pointerPosition() - inputPos;
    if (!Input::pointerWentUp() || length(way) <= swipeMinDist) return;

    // A tie goes to the vertical branch: a drag of (-30, 30) is an up swipe.
    if (std::abs(way.x) > std::abs(way.y)) {
        (way.x < 0 ? swipeLeft : swipeRight) = true;
    } else {
        (way.y < 0 ? swipeDown : swipeUp) = true;
    }
}

}  // namespace hx
