/*
 * Moves a group of doors together and answers how far they stand open. Nothing is remembered
 * between calls but each door's own `current`.
 */
#include "levels/box/twoplayer/HeldDoors.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace hx {

HeldDoors::HeldDoors(Setup given) : setup(std::move(given)) {}

void HeldDoors::open(float by) const {
    for (Element* door : setup.doors) offset(door, by);
}

void HeldDoors::follow(float to) const {
    const float step = setup.speed * Time::deltaTime;
    for (Element* door : setup.doors) {
        if (setup.motion == Motion::Glide) {
            door->current = moveTowards(door->current, to, step);
        } else {
            // The cap stops a long frame from overshooting: at speed 5, 0.1 seconds covers half
            // the way left, and 0.3 seconds lands exactly on `to`.
            door->current += (to - door->current) * std::min(step, 1.0f);
        }
    }
}

void HeldDoors::set(float to) const {
    for (Element* door : setup.doors) door->current = to;
}

bool HeldDoors::standOpen(float share, Which which) const {
    const auto isOpen = [&](const Element* door) { return door->current >= share; };
    // Without doors `All` answers true, while `First` needs at least one.
    return which == Which::First ? isOpen(setup.doors.front()) : std::ranges::all_of(setup.doors, isOpen);
}

int HeldDoors::tenths() const {
    // An opening of 0.99 gives 9, so 10 means wide open.
    return static_cast<int>(opening() * 10);
}

}  // namespace hx
