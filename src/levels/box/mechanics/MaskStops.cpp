/*
 * Two ways of play share one count of entered stops, and the setup decides between them on each
 * event. In the plain way a release is judged and the button winds the mask; otherwise the mask
 * drives itself and the touch is judged continuously. The answer is built before either, so it
 * lags the judgement by one call.
 */
#include "levels/box/mechanics/MaskStops.h"

#include "engine/core/Time.h"
#include "framework/level/DragSounds.h"

namespace hx {
namespace {

constexpr float windSpeed = 0.2f, unwindSpeed = 1;
/// Short of a whole turn, where the first stop would come round again.
constexpr float furthest = 0.9f;

}  // namespace

MaskStops::MaskStops(Setup given) : setup(std::move(given)) {
    setHotspots(setup.mask, setup.stops, {.circular = true});
}

PuzzleState MaskStops::process() {
    const PuzzleState state{entered, static_cast<int>(setup.order.size())};
    if (setup.turnsAlone) {
        if (isUpdate()) turnAlone(state.solved);
        button.process(!state.solved);
        // The solved test also keeps `judgeHeld` from reading past the end of the order.
        if (button.isTouched() && !state.solved) judgeHeld(getHotspot(setup.mask));
        return state;
    }
    const int stop = getHotspot(setup.mask);
    if (button.process(!state.solved && stop == 0) == HoldButton::Move::Out) {
        // The stop was read before the mask moves in this event, so the release is judged where
        // the mask stood.
        entered = stop == setup.order[entered] ? entered + 1 : 0;
    }
    if (isUpdate()) turnMask();
    return state;
}

void MaskStops::turnMask() const {
    Element* mask = setup.mask;
    mask->current = button.isHeld() ? moveTowards(mask->current, furthest, windSpeed * Time::deltaTime)
                                    : moveTowards(mask->current, 0.0f, unwindSpeed * Time::deltaTime);
    DragSounds::syncToDraggedSoundElements(mask, mask->current);
}

}  // namespace hx

namespace hx {

void MaskStops::turnAlone(bool solved) const {
    if (solved || !isInView(setup.turnsAlone->sideCamera)) return;
    Element* mask = setup.mask;
    offset(mask, setup.turnsAlone->speed * Time::deltaTime);
    DragSounds::syncToDraggedSoundElements(mask, mask->current, 0.1f);
}

void MaskStops::judgeHeld(int stop) {
    if (stop == setup.order[entered]) {
        ++entered;
    } else if (entered > 0 && stop != setup.order[entered - 1]) {
        // With order {2, 5} and one stop entered, holding at 2 changes nothing, 5 completes the
        // order, and 3 clears it.
        entered = 0;
    }
}

}  // namespace hx
