/*
 * Takes an item at its place, brings the placed part in by one of three ways, then lets the finger
 * turn it. The insertion may end many events after the item came, so process has to keep running
 * until beginTurn makes the part usable, which turning tests. A key let go past the limit becomes
 * unusable again, and later events stop at that test; a dial never makes process answer true.
 */
#include "levels/cage/frame/InsertAndTurn.h"

#include "engine/scene/SceneObject.h"
#include "levels/cage/frame/CageSteps.h"

namespace hx {

InsertAndTurn::InsertAndTurn(Setup given) : setup(std::move(given)) {
    setup.placed->usable = false;
    LevelBase::setVisible(setup.placed, false, false);
}

bool InsertAndTurn::turning() const {
    return setup.placed->usable && (setup.insert != Insert::Clips || LevelBase::isClip(setup.placed, 1));
}

void InsertAndTurn::beginTurn() {
    setup.placed->usable = true;
    if (setup.stops > 0) LevelBase::setHotspots(setup.placed, setup.stops, {.circular = true, .snapSpeed = 1});
}

// True when the finger lets go.
bool InsertAndTurn::turn() {
    Element* placed = setup.placed;
    switch (setup.turn) {
        case Turn::Above: return LevelBase::rotateAbove(placed, {.speed = setup.speed});
        case Turn::Right: return LevelBase::rotate(placed, placed->gameObject->right(), {.speed = setup.speed});
        case Turn::Up: return LevelBase::rotate(placed, placed->gameObject->up(), {.speed = setup.speed});
    }
    return false;
}

bool InsertAndTurn::process() {
    Element* placed = setup.placed;
    if (placeItem(setup.item, setup.place, placed)) {
        switch (setup.insert) {
            case Insert::Shown: beginTurn(); break;
            case Insert::Part: LevelBase::play(setup.inserting); break;
            case Insert::Clips: LevelBase::play(placed); break;
        }
    }
    if (setup.insert == Insert::Part && LevelBase::hasEnded(setup.inserting)) beginTurn();
    // Clip 0 is asked for because the end of the turn in clip 1 is an end too, and would make a
    // spent key usable again.
    if (setup.insert == Insert::Clips && LevelBase::hasEnded(placed) && LevelBase::isClip(placed, 0)) {
        LevelBase::setClip(placed, 1);
        beginTurn();
    }
    if (!turning()) return false;

    // The turn stands first in the condition so that the part is rotated on each event and not
    // just at the release.
    const bool letGo = turn() && LevelBase::currentEventType == InteractionEvent::DragEnd;
    for (Element* follower : setup.followers) follower->current = placed->current;
    // A key let go short of the limit stays usable, so the finger can take it up again.
    if (setup.stops > 0 || !letGo || !LevelBase::isAtEnd(placed, setup.limit)) return false;
    placed->usable = false;
    LevelBase::play(placed);
    playAll(setup.followers);
    return true;
}

}  // namespace hx
