/*
 * Drags parts with a simulated finger and checks where they end up. `rules` holds the drag call
 * under test and runs as the level does; `grab`, `moveTo`, `circle` and `release` then drive it.
 * Screen positions are turned into travel along a clip, a turn of a dial or a place on a track,
 * and the expected values follow from that geometry. Several drags start where the one before left
 * the part, so the order of the gestures matters.
 */
#include "framework/PlayerSave.h"
#include "framework/Rig.h"

namespace hx {
namespace {

using Drags = Rig;

constexpr float PRECISION = 0.01f;
// A point on a dial to the right of its centre, beyond the dead zone of 0.1 used below.
constexpr Vec2 RIM{0.2f, 0};

TEST_F(Drags, ASliderFollowsTheFingerWithoutJumpingAndStopsAtItsEnds) {
    int taps = 0;
    rules = [&] {
        dragLinear(slider0, {.vibrateLength = 0.1f});
        taps += pressed(slider0);
    };
    // The finger lands 0.08 beside the slider, and that distance has to be kept, or the part would
    // jump on the first frame.
    grab(slider0, {0.08f, 0});
    wait(0.1f);
    EXPECT_NEAR(slider0->current, 0, 1e-5f);
    // The slider starts at x = -0.5 and was held at -0.42, so moving to -0.02 is a travel of 0.4.
    // One tick for each 0.1 makes four; the height of the finger plays no part.
    moveTo({-0.02f, 0.7f});
    EXPECT_NEAR(slider0->current, 0.4f, PRECISION);
    EXPECT_EQ(ticks, 4);
    moveTo({0.9f, 1.2f});
    release();
    EXPECT_EQ(slider0->current, 1);
    EXPECT_EQ(slider0->owner, Owner::You);
    EXPECT_EQ(taps, 0) << "the end of the drag takes the focus before Up";

    setClip(slider0, 1);
    wait(0.1f);
    grab(slider0, {0.05f, 0});
    wait(0.1f);
    moveTo({0.3f, 0.95f});
    EXPECT_NEAR(slider0->current, 0.5f, PRECISION) << "the second clip runs downwards";
}

TEST_F(Drags, APartWhoseClipGivesNoLineKeepsItsPlaceUnderTheFinger) {
    rules = [this] { dragLinear(stuck); };
    stuck->current = 0.6f;
    const Vec3 place = getPosition(stuck);
    grab(stuck);
    wait(0.1f);
    moveTo({0.2f, 0.3f});
    release();
    EXPECT_EQ(stuck->current, 0.6f);
    EXPECT_EQ(getPosition(stuck), place);
    EXPECT_FALSE(stuck->focused);
}

TEST_F(Drags, ASliderLeftPastItsLimitFinishesAlone) {
    rules = [] {
        dragLinear(slider0);
        animateToEnd(slider0, 0.8f);
    };
    // From x = -0.5 the first drag reaches 0.75, short of the limit of 0.8, and the second 0.85.
    // Only after the release does the part run on to its end, and then it can no longer be used.
    for (const auto& [x, finishes] : {std::pair{0.25f, false}, {0.35f, true}}) {
        grab(slider0);
        wait(0.1f);
        moveTo({x, 1.2f});
        EXPECT_FALSE(isPlaying(slider0));
        release();
        wait(0.5f);
        EXPECT_EQ(isAtEnd(slider0), finishes);
        EXPECT_EQ(slider0->usable, !finishes);
    }
}

TEST_F(Drags, ADragThatNeverEndedDoesNotThrowTheNextPart) {
    // Each kind of drag keeps its own state between frames, so each is tried in a fresh level. The
    // index of the kind is printed on failure.
    const std::function<void()> kinds[] = {
        [] { dragLinear(slider1); },
        [] { rotateFacing(slider1, axis::up); },
        [] {
            dragAlongPointList(slider1, {slider0, stuck}, axis::forward);
        },
        [] {
            if (slider1->focused && currentEventType == InteractionEvent::Drag) dragElement(slider1, currentEventType);
        },
    };
    for (const auto& kind : kinds) {
        start();
        setPosition(slider0, {-0.9f, 0.9f, 0});
        setPosition(stuck, {0.9f, 0.9f, 0});
        slider1->current = 0.5f;
        wait(0.1f);
        rules = kind;
        grab(slider1, {0.08f, 0});
        wait(0.1f);
        // Without rules the release goes unseen, and the drag keeps what it remembered from the
        // first grab. The second grab is on the other side, so reusing the old offset would move
        // the part by 0.16.
        rules = {};
        release();

        rules = kind;
        grab(slider1, {-0.08f, 0});
        wait(0.1f);
        EXPECT_NEAR(slider1->current, 0.5f, 1e-4f) << &kind - kinds;
        EXPECT_NEAR(placeOf(slider1).x, 0, 1e-4f) << &kind - kinds;
    }
}

// A clip without a line, an axis of zero or a line with no direction on screen leaves nothing to
// divide by. The part must keep its value and place through grab, move and release.
TEST_F(Drags, ADragWithNoDirectionDoesNothing) {
    const std::function<void()> kinds[] = {
        [] { dragLinear(stuck); },
        [] { dragElement(stuck, currentEventType); },
        [] { rotateFacing(stuck, axis::forward); },
        [] { rotateFacing(stuck, Vec3(0)); },
        [] { dragFromTo(stuck, currentEventType, -1, getPosition(stuck), getPosition(stuck) + axis::forward); },
    };
    stuck->current = 0.25f;
    for (const auto& kind : kinds) {
        rules = kind;
        grab(stuck);
        moveTo({0, 0});
        release();
        EXPECT_EQ(stuck->current, 0.25f) << &kind - kinds;
        EXPECT_EQ(getPosition(stuck), Vec3(0.75f, 0.6f, 0)) << &kind - kinds;
    }
}

TEST_F(Drags, ADialTurnsWithTheFingerOutsideItsDeadZone) {
    bool paused = false;
    // The call gives true once the drag has ended, and false while the finger is still turning the
    // dial.
    rules = [&] { paused |= rotateAbove(dial, {.speed = -1, .deadZoneMin = 0.1f}); };
    setHotspots(dial, 4, {.circular = true});
    setVibration(dial, true, 10);
    grab(dial, RIM);
    // At speed -1 a turn of 0.3 takes the dial from 0 to -0.3, which wraps to 0.7. With ten ticks
    // to a turn that makes 0.3 * 10 = 3.
    circle(placeOf(dial), RIM, 0.3f);
    EXPECT_NEAR(dial->current, 0.7f, 1e-3f);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(paused);
    release();
    EXPECT_TRUE(paused);

    PlayerSave::current->hapticFeedback = false;
    // A quarter of the rim is 0.05 from the centre, inside the dead zone, so circling there turns
    // nothing.
    grab(dial, RIM / 4.0f);
    circle(placeOf(dial), RIM / 4.0f, 0.3f);
    EXPECT_NEAR(dial->current, 0.7f, 1e-3f);
    // Moving straight out of the dead zone must not turn the dial either; only the 0.2 circled
    // afterwards counts, from 0.7 to 0.5. The ticks stay at 3 because haptic feedback is off.
    moveTo(placeOf(dial) + Game::rotatePoint(RIM, 108));
    circle(placeOf(dial), Game::rotatePoint(RIM, 108), 0.2f);
    EXPECT_NEAR(dial->current, 0.5f, 1e-3f);
    EXPECT_EQ(ticks, 3);
}

TEST_F(Drags, AWheelRollsAcrossItsAxisOnly) {
    rules = [] { rotateFacing(dial, axis::right, {.radius = 0.2f}); };
    dial->current = 0.5f;
    grab(dial);
    wait(0.1f);
    moveTo({0.5f, 0.4f});
    EXPECT_NEAR(dial->current, 0.5f, 1e-3f);
    // Rolling is arc over radius: 0.1 * pi / 0.2 is a quarter turn, so 0.5 becomes 0.75. The
    // sideways move before it runs along the axis and does nothing.
    moveTo({0.5f, 0.4f + 0.1f * pi});
    EXPECT_NEAR(dial->current, 0.75f, PRECISION);
}

TEST_F(Drags, RotateSuitsItselfToTheView) {
    const struct {
        float angleToView;
        // At 55 degrees a quarter turn adds 0.25. At 125 degrees the axis points away, 55 degrees
        // from the opposite direction, so the same gesture subtracts it.
        DragRotateMode mode;
        float current;
    } cases[] = {{55, DragRotateMode::Above, 0.75f}, {125, DragRotateMode::Above, 0.25f}};
    for (const auto& [angleToView, mode, current] : cases) {
        rules = [angle = angleToView] { rotate(dial, euler(0, angle, 0) * axis::forward); };
        dial->current = 0.5f;
        grab(dial, RIM);
        circle(placeOf(dial), RIM, 0.25f);
        EXPECT_EQ(dial->dragRotateMode, mode);
        EXPECT_NEAR(dial->current, current, 1e-3f);
        release();
    }

    // At 65 degrees the facing mode would be chosen, but switching in the middle of a drag would
    // throw the part, so the mode is picked anew only after a release.
    rules = [] { rotate(dial, euler(0, 65, 0) * axis::forward); };
    wait(0.1f);
    EXPECT_EQ(dial->dragRotateMode, DragRotateMode::Above) << "the choice holds until the next release";
    tap(dial);
    EXPECT_EQ(dial->dragRotateMode, DragRotateMode::Facing);
}

TEST_F(Drags, ABeadTurnsAtTheJunctionAndSettlesOnItsNearestPoint) {
    const PointMap tracks{
        {point0, {point1}}, {point1, {point0, point2, point3}}, {point2, {point1}}, {point3, {point1}}};
    ElementList taken;
    bool leftTheTrack = false;
    rules = [&] {
        dragAlongPointNetwork(bead, tracks, axis::forward, {.taken = taken, .maxSpeed = 3});
        // The tracks form a cross, one at y = -0.1 and one at x = 0. Being off both at once means
        // that the bead cut the corner.
        leftTheTrack |= std::abs(placeOf(bead).x) > 1e-4f && std::abs(placeOf(bead).y + 0.1f) > 1e-4f;
    };
    grab(bead);
    moveTo({-0.1f, -0.1f});
    moveTo({0.02f, -0.4f});
    // The bead may move at most 3 units a second, so it needs time to catch up with the finger.
    wait(0.3f);
    EXPECT_NEAR(placeOf(bead).y, -0.4f, PRECISION);
    release();
    EXPECT_EQ(bead->gameObject->parent(), point3->gameObject);
    EXPECT_NEAR(placeOf(bead).y, -0.4f, PRECISION) << "no snapping in the frame of the release";
    wait(0.2f);
    EXPECT_LT(distance(getPosition(bead), getPosition(point3)), 1e-6f);
    EXPECT_FALSE(leftTheTrack);

    // With the junction taken there is no way out of `point3`, and the bead stays there whatever
    // the finger does.
    taken = {point1};
    grab(bead);
    moveTo({0, 0});
    EXPECT_LT(distance(getPosition(bead), getPosition(point3)), 1e-6f);
}

TEST_F(Drags, ABeadOnAListStaysWhereItIsLeft) {
    rules = [] { dragAlongPointList(bead, {point0, point1, point2}, axis::forward); };
    grab(bead);
    moveTo({0.4f, 0});
    release();
    wait(0.5f);
    EXPECT_NEAR(placeOf(bead).x, 0.4f, 0.02f);
    // On a list the bead does not settle on a point, but its object still becomes a child of the
    // nearest one.
    EXPECT_EQ(bead->gameObject->parent(), point2->gameObject);
}

}  // namespace
}  // namespace hx
