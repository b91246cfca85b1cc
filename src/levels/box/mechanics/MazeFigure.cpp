#include "levels/box/mechanics/MazeFigure.h"

#include "boxgame/BoxFrame.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/GameDragSounds.h"

namespace hx {

bool MazeFigure::step(Way way) {
    const auto next = setup.board.neighbour(cell, way);
    cell = next.value_or(cell);
    return next.has_value();
}

bool MazeFigure::followSwipe() {
    const auto way = swipe();
    return way && step(*way);
}

bool MazeFigure::isAtRest() const {
    return distance(setup.figure->gameObject->position(), setup.places[cell]->gameObject->position()) < 0.001f;
}

void MazeFigure::glide() const {
    if (!isUpdate()) return;
    glide(setup.figure, cell);
    GameDragSounds::syncToDraggedSoundElements(setup.figure, setup.figure->gameObject->localPosition());
}

void MazeFigure::glide(Element* piece, int toCell) const {
    if (!isUpdate()) return;
    SceneObject& object = *piece->gameObject;
    const Vec3 place = setup.places[toCell]->gameObject->position();
    object.setPosition(
        moveTowards(object.position(), place, setup.speed * BoxFrame::arMoveSpeedScale * Time::deltaTime));
}

}  // namespace hx
