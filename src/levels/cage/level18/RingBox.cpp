// The two faces of the planet box, and the gears that couple its rotators on the back.
#include "levels/cage/level18/RingBox.h"

#include "framework/LevelBase.h"

namespace hx {

RingBox::RingBox(RingBoxParts parts, std::function<void(Element*)> turn)
    : parts(std::move(parts)), turn(std::move(turn)) {}

void RingBox::turnFlat(Element* rotator) {
    LevelBase::rotateAbove(rotator, {.speed = -1});
}

bool RingBox::gearFree(int k) const {
    return LevelBase::isAtEnd(parts.ice[k]);
}

void RingBox::process() {
    // While the box is between its ends neither branch runs, so the rotators turn no ring
    // mid-turn; once the first door has left its start, the front face no longer responds either.
    if (LevelBase::isAtStart(parts.doors.front()) && LevelBase::isAtStart(parts.box))
        processFront();
    else if (LevelBase::isAtEnd(parts.box))
        processBack();
}

void RingBox::processFront() {
    // Taken before any rotator turns, since change(k) is the difference from these values; taken
    // after the turns, it would come out as 0 and the rings would stay put.
    remember();
    for (Element* rotator : parts.rotators) turn(rotator);
    for (int k = 0; k < rings; ++k) LevelBase::offset(parts.frontRings[k], change(k));
    if (LevelBase::currentEventType == InteractionEvent::Update)
        for (int k = 0; k < rings; ++k)
            if (!parts.rotators[k]->focused) snap(parts.frontRings[k]);
    if (!standsSolved(parts.frontRings)) return;
    if (standsSolved(parts.backRings)) {
        for (Element* door : parts.doors) LevelBase::play(door);
        return;
    }
    LevelBase::play(parts.box);
    frontSolvedOnce = true;
}

void RingBox::processBack() {
    remember();
    for (int k = 0; k < rings; ++k)
        if (gearFree(k)) turn(parts.rotators[k]);
    // The first rotator that moved drives the others through their free gears.
    for (int driver = 0; driver < rings; ++driver) {
        const float moved = change(driver);
        if (moved == 0) continue;
        // Each other free rotator gets the driver's change once: if the driver goes by 0.1, a free
        // one goes by 0.1 too, and a frozen one keeps a change of 0. The driver itself is left
        // out, or it would move twice.
        for (int k = 0; k < rings; ++k)
            if (k != driver && gearFree(k)) LevelBase::offset(parts.rotators[k], moved);
        break;
    }
    for (int k = 0; k < rings; ++k) LevelBase::offset(parts.backRings[k], change(k));
    // Here one held rotator keeps every ring from snapping, because the rings of the coupled
    // rotators move with it though those rotators are not focused themselves.
    const bool held = std::ranges::any_of(parts.rotators, [](const Element* rotator) { return rotator->focused; });
    if (LevelBase::currentEventType == InteractionEvent::Update && !held)
        for (Element* ring : parts.backRings) snap(ring);
    if (standsSolved(parts.backRings)) LevelBase::play(parts.box, {.target = 0});
}

void RingBox::remember() {
    for (int k = 0; k < rings; ++k) before[k] = parts.rotators[k]->current;
}

float RingBox::change(int k) const {
    return parts.rotators[k]->current - before[k];
}

bool RingBox::standsSolved(const ElementList& set) const {
    return std::ranges::all_of(set, [&](const Element* ring) { return LevelBase::isAtHotspot(ring, parts.solution); });
}

void RingBox::snap(Element* ring) {
    const int nearest = LevelBase::getHotspot(ring);
    if (!LevelBase::isAtHotspot(ring, nearest)) LevelBase::play(ring, {.target = nearest});
}

}  // namespace hx
