/*
 * Turns horizontal drags into page changes. A drag moves unitPosition directly, its end picks a
 * page as endPosition, and onUpdate() then snaps the one toward the other and hands the result to
 * the scroll view. Positions run from 0 to 1, so with seven pages page 3 lies at 3 / 6 = 0.5.
 */
#include "frontend/NotePageScroll.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace hx {

HX_SCRIPT(NotePageScroll);
HX_UI_OPERATIONS(NotePageScroll, MoveBackPage, moveToPosition);

void NotePageScroll::onBeginDrag(const ui::Pointer&) {
    unitPosition = scrollRect()->normalizedPosition().x;
    begin(unitPosition, pageCount);
}

void NotePageScroll::onDrag(const ui::Pointer& pointer) {
    if (overridePage != noPage) return;
    unitPosition = drag(pointer.delta.x, pageCount);
    scrollRect()->setHorizontalPosition(unitPosition);
}

void NotePageScroll::onEndDrag(const ui::Pointer&) {
    unitPosition = scrollRect()->normalizedPosition().x;
    moveToPosition(end(static_cast<int>(pagesAvailable)));
}

void NotePageScroll::read(const Data& data) {
    data.read("pageCount", pageCount);
    data.read("delay", delay);
    // Page positions are divided by pageCount - 1, which must not be zero.
    if (pageCount < 2) data.fail("expected at least two pages");
}

void NotePageScroll::onUpdate() {
    if (!dragging) pagesAvailable = pageCount;
    if (delay > 0) {
        delay -= Time::deltaTime;
    } else {
        delay = 0;
        if (dragging) return;
        // Set again on each frame, so a held page wins over the end of a drag or MoveBackPage().
        if (overridePage != noPage) moveToPosition(overridePage);
        unitPosition = snap(unitPosition, endPosition);
    }
    scrollRect()->setHorizontalPosition(unitPosition);
}

}  // namespace hx
