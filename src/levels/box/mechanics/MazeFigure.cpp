/*
 * The logical cell and the drawn object are kept apart: `step` and `followSwipe` change only the
 * cell, while `glide` moves the object a little on each Update. `isAtRest` tells when the two
 * agree again. Whether `fixed` is filled decides the space for both: local positions stored at
 * set-up, or the markers' current world positions.
 */
#include "levels/box/mechanics/MazeFigure.h"

#include "boxgame/BoxFrame.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/level/DragSounds.h"

namespace hx {

MazeFigure::MazeFigure(Setup given) : setup(std::move(given)) {
    if (!setup.fixedPlaces) return;
    // Copied once, since a marker that is itself the moving figure would otherwise shift its own
    // target.
    for (const Element* place : setup.places) fixed.push_back(place->gameObject->localPosition());
}

bool MazeFigure::step(Way way) {
    const auto next = setup.board.neighbour(cell, way);
    // Without a neighbour that way the cell stays as it is.
    cell = next.value_or(cell);
    return next.has_value();
}

bool MazeFigure::followSwipe() {
    const auto way = swipe();
    // False both when there was no swipe and when the board blocks it.
    return way && step(*way);
}

bool MazeFigure::isAtRest() const {
    const SceneObject& figure = *setup.figure->gameObject;
    if (!fixed.empty()) return distance(figure.localPosition(), fixed[cell]) < 0.001f;
    return distance(figure.position(), setup.places[cell]->gameObject->position()) < 0.001f;
}

void MazeFigure::glide() const {
    if (!isUpdate()) return;
    glide(setup.figure, cell);
    DragSounds::syncToDraggedSoundElements(setup.figure, setup.figure->gameObject->localPosition());
}

void MazeFigure::glide(Element* piece, int toCell) const {
    if (!isUpdate()) return;
    SceneObject& object = *piece->gameObject;
    const float step = setup.speed * BoxFrame::arMoveSpeedScale * Time::deltaTime;
    if (!fixed.empty()) {
        // The markers share the figure's parent, and keep their places there however the box turns.
        object.setLocalPosition(moveTowards(object.localPosition(), fixed[toCell], step));
        return;
    }
    object.setPosition(moveTowards(object.position(), setup.places[toCell]->gameObject->position(), step));
}

}  // namespace hx
