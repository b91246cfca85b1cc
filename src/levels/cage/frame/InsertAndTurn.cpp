#include "levels/cage/frame/InsertAndTurn.h"

#include "levels/cage/frame/CageSteps.h"

namespace hx {

InsertAndTurn::InsertAndTurn(Setup given) : setup(std::move(given)) {
    setup.placed->usable = false;
    LevelBase::setVisible(setup.placed, false, false);
}

bool InsertAndTurn::turning() const {
    return setup.placed->usable && (setup.insert != Insert::Clips || LevelBase::isClip(setup.placed, 1));
}

bool InsertAndTurn::process() {
    Element* placed = setup.placed;
    if (placeItem(setup.item, setup.place, placed)) {
        switch (setup.insert) {
            case Insert::Shown: placed->usable = true; break;
            case Insert::Part: LevelBase::play(setup.inserting); break;
            case Insert::Clips: LevelBase::play(placed); break;
        }
    }
    if (setup.insert == Insert::Part && LevelBase::hasEnded(setup.inserting)) placed->usable = true;
    if (setup.insert == Insert::Clips && LevelBase::hasEnded(placed) && LevelBase::isClip(placed, 0)) {
        LevelBase::setClip(placed, 1);
        placed->usable = true;
    }
    if (!turning()) return false;

    const bool letGo = LevelBase::rotateAbove(placed, {.speed = setup.speed});
    for (Element* follower : setup.followers) follower->current = placed->current;
    if (!letGo || LevelBase::currentEventType != InteractionEvent::DragEnd || !LevelBase::isAtEnd(placed, setup.limit))
        return false;
    placed->usable = false;
    LevelBase::play(placed);
    playAll(setup.followers);
    return true;
}

}  // namespace hx
