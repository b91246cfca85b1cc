/*
 * Registers a level's overview camera and stores each event before running the box step.
 */
#include "framework/SampleLevels.h"

namespace hx {

void LevelBasic::init() {
    initBase();
    camOverview = registerElement("camOverview");
    registerZoomArea(nullptr, camOverview);
}

void LevelBasic::processEvent(InteractionEvent event) {
    currentEventType = event;
    processBox();
}

}  // namespace hx
