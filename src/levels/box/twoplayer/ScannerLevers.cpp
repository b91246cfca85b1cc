/*
 * Turns the stops of two dragged levers into one cell number and runs a cursor to that cell. On
 * each event a device drags one lever; the leading one also works out the cell and sends it when
 * it changes, and the other takes it in through receive(). Both paths end in `picked`, from which
 * moveCursor() takes its target.
 */
#include "levels/box/twoplayer/ScannerLevers.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace hx {

namespace {

constexpr int side = 3;

}  // namespace

ScannerLevers::ScannerLevers(Setup given) : setup(std::move(given)), picked(setup.firstCell) {
    for (Element* lever : {setup.rowLever, setup.columnLever}) setHotspots(lever, side, {.circular = false});
    // Each device shows the partner's lever from what it is sent of it.
    for (Element* mirror : {setup.rowMirror, setup.columnMirror}) mirror->dontSync = true;
}

void ScannerLevers::process() {
    const bool leads = isPriviliged();
    dragLinear(leads ? setup.rowLever : setup.columnLever);
    if (leads) {
        // The column counts from the right: row stop 1 and column stop 0 give 3 * 1 + 2 - 0 = 5,
        // the right end of the middle row.
        const int cell = side * getHotspot(setup.rowLever) + side - 1 - getHotspot(setup.columnLever);
        if (cell != told) {
            syncNetInt(setup.cellMessage, cell);
            told = picked = cell;
        }
    }
    setup.rowMirror->current = setup.rowLever->current;
    setup.columnMirror->current = setup.columnLever->current;
}

void ScannerLevers::moveCursor() const {
    SceneObject& cursor = *setup.cursor->gameObject;
    const Vec3 target = setup.cells[static_cast<size_t>(picked)]->gameObject->position();
    cursor.setPosition(moveTowards(cursor.position(), target, setup.cursorSpeed * Time::deltaTime));
}

bool ScannerLevers::receive(const NetInt& message) {
    if (message.type != setup.cellMessage) return false;
    // A cell of the board: the number comes from the other device.
    if (message.number >= 0 && message.number < std::ssize(setup.cells)) picked = message.number;
    // A number off the board still counts as handled, and the last cell stays.
    return true;
}

}  // namespace hx
