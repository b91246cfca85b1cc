/*
 * Matches swipes against a lamp that moves on with a beat, and shows them as a token running out
 * and back. While the side is in view and the puzzle unsolved, a swipe is taken before the beat
 * moves on. The token moves on Update events whatever the view, so it also comes home after the
 * last swipe.
 */
#include "levels/box/mechanics/SwipeLamps.h"

#include "boxgame/HexcrateUtils.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/level/DragSounds.h"

namespace hx {
namespace {

/// Nearer than this, the token has arrived.
constexpr float arrival = 0.001f;

}  // namespace

// With five places the middle is index 4. It is declared before heading, so it is already set when
// heading copies it.
SwipeLamps::SwipeLamps(Setup given)
    : setup(std::move(given)), middle(static_cast<int>(setup.places.size()) - 1), heading(middle) {
    glow(setup.lamps);
}

PuzzleState SwipeLamps::process() {
    const PuzzleState now = state();
    if (isInView(setup.camera) && !now.solved) {
        takeSwipe();
        keepBeat();
    }
    if (isUpdate()) moveToken();
    return now;
}

void SwipeLamps::takeSwipe() {
    // The first that reports wins, and the others are not asked.
    int arm = -1;
    if (HexcrateUtils::SwipeLeft()) {
        arm = 1;
    } else if (HexcrateUtils::SwipeRight()) {
        arm = 3;
    } else if (HexcrateUtils::SwipeUp()) {
        arm = 2;
    } else if (HexcrateUtils::SwipeDown()) {
        arm = 0;
    }
    // A swipe made while the token is on its way out is dropped: it neither counts nor starts the
    // count again.
    if (arm < 0 || heading != middle) return;
    heading = arm;
    count = isAtEnd(setup.lamps[arm]) ? count + 1 : 0;
}

void SwipeLamps::keepBeat() {
    if (Time::now() - beatAt <= setup.beat) return;
    // Set to the present time, so a long spell out of view is followed by one step and not by a
    // burst of them.
    beatAt = Time::now();
    const int lamps = static_cast<int>(setup.order.size());
    // Must come before lit changes, since the old lamp is found through it.
    play(setup.lamps[setup.order[lit]], {.speed = setup.lampSpeed, .target = 0});
    lit = (lit + 1) % lamps;
    play(setup.lamps[setup.order[lit]], {.speed = setup.lampSpeed, .target = 1});
}

void SwipeLamps::moveToken() {
    Element* token = setup.token;
    const Vec3 goal = getPosition(setup.places[heading]);
    const float step = setup.tokenSpeed * HexcrateUtils::arMoveSpeedScale * Time::deltaTime;
    setPosition(token, moveTowards(getPosition(token), goal, step));
    DragSounds::syncToDraggedSoundElements(token, token->gameObject->localPosition());
    // It turns back at once, and takes the next swipe even on its way.
    if (distance(getPosition(token), goal) < arrival) heading = middle;
}

}  // namespace hx
