/*
 * Sets up a group of dials with shared stops, turns them under the finger and compares their stops
 * with a code. The level calls `turn` before `atCode`, or `process` for both, so that the
 * comparison sees this event's movement. Nothing is remembered between events: a dial moved off
 * its stop makes the answer false again.
 */
#include "levels/cage/frame/DialCode.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "levels/cage/frame/CageSteps.h"

namespace hx {

DialCode::DialCode(Setup given) : setup(std::move(given)) {
    if (setup.code.size() != setup.dials.size()) Log::error("A dial code wants a stop for each of its dials");
    if (!setup.areas.empty()) setAreas(setup.dials, setup.areas);
    for (Element* dial : setup.dials)
        LevelBase::setHotspots(dial, setup.stops, {.circular = setup.circular, .snapSpeed = 1});
    // Must follow `setHotspots`, since a start is given as the number of a stop. Dials beyond the
    // end of `starts` are left where they are.
    for (size_t i = 0; i < setup.starts.size(); ++i) LevelBase::setToHotspot(setup.dials.at(i), setup.starts[i]);
}

void DialCode::turn() const {
    for (Element* dial : setup.dials) {
        switch (setup.turn) {
            case Turn::Above: LevelBase::rotateAbove(dial, {.speed = setup.speed}); break;
            case Turn::Facing:
                // The axis is read from the dial in each event, so it follows the object's present
                // orientation.
                LevelBase::rotateFacing(dial, dial->gameObject->forward(),
                                        {.radius = setup.radius, .speed = setup.speed});
                break;
            case Turn::Linear: LevelBase::dragLinear(dial, {.vibrateLength = setup.vibrateLength}); break;
        }
    }
}

bool DialCode::atCode() const {
    // Compares as far as both lists reach; with no dials or no code the answer is true.
    for (size_t i = 0; i < std::min(setup.dials.size(), setup.code.size()); ++i) {
        Element* dial = setup.dials[i];
        const bool there = setup.resting ? LevelBase::isAtHotspot(dial, setup.code[i])
                                         : !dial->focused && LevelBase::getHotspot(dial) == setup.code[i];
        if (!there) return false;
    }
    return true;
}

}  // namespace hx
