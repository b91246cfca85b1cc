/*
 * Works out from the levers' nearest points which points are barred, and passes those to the drag
 * of each lever. All stops are read before any lever moves, so both directions of the interlock
 * use the same positions. Nothing is kept between events.
 */
#include "levels/box/mechanics/InterlockedLevers.h"

#include <utility>

namespace hx {
namespace {

constexpr Vec3 dragPlane{1, 0, 0};
constexpr float snapSpeed = 1;

// The nearest point counts, so a lever between two points already bars for the one it is closer
// to.
int stopOf(const Element* lever, const ElementList& points) {
    return indexOf(points, LevelBase::getClosestElement(lever, points));
}

}  // namespace

InterlockedLevers::InterlockedLevers(Setup given) : setup(std::move(given)) {
    setHotspots(setup.main, static_cast<int>(setup.mainPoints.size()), {.snapSpeed = snapSpeed});
    for (size_t k = 0; k < setup.levers.size(); ++k) {
        setHotspots(setup.levers[k], static_cast<int>(setup.points[k].size()), {.snapSpeed = snapSpeed});
    }
}

PuzzleState InterlockedLevers::process() {
    const int main = stopOf(setup.main, setup.mainPoints);
    std::vector<int> stops;
    for (size_t k = 0; k < setup.levers.size(); ++k) stops.push_back(stopOf(setup.levers[k], setup.points[k]));

    const PuzzleState state{main, static_cast<int>(setup.mainPoints.size()) - 1};
    if (isFinished(setup.puzzle) || state.solved) {
        lock(setup.main);
        lock(setup.levers);
    }

    ElementList mainBarred;
    // Side levers may bar the same point, which is then listed twice.
    for (size_t k = 0; k < setup.levers.size(); ++k) mainBarred.push_back(setup.mainPoints[setup.bars[k][stops[k]]]);
    dragAlongPointList(setup.main, setup.mainPoints, dragPlane, {.taken = mainBarred, .snapSpeed = snapSpeed});
    for (size_t k = 0; k < setup.levers.size(); ++k) {
        ElementList barred;
        for (size_t stop = 0; stop < setup.points[k].size(); ++stop) {
            // With the main lever on point 2, a row of 0, 1, 0 for a side lever bars only its
            // middle stop.
            if (setup.shut[main][k][stop]) barred.push_back(setup.points[k][stop]);
        }
        dragAlongPointList(setup.levers[k], setup.points[k], dragPlane, {.taken = barred, .snapSpeed = snapSpeed});
    }
    return state;
}

}  // namespace hx
