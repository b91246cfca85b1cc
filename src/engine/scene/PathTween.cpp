/*
 * Flies an object along a Catmull-Rom curve through its present place and the given points. `play`
 * measures the curve once into a `Route`, and the tween asks that for the place at each share of
 * the way. Going by distance covered keeps the pace even, however unevenly the points are spaced.
 */
#include "engine/scene/PathTween.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Tween.h"

namespace hx {

HX_COMPONENT("pathTween", PathTween);

namespace {

constexpr int stepsBetweenPoints = 24;

/// The curve as short straight steps, with the way covered at each.
struct Route {
    std::vector<Vec3> places;
    std::vector<float> distances;

    explicit Route(const std::vector<Vec3>& points) : places{points.front()}, distances{0} {
        const int last = static_cast<int>(points.size()) - 1;
        // Repeats the end points beyond the ends, as the first and last spans lack an outer
        // neighbour.
        const auto point = [&](int index) { return points[std::clamp(index, 0, last)]; };
        for (int i = 0; i < last; ++i) {
            for (float step = 1; step <= stepsBetweenPoints; ++step) {
                const Vec3 place =
                    glm::catmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), step / stepsBetweenPoints);
                distances.push_back(distances.back() + distance(places.back(), place));
                places.push_back(place);
            }
        }
    }

    Vec3 at(float share) const {
        const float way = share * distances.back();
        // Leaving the first and last entries out of the search keeps `next` from 1 to the last
        // index, so both neighbours exist. With distances 0, 1 and 3, a way of 2 lies halfway
        // between the last two.
        const size_t next = std::lower_bound(distances.begin() + 1, distances.end() - 1, way) - distances.begin();
        return lerp(places[next - 1], places[next], inverseLerp(distances[next - 1], distances[next], way));
    }
};

}  // namespace

void PathTween::read(const Data& data) {
    points = data.require("points").as<std::vector<Vec3>>();
    data.read("time", duration);
    data.read("face", facesAhead);
    data.read("movesParent", movesParent);
    data.read("ease", ease, {"linear", "in", "out", "inOut"});
}

void PathTween::play() {
    SceneObject* mover = movesParent ? object().parent() : &object();
    if (!mover || points.empty()) return;
    std::vector<Vec3> stops{mover->localPosition()};
    stops.insert(stops.end(), points.begin(), points.end());
    // The closure owns its route and flag, so changing `points` or `facesAhead` does not affect a
    // flight under way.
    const auto follow = [mover, route = Route(stops), faces = facesAhead](float share) {
        const Vec3 place = route.at(share);
        // Taken before the move, while the old place is still known. A zero step has no direction
        // and keeps the rotation.
        const Vec3 ahead = place - mover->localPosition();
        mover->setLocalPosition(place);
        if (faces && !isZero(ahead)) mover->setLocalRotation(lookRotation(ahead));
    };
    Tween::kill(mover);
    Tween::run(mover, duration, follow, {.ease = ease});
}

}  // namespace hx
