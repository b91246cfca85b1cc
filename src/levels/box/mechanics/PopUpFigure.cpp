#include "levels/box/mechanics/PopUpFigure.h"

#include "engine/core/Time.h"
#include "game/Game.h"

namespace hx {
namespace {

/// The crank goes forward as the finger circles it clockwise.
constexpr float windSpeed = -1;
constexpr float lidSpeed = 1, popSpeed = 4;
/// Seconds from the crank's end to the pop.
constexpr float popDelay = 2;
constexpr int pop = 0, bounce = 1;

}  // namespace

PopUpFigure::PopUpFigure(Setup given) : setup(std::move(given)) {
    setup.crank->visible = true;
    setHotspots(setup.crank, 2, {.snapSpeed = 1});
}

void PopUpFigure::process() {
    Element* crank = setup.crank;
    Element* figure = setup.figure;
    dragRotate(crank, windSpeed, currentEventType);
    // The crank's use is the only memory of the ending.
    if (isAtEnd(crank) && crank->usable) {
        Game::switchZoomCamera(setup.overview);
        play(setup.lid, {.speed = lidSpeed});
        play(figure, {.speed = popSpeed, .delay = popDelay});
        crank->usable = false;
    }
    if (isClip(figure, pop) && isAtEnd(figure)) {
        setAnimationClip(figure, bounce, 0);
        figure->circular = true;
    }
    if (isClip(figure, bounce) && isUpdate()) offset(figure, Time::deltaTime);
}

}  // namespace hx
