#pragma once

#include "framework/Element.h"

namespace hx {

/// The end of a level.
struct LevelCompletion {
    /// Nothing can be touched any more.
    static inline bool levelCompleted = false;

    /// Records the progress, decides where the player goes next and starts the fade. The camera flies to `zoomCam`.
    static void finishLevel(Element* zoomCam = nullptr);
};

}  // namespace hx
