#include "levels/box/twoplayer/StopToStop.h"

#include <algorithm>

namespace hx {

float StopToStop::stepTo(Vec3 from, Vec3 axis, float step, std::span<const Vec3> stops, const Near& near) {
    for (const Vec3& stop : stops) {
        const Vec3 toStop = stop - from;
        const float ahead = dot(toStop, axis);
        if (ahead <= 0 || near(stop, from)) continue;
        // On the line: as near to it as to the point of the line abreast of it.
        if (near(stop, from + axis * ahead)) step = std::min(step, ahead);
    }
    return step;
}

}  // namespace hx
