#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace hx {

/// A local pose at a time. The all-zero default is what a timeline shows before its first keyframe.
struct Frame {
    Vec3 position{0};
    Quat rotation{0, 0, 0, 0};
    Vec3 scale{0};
    float timestamp = 0;
};

/// The keyframes of one object, cut into clips.
struct Timeline {
    std::vector<float> splits;  ///< End time of each clip; the last is `duration`.
    std::vector<Frame> frames;  ///< In ascending time.
    float duration = 0;
    mutable int lastLookupCache = 0;  ///< Where the last search ended; never changes a result.

    bool hasClip(int clip) const { return clip >= 0 && clip < static_cast<int>(splits.size()); }
    /// A clip that the timeline lacks is the single moment at its end.
    float clipEnd(int clip) const { return hasClip(clip) ? splits[clip] : duration; }
    float clipStart(int clip) const { return clip < 1 ? 0 : clipEnd(clip - 1); }
    float clipLength(int clip) const { return clipEnd(clip) - clipStart(clip); }
};

/// A scene's keyframes: `timelines[i]` belongs to the objects called `names[i]`.
struct AnimationFile {
    std::vector<std::string> names;
    std::vector<Timeline> timelines;
};

/// What a time past the end of a timeline means.
enum class AnimationClamp { Clamp = 0, Repeat = 1 };

}  // namespace hx
