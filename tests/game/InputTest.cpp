/*
 * Sends touches to the bench level and checks which elements take them, which events come out and
 * in what order. Raw samples from post() take effect in the next step(), while the finger helpers
 * play whole gestures. Screen positions come from pixelOf(), so tests that drag across the level
 * hold the camera still first.
 */
#include <gmock/gmock.h>

#include "engine/core/Screen.h"
#include "engine/ui/Rect.h"
#include "game/Bench.h"
#include "game/CustomSizeRenderTarget.h"

namespace hx {
namespace {

using enum InteractionEvent;
using testing::ElementsAre;
using Sample = InputEvent::Type;
using TouchInput = Bench;

TEST_F(TouchInput, EventsOfAPressComeInTheFixedOrder) {
    start();
    const Vec2 spot = pixelOf(Parts::button);
    // An element that stands on its target arrives in every frame in which it is played.
    const auto frame = [&](std::optional<Sample> sample) {
        // Cleared on every call, so the returned list holds the events of this one frame.
        events.clear();
        // The gem's Animation event serves as a marker in each frame: Drag comes before it,
        // DragEnd and Up after it.
        play(Parts::gem, {.target = 0});
        if (sample) post(*sample, spot);
        step();
        return events;
    };
    EXPECT_THAT(frame(Sample::Down), ElementsAre(Animation, Update));
    EXPECT_THAT(frame({}), ElementsAre(Drag, Animation, Update));
    EXPECT_THAT(frame(Sample::Up), ElementsAre(Animation, DragEnd, Up, Update));
    // Focus lasts through the frame of the release, so handlers of Up can still see it, and is
    // dropped one frame later. The hit flag stays.
    EXPECT_TRUE(Parts::button->focused);
    EXPECT_THAT(frame({}), ElementsAre(Animation, Update));
    EXPECT_FALSE(Parts::button->focused);
    EXPECT_TRUE(Parts::button->hit);
    EXPECT_EQ(log().warningsAndErrors(), 0);
}

TEST_F(TouchInput, TheNearestTouchableElementTakesThePress) {
    start();
    // The names are gathered while the finger is still down, because focus goes after the release.
    // They come in the order of the element list, not by distance.
    const auto focusedByPress = [&] {
        finger().fingerDown(pixelOf(Parts::button));
        std::vector<std::string> names;
        for (const Element* element : elements) {
            if (element->focused) names.push_back(element->localName);
        }
        finger().fingerUp();
        return names;
    };
    EXPECT_THAT(focusedByPress(), ElementsAre("button"));
    // An element that is not usable lets the press through, so the button behind the cover got it
    // until now.
    Parts::cover->usable = true;
    EXPECT_THAT(focusedByPress(), ElementsAre("cover"));
    // The dial now takes the cover as its touch area, so one press focuses both. When the cover
    // drops out of this mode below, the dial loses the press with it.
    Parts::dial->area = Parts::cover;
    EXPECT_THAT(focusedByPress(), ElementsAre("cover", "dial"));
    Parts::cover->availableInMode = GameMode::AR;
    EXPECT_THAT(focusedByPress(), ElementsAre("button"));
    game().ShowOptionsScreen();
    EXPECT_THAT(focusedByPress(), ElementsAre());
    // The options screen has to be closed first, so that the completed level is the one thing left
    // that can block the press.
    game().HideOptionsScreen();
    levelCompleted = true;
    EXPECT_THAT(focusedByPress(), ElementsAre());
}

TEST_F(TouchInput, HitFollowsTheFingerAndFocusDoesNot) {
    start();
    Game::setCameraRestrictions({.move = &stayPut});
    pull(pixelOf(Parts::button), pixelOf(Parts::dial));
    EXPECT_TRUE(Parts::button->focused && !Parts::button->hit);
    EXPECT_TRUE(Parts::dial->hit && !Parts::dial->focused);
}

TEST_F(TouchInput, APinchUnzoomsAndItsFingersSendNothing) {
    start();
    tap(Parts::zoom);
    ASSERT_TRUE(Game::cameraZoomed);
    finger().fingerDown({200, 600});
    events.clear();
    // The fingers start 300 pixels apart. At x 455 the gap is 255 and the zoom holds; at 445 it is
    // 245 and the zoom ends.
    post(Sample::Down, {500, 600}, 1);
    step();
    post(Sample::Move, {455, 600}, 1);
    step();
    EXPECT_TRUE(Game::cameraZoomed);
    post(Sample::Move, {445, 600}, 1);
    step();
    EXPECT_FALSE(Game::cameraZoomed);

    post(Sample::Up, {445, 600}, 1);
    finger().fingerGlide({300, 700}, 0.1f);
    finger().fingerUp();
    // Every event since the second finger came down is an Update, so neither the pinch nor the
    // finger left over from it reached the level.
    EXPECT_EQ(count(Update), std::ssize(events));
    step();
    tap(Parts::button);
    EXPECT_EQ(count(Up), 1);
}

TEST_F(TouchInput, ACancelledDragLeavesNothingForTheNextOne) {
    onEvent = [] { dragLinear(Parts::lever); };
    start();
    Game::setCameraRestrictions({.move = &stayPut});
    // The lever is grabbed 22 pixels right of its middle and later 22 pixels left of it. If
    // anything of the first grab were kept, the second press would make the lever jump.
    const Vec2 edge = pixelOf(Parts::lever) + Vec2(22, 0);
    pull(edge, edge + Vec2(100, 0));
    post(Sample::Cancel, edge + Vec2(100, 0));
    step(2);
    EXPECT_EQ(count(DragEnd), 0);
    const float left = Parts::lever->current;
    // Makes sure that the drag moved the lever at all, or the last comparison would prove nothing.
    ASSERT_GT(left, 0.2f);

    post(Sample::Down, pixelOf(Parts::lever) - Vec2(22, 0));
    step(5);
    ASSERT_TRUE(Parts::lever->focused);
    EXPECT_NEAR(Parts::lever->current, left, 0.001f);
}

TEST_F(TouchInput, TouchesLandWhereTheyAreSeenOnAScreenDrawnSmaller) {
    load({.scene = "Bench", .size = {1080, 1920}});
    wait(8);
    EXPECT_FLOAT_EQ(CustomSizeRenderTarget::screenPercentage, 2.0f / 3);
    // Two thirds of 1080 is 720 drawn pixels, yet the middle is at 540, not 360: positions are
    // given in pixels of the full screen.
    EXPECT_NEAR(pixelOf(Parts::Board).x, 540, 0.5f);
    finger().fingerDown(pixelOf(Parts::button));
    EXPECT_TRUE(Parts::button->focused);
    EXPECT_NEAR(distance(pointerDownPositionWorldSpace, Parts::button->gameObject->position()), 0.03f, 0.02f);
}

TEST_F(TouchInput, AnItemIsCarriedFromItsSlotAndZoomsWhereItIsDropped) {
    bool placed = false;
    onEvent = [&] {
        checkTakeItem(Parts::button, Parts::itemWand);
        // The handler runs for many events, so the result is gathered with |= and a later false
        // cannot wipe out the one success.
        placed |= checkItemPlaced(Parts::itemWand, Parts::zoom, true);
    };
    start();
    tap(Parts::button);
    wait(2);
    const ui::Rect& icon = *Game::items2d.at(0);
    const Vec2 slot = game().inventorySlots[0]->screenCenter();
    EXPECT_TRUE(icon.object().activeInHierarchy());
    EXPECT_LT(distance(icon.screenCenter(), slot), 1);

    const Vec2 target = pixelOf(Parts::zoom);
    pull(slot, target);
    EXPECT_EQ(selectedItem, Parts::itemWand);
    // While it is carried, the icon hangs 37.5 pixels to the right of the finger.
    EXPECT_LT(distance(icon.screenCenter(), target + Vec2(37.5f, 0)), 1);
    // The drag that carries an item must not turn the camera as well.
    EXPECT_EQ(Game::normalCameraAngleTarget, 0);
    finger().fingerUp();
    EXPECT_TRUE(placed && Game::cameraZoomed);
    EXPECT_FALSE(Game::isDraggingItem());
}

}  // namespace
}  // namespace hx
