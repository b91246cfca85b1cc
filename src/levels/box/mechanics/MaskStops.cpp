#include "levels/box/mechanics/MaskStops.h"

#include "engine/core/Time.h"
#include "game/GameDragSounds.h"

namespace hx {
namespace {

constexpr float buttonSpeed = 20;
constexpr float windSpeed = 0.2f, unwindSpeed = 1;
/// Short of a whole turn, where the first stop would come round again.
constexpr float furthest = 0.9f;

}  // namespace

MaskStops::MaskStops(Setup given) : setup(std::move(given)) {
    setHotspots(setup.mask, setup.stops, {.circular = true});
    glow({setup.light, setup.baseLight});
}

PuzzleState MaskStops::process() {
    const PuzzleState state{entered, static_cast<int>(setup.order.size())};
    Element* button = setup.button;
    const int stop = getHotspot(setup.mask);
    if (button->focused && isAtStart(button) && !button->animating && !state.solved && stop == 0) {
        play(button, {.speed = buttonSpeed});
    }
    if (!button->focused && isAtEnd(button) && !button->animating) {
        play(button, {.speed = buttonSpeed, .target = 0});
        entered = stop == setup.order[entered] ? entered + 1 : 0;
    }
    setup.light->current = setup.baseLight->current = button->current;
    if (isUpdate()) turnMask();
    return state;
}

void MaskStops::turnMask() const {
    Element* mask = setup.mask;
    const bool held = setup.button->focused && setup.button->animTargetHotspot == 1;
    mask->current = held ? moveTowards(mask->current, furthest, windSpeed * Time::deltaTime)
                         : moveTowards(mask->current, 0.0f, unwindSpeed * Time::deltaTime);
    GameDragSounds::syncToDraggedSoundElements(mask, mask->current);
}

}  // namespace hx
