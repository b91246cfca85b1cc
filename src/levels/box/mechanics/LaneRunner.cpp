/*
 * Two buttons change the lane, and each change also plays the killers and the finish three
 * positions on from where they are. Seven changes without a hit bring the finish to position 21,
 * which is reported as all 28 steps. The figure glides to its lane on updates, and coming within
 * reach of a killer plays the traffic back to 0.
 */
#include "levels/box/mechanics/LaneRunner.h"

#include "boxgame/BoxFrame.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace hx {
namespace {

constexpr int positions = 23, stride = 3, homePosition = 21;
/// More than there are positions, so that the light makes a last leap when the finish arrives.
constexpr int total = 28;
/// Lets the player get out of the way first.
constexpr float trafficDelay = 0.3f;
constexpr float rewindSpeed = 4;
constexpr float glideSpeed = 0.4f;
constexpr float reach = 0.03f;

}  // namespace

LaneRunner::LaneRunner(Setup given)
    : setup(std::move(given)),
      buttons{SpringButton({setup.buttons.at(0)}), SpringButton({setup.buttons.at(1)})},
      traffic(setup.killers) {
    traffic.insert(traffic.end(), setup.finish.begin(), setup.finish.end());
    for (Element* part : traffic) setHotspots(part, positions, {.snapSpeed = 0.1f});
}

PuzzleState LaneRunner::process() {
    Element* finish = setup.finish.front();
    const int position = getHotspot(finish);
    const PuzzleState state{position == homePosition ? total : position, total};
    // Nothing starts while the finish is animating, so the next target is worked out from a
    // settled position: 6 leads to 9, then 12.
    if (buttons[0].process(!state.solved && !finish->animating)) changeLane(-1);
    if (buttons[1].process(!state.solved && !finish->animating)) changeLane(1);
    if (isUpdate()) movePlayer();
    return state;
}

void LaneRunner::changeLane(int by) {
    // A press beyond an outer lane is dropped whole, so the traffic does not advance either.
    if (lane + by < 0 || lane + by >= std::ssize(setup.lanes)) return;
    lane += by;
    for (Element* part : traffic) play(part, {.delay = trafficDelay, .target = getHotspot(part) + stride});
}

void LaneRunner::movePlayer() {
    const float glide = BoxFrame::arMoveSpeedScale * glideSpeed * Time::deltaTime;
    setup.player->gameObject->setPosition(
        moveTowards(getPosition(setup.player), getPosition(setup.lanes[lane]), glide));
    for (Element* killer : setup.killers) {
        if (!closeEnough(getPosition(killer), getPosition(setup.player), reach)) continue;
        for (Element* part : traffic) play(part, {.speed = rewindSpeed, .target = 0});
        // Just the goal changes here; the figure glides back to the middle on later updates.
        lane = middleLane;
    }
}

}  // namespace hx
