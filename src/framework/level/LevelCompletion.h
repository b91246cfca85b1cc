#pragma once

#include "framework/Element.h"

namespace hx {

/// The end of a level. The framework reports it; the controller, which hands in `onFinished`, decides what follows.
struct LevelCompletion {
    /// Nothing can be touched any more.
    static inline bool levelCompleted = false;
    /// What the controller does at the end: records the progress, chooses where the player goes next and starts the
    /// fade. The camera flies to `zoomCam`, if one is given.
    static inline void (*onFinished)(Element* zoomCam) = nullptr;

    /// Ends the level and reports it to the controller.
    static void finishLevel(Element* zoomCam = nullptr);
};

}  // namespace hx
