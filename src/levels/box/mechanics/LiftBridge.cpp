/*
 * A piece walks from the start over a row of lifts to the finish, and the nearest place is the
 * progress. The pump lever raises the lift whose button is picked, and lifts left alone sink
 * again. `taken` names the neighbouring places that the piece may not enter at the present
 * heights. Being on a sinking lift takes the piece out of the player's hand until the lift stops.
 */
#include "levels/box/mechanics/LiftBridge.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/PlayerSave.h"
#include "game/Game.h"

namespace hx {
namespace {

constexpr float pressSpeed = 20;
/// Per second: the lever's spring, and a lift's sinking once it has stood this long after its last raise.
constexpr float springBack = 1, sinkSpeed = 0.3f, standing = 2;
/// World units per second of the piece under the finger, and of its snap to the nearest place.
constexpr float walkSpeed = 2, snapSpeed = 1;

bool isUp(const Element* lift) {
    return LevelBase::isAtEnd(lift);
}

bool isDown(const Element* lift) {
    return LevelBase::isAtStart(lift);
}

bool isOnItsWay(const Element* lift) {
    return !isUp(lift) && !isDown(lift);
}

/// One fully down and the other fully up.
bool mismatch(const Element* one, const Element* other) {
    // Both halves are needed: a lift halfway differs from a lowered one in `isDown` but not in
    // `isUp`, so it is no mismatch. `isOnItsWay` covers that case.
    return isDown(one) != isDown(other) && isUp(one) != isUp(other);
}

Vec3 walkPlane() {
    if (PlayerSave::current->gameMode == GameMode::AR) return Game::instance->sceneCamera->object().forward();
    return {1, 0, 0};
}

}  // namespace

LiftBridge::LiftBridge(Setup given)
    : setup(std::move(given)),
      places([&] {
          ElementList all{setup.start};
          all.insert(all.end(), setup.lifts.begin(), setup.lifts.end());
          all.push_back(setup.finish);
          return all;
      }()),
      raisedAt(setup.lifts.size(), 0) {
    glow(setup.buttons);
    // The first lift's button begins pressed, so the pump works before any button has been picked.
    setToHotspot(setup.buttons.at(0).button, 1);
}

PuzzleState LiftBridge::process() {
    pump();
    const int place = indexOf(places, getClosestElement(setup.piece, places));
    dragAlongPointList(setup.piece, places, walkPlane(),
                       {.taken = taken(place), .maxSpeed = walkSpeed, .snapSpeed = snapSpeed});
    if (isUpdate()) {
        const bool riding = sink(place);
        setup.piece->usable = !riding;
        // Also drops a piece that is being dragged at this moment.
        if (riding) setup.piece->focused = false;
    }
    // Three lifts make five places, so the finish is step 4 of 4. Walking back lowers the
    // progress.
    const PuzzleState state{place, static_cast<int>(places.size()) - 1};
    pick(state.solved);
    if (isFinished(setup.puzzle) || state.solved) lock(setup.pump);
    return state;
}

void LiftBridge::pump() {
    Element* lever = setup.pump;
    if (!lever->focused) {
        if (isUpdate()) offset(lever, -springBack * Time::deltaTime);
        return;
    }
    const float before = lever->current;
    dragLinear(lever);
    // Just the forward stroke raises. From 0.2 to 0.5 with a factor of 0.5 the lift gains 0.15;
    // drawing the lever back gives 0.
    const float raise = std::max(0.0f, lever->current - before);
    const auto picked = std::ranges::find_if(setup.buttons, [](const ButtonGroup& b) { return isAtEnd(b.button); });
    // While a newly pressed button is still travelling none may be at its end, and the stroke then
    // raises nothing.
    if (picked == setup.buttons.end()) return;
    const size_t lift = picked - setup.buttons.begin();
    offset(setup.lifts[lift], raise * setup.raise[lift]);
    // Stamped in each call with the lever held and a button picked, even if the lever did not
    // move, so holding it keeps the lift from sinking.
    raisedAt[lift] = Time::now();
}

ElementList LiftBridge::taken(int place) const {
    const ElementList& lifts = setup.lifts;
    const int last = static_cast<int>(places.size()) - 1;
    ElementList taken;
    const auto unlessUp = [&](int lift, Element* point) {
        if (!isUp(lifts[lift])) taken.emplace_back(point);
    };
    if (place == 0) unlessUp(0, places[1]);
    // With three lifts `last` is 4: the last lift is number 2 and stands at place 3.
    if (place == last) unlessUp(last - 2, places[last - 1]);
    if (place > 0 && place < last) {
        const int lift = place - 1;
        // The ends are level with a raised lift, so the lift under the piece must be fully up to
        // step off onto the start or the finish.
        if (lift == 0) unlessUp(0, setup.start);
        for (const int next : {lift - 1, lift + 1}) {
            if (next < 0 || next >= std::ssize(lifts)) continue;
            // Between two lifts equal height is enough, both up or both down. A neighbour still
            // moving is closed.
            if (mismatch(lifts[lift], lifts[next]) || isOnItsWay(lifts[next])) taken.emplace_back(lifts[next]);
        }
        if (lift == std::ssize(lifts) - 1) unlessUp(lift, setup.finish);
    }
    return taken;
}

bool LiftBridge::sink(int place) {
    bool riding = false;
    for (size_t lift = 0; lift < setup.lifts.size(); ++lift) {
        if (Time::now() <= raisedAt[lift] + standing) continue;
        const float moved = offset(setup.lifts[lift], -sinkSpeed * Time::deltaTime);
        // A lift already at the bottom moves by 0, which gives the piece back to the player.
        if (moved != 0 && place == static_cast<int>(lift) + 1) riding = true;
    }
    return riding;
}

void LiftBridge::pick(bool solved) const {
    for (size_t k = 0; k < setup.buttons.size(); ++k) {
        Element* button = setup.buttons[k].button;
        if (!pressed(button) || !isAtStart(button) || solved) continue;
        for (const ButtonGroup& other : setup.buttons) {
            // Sending the others back leaves one button heading for its end, the mark by which
            // `pump` finds the lift.
            if (other.button != button) play(other.button, {.speed = pressSpeed, .target = 0});
        }
        play(button, {.speed = pressSpeed});
    }
    follow(setup.buttons);
}

}  // namespace hx
