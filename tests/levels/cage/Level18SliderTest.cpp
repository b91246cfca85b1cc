// The path slider of the swap lab, which the cage takes from the finger at the path's end.
#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "levels/cage/CageBench.h"

namespace hx {
namespace {

using PathEnds = CageBench;

/// A slider on a path of two points, taken from the finger at the last and carried on by it, as the swap lab's slider
/// is at the end of its path; and a piece on a path of its own, dragged after it.
struct LabEnd {
    ElementList path{LevelBase913::trackLeft, LevelBase913::trackRight};
    ElementList piecePath{LevelBase913::place0, LevelBase913::place1};
    bool taken = false;
    void process() {
        Element* slider = LevelBase913::slider;
        if (!taken) {
            LevelBase::dragAlongPointList(slider, path, slider->gameObject->up(), {.maxSpeed = 1, .snapSpeed = 0});
            if (LevelBase::getClosestElement(slider, path, {.minimumDistance = 0.001f}) == LevelBase913::trackRight) {
                taken = true;
                slider->usable = false;
                slider->focused = false;
                slider->gameObject->setParent(LevelBase913::trackRight->gameObject, Keep::WorldPose);
            }
        }
        Element* piece = LevelBase913::piece0;
        LevelBase::dragAlongPointList(piece, piecePath, piece->gameObject->up(), {.snapSpeed = 0});
    }
};

// The slider loses the finger in the middle of its drag and never sees the drag's end: the grip that it leaves must not
// pull the next thing dragged aside.
TEST_F(PathEnds, ASliderTakenFromTheFingerLeavesNoGripForTheNextDrag) {
    auto& lab = run([] { return LabEnd(); });
    const Vec3 offCentre{0.05f, 0, 0};
    pull(pixelOf(Bench::slider, offCentre), pixelOf(Bench::trackRight, offCentre), 1.5f);
    wait(0.5f);
    ASSERT_TRUE(lab.taken);
    EXPECT_FALSE(Bench::slider->focused);
    finger().fingerUp();
    wait(0.2f);
    EXPECT_LT(distance(getPosition(Bench::slider), getPosition(Bench::trackRight)), 0.001f);

    // Grabbed off its centre, the slider left a grip a finger's width across; had the piece kept it, it would stop that
    // much short of where the finger takes it.
    finger().fingerDown(pixelOf(Bench::piece0));
    EXPECT_EQ(PointNetworks::dragAlongBranch_pointerInitialOffset, Vec3(0));
    finger().fingerGlide(pixelOf(Bench::place1), 1.5f);
    wait(0.5f);
    finger().fingerUp();
    wait(0.2f);
    EXPECT_LT(distance(getPosition(Bench::piece0), getPosition(Bench::place1)), 0.08f);
}

}  // namespace
}  // namespace hx
