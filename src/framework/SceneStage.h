#pragma once

#include <string_view>
#include <vector>

#include "framework/Element.h"

namespace hx {

/// Parts that an end sets going after a delay: forward, or back to their start.
struct LaterPlays {
    ElementList plays = {};
    float delay = 0;  ///< Seconds.
    bool back = false;
};

/// What a level's scene says of one of the stages of its rules: the stages that it waits for, what its end brings, and
/// its rank in the chain of the hints. The rules give its steps.
struct SceneStage {
    std::string_view name;
    std::vector<std::string_view> after = {};
    ElementList unusable = {};
    ElementList plays = {};
    ElementList usable = {};
    ElementList hides = {};
    ElementList shows = {};  ///< Silently.
    Ref<Element> camera = {};
    /// The zoom area that the end takes away, and the one that it shows in its place.
    Ref<Element> viewFrom = {};
    Ref<Element> viewTo = {};
    LaterPlays later = {};
    int hint = -1;
};

}  // namespace hx
