/*
 * Runs the controller's handler, if set, before marking the level completed.
 */
#include "framework/level/LevelCompletion.h"

namespace hx {

void LevelCompletion::finishLevel(Element* zoomCam) {
    if (onFinished) onFinished(zoomCam);
    levelCompleted = true;
}

}  // namespace hx
