#pragma once

#include <functional>
#include <span>

#include "engine/math/Math.h"

namespace hx {

/// A part that runs from stop to stop along straight lines, as a ball in a groove: however long a step, it goes no
/// further than the next stop on its way, where it comes to rest and may turn. Without that a long step could carry
/// it past the stop, out of reach of any, with no way back.
struct StopToStop {
    /// Whether two places are as good as one: the level's own test, which may scale with the box.
    using Near = std::function<bool(Vec3, Vec3)>;

    /// How far it may go from `from` along the unit `axis`, at most `step`: up to the nearest stop ahead that lies on
    /// that line, past none. The stop that it stands on does not hold it.
    static float stepTo(Vec3 from, Vec3 axis, float step, std::span<const Vec3> stops, const Near& near);
};

}  // namespace hx
