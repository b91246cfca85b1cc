#pragma once

#include "framework/Element.h"

namespace hx {

/// What follows a finished level: the progress it records, the screen or level that comes next, the achievements it
/// earns and the fade that leads there. The framework reports the end of every level to `levelFinished`.
struct CampaignFlow {
    /// The camera flies to `zoomCam`, if one is given.
    static void levelFinished(Element* zoomCam);
};

}  // namespace hx
