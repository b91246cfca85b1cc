/*
 * Runs a lever, door and button chain, a set of swapping tiles and a token on a track side by
 * side, and reports all three in every event. The door's and the token's states are taken before
 * the event's input is applied, so a step made now shows in the next event's report.
 */
#include "levels/box/tutorial/TutorialPuzzles.h"

#include "boxgame/BoxSwipes.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/level/DragSounds.h"

namespace hx {
namespace {

constexpr float tokenSpeed = 2;

/// The track runs up, right, down and right.
bool isSwipedOnFrom(int stop) {
    // At stop 4 no direction answers true, which keeps `t03Loc` from passing `lastStop`.
    if (BoxSwipes::SwipeRight()) return stop == 1 || stop == 3;
    if (BoxSwipes::SwipeUp()) return stop == 0;
    return BoxSwipes::SwipeDown() && stop == 2;
}

}  // namespace

TutorialPuzzles::TutorialPuzzles()
    : tiles({.tiles = t02_TileList,
             .start = t02Current,
             .motion = {.speed = 3, .firstLift = 0.04f, .secondLift = 0.02f}}),
      t03StartPos(t03_Player->gameObject->localPosition()) {
    setHotspots(t01_Lever0, 2, {.snapSpeed = 1});
    Mechanic::glow(t01_Button0Group);
    Mechanic::lock({t01_ButtonCutter0, t01_Lever0});
    Mechanic::lock(t02_TileList);
}

BoxPuzzles TutorialPuzzles::process() {
    return {processDoor(), tiles.process(), processToken()};
}

// The lever opens a door, behind which is the button.
PuzzleState TutorialPuzzles::processDoor() {
    const PuzzleState state{isAtEnd(t01_Button0) ? 2 : isAtEnd(t01_Lever0) ? 1 : 0, 2};
    dragLinear(t01_Lever0);
    if (isAtEnd(t01_Lever0)) play(t01_Door, {.speed = 2});
    t01_Button0->usable = isAtEnd(t01_Door);
    // A press counts only from rest, so one on a button already on its way down does not start it
    // again.
    if (pressed(t01_Button0) && isAtStart(t01_Button0)) play(t01_Button0, {.speed = 20});
    Mechanic::follow(t01_Button0Group);
    return state;
}

PuzzleState TutorialPuzzles::processToken() {
    const PuzzleState state{t03Loc, lastStop};
    // The stop advances at once, in whichever event brings the swipe, while the token moves only
    // in updates. A second swipe before it arrives sends it straight toward the newer stop.
    if (Mechanic::isInView(camCSide) && isSwipedOnFrom(t03Loc)) ++t03Loc;
    if (!Mechanic::isUpdate()) return state;

    SceneObject& token = *t03_Player->gameObject;
    const auto [right, up] = tokenStops[t03Loc];
    // Rightward distance is subtracted from x: a stop of (1, 2) lies at the start position plus
    // (-1, 0, 2).
    const Vec3 stop = t03StartPos + Vec3(-right, 0, up);
    token.setLocalPosition(moveTowards(token.localPosition(), stop, tokenSpeed * Time::deltaTime));
    DragSounds::syncToDraggedSoundElements(t03_Player, token.localPosition());
    return state;
}

}  // namespace hx
