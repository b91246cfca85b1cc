/*
 * Moves the level camera of the scene Bench through intro, orbit, restrictions and close-ups, and
 * measures its view on several screen shapes. Gestures change the target angle and height in Game,
 * and the camera follows over the next frames. The tests therefore compare targets right after a
 * gesture, but positions and rotations after a wait.
 */
#include "engine/core/Screen.h"
#include "game/Bench.h"

namespace hx {
namespace {

struct OrbitCamera : Bench {
    /// By that share of the screen.
    void swipe(Vec2 share) {
        // Centres the drag sideways on the empty spot, so that wide swipes stay on the screen in
        // both directions. With a width of 720, a share of 0.5 runs from x = 180 to 540. The
        // height always starts at that of the empty spot.
        const Vec2 from = emptySpot - Vec2(share.x * Screen::width / 2, 0);
        pull(from, from + share * Screen::size());
        finger().fingerUp();
    }
};

TEST_F(OrbitCamera, TheIntroWaitsThenFliesWithoutAJumpAndIgnoresTheFinger) {
    using enum InputEvent::Type;
    load({.scene = "Bench"});
    const Vec3 waiting = camera().position();
    // Through the first 2.4 seconds the camera must not move at all, hence the exact comparison.
    wait(2.4f);
    EXPECT_EQ(camera().position(), waiting);

    for (int frame = 0; frame < 330; ++frame) {
        const Vec3 before = camera().position();
        // In mid-flight a drag of 300 pixels and a tap on the zoom area arrive together. Neither
        // may disturb the path, which the limit of 0.03 per frame would reveal.
        if (frame == 200) {
            post(Down, emptySpot);
            post(Move, emptySpot + Vec2(300, 0));
            post(Up, emptySpot + Vec2(300, 0));
            post(Down, pixelOf(Parts::zoom));
            post(Up, pixelOf(Parts::zoom));
        }
        step();
        ASSERT_LT(distance(camera().position(), before), 0.03f) << frame;
    }
    // The tap did reach the area, so the camera ignored it rather than the finger missing it.
    EXPECT_TRUE(Parts::zoom->hit);
    EXPECT_FALSE(Game::isCamInIntroMode());
    EXPECT_LT(distance(camera().position(), Vec3(0, 1.3f, 2.75f)), 0.001f);
    EXPECT_LT(angleBetween(camera().rotation(), euler(15, 180, 0)), 0.1f);
}

TEST_F(OrbitCamera, DragsTurnAndRaiseItWithinLimitsAndWrapWithoutSpinningBack) {
    start();
    swipe({0.5f, 0.5f});
    // Half a screen width turns the orbit by 1 radian, so a share of 0.4 turns it by 0.8.
    EXPECT_NEAR(Game::normalCameraAngleTarget, 1, 0.001f);
    EXPECT_FLOAT_EQ(Game::normalCameraHeightTarget, 1.2f);
    EXPECT_TRUE(Audio::isSoundPlaying(game().moveSoundId));

    pull({360, 1100}, {360, 200});
    finger().fingerUp();
    EXPECT_FLOAT_EQ(Game::normalCameraHeightTarget, 1.7f);
    for (int i = 0; i < 3; ++i) swipe({0.4f, 0});
    // Three swipes add 2.4 to the angle of 1. The sum of 3.4 lies beyond pi and is kept as about
    // -2.88.
    EXPECT_NEAR(Game::normalCameraAngleTarget, 3.4f - 2 * pi, 0.001f);
    // The current angle has to wrap together with its target. If only the target wrapped, the two
    // would be almost a full turn apart and the camera would spin back.
    EXPECT_NEAR(Game::normalCameraAngle, Game::normalCameraAngleTarget, 1);

    wait(3);
    EXPECT_EQ(game().moveSoundId, Audio::INVALID_SOUND_ID);
    // The unwrapped 3.4 gives the same point as the wrapped angle, since both differ by a full
    // turn.
    EXPECT_LT(distance(camera().position(), Game::polarToTopCage(3.4f, 1.7f, 2.75f)), 0.01f);
    // At the height of 1.7 this comes to a downward pitch of about 35.5 degrees.
    EXPECT_NEAR(eulerAngles(camera().rotation()).x, 15 + 65 * 0.3f / 0.95f, 0.1f);
}

TEST_F(OrbitCamera, ARestrictionAllowsOneWayAndLocksAtItsAngle) {
    start();
    MoveRestriction toTheSide{.direction = DirectionRestriction::OnlyLeft, .snapCameraAngle = pi / 2};
    Game::setCameraRestrictions({.move = &toTheSide});
    // This way is forbidden, so the angle stays at 0. The upward share is ignored too: the height
    // is still 1.3 at the end.
    swipe({-0.5f, 0.2f});
    EXPECT_EQ(Game::normalCameraAngleTarget, 0);
    // A turn of 1.2 falls short of pi / 2, about 1.57. The next swipe would reach 2.4 and is held
    // at exactly pi / 2.
    swipe({0.6f, 0.2f});
    EXPECT_FALSE(Game::isRestrictedCameraSnapped());
    swipe({0.6f, 0});
    EXPECT_TRUE(Game::isRestrictedCameraSnapped());
    EXPECT_EQ(Game::normalCameraAngleTarget, pi / 2);
    EXPECT_EQ(Game::normalCameraHeightTarget, 1.3f);
}

TEST_F(OrbitCamera, OnlyAShortPressOnAnAllowedAreaZooms) {
    start();
    Game::setCameraRestrictions({.move = &stayPut});
    // Pressed and released near the area, but moved by 25 pixels, which makes it a drag and not a
    // tap.
    pull(pixelOf(Parts::zoom), pixelOf(Parts::zoom) + Vec2(25, 0));
    finger().fingerUp();
    // Zooming is refused both by a general ban and by a restriction that names another area.
    for (const CameraRestrictions& forbidding : {CameraRestrictions{.noZoom = true}, {.zoomArea = Parts::dial}}) {
        Game::setCameraRestrictions(forbidding);
        tap(Parts::zoom);
    }
    EXPECT_FALSE(Game::cameraZoomed);

    Game::setCameraRestrictions({.zoomArea = Parts::zoom});
    tap(Parts::zoom);
    EXPECT_TRUE(Game::isZoomCamera(Parts::camClose));
    // The area is out of use while its close-up is shown, and unzooming gives it back.
    EXPECT_FALSE(Parts::zoom->usable);
    // Moved after the zoom began: the flight has to end where the close-up camera is now, not
    // where it was at the tap.
    Parts::camClose->gameObject->translate({0.2f, 0, 0});
    wait(3);
    EXPECT_LT(distance(camera().position(), Parts::camClose->gameObject->position()), 0.001f);

    tapControl("UnzoomButton");
    EXPECT_FALSE(Game::cameraZoomed || game().unzoomButton->activeSelf());
    EXPECT_TRUE(Parts::zoom->usable);
}

TEST_F(OrbitCamera, TheOrbitResumesWhereAHighTiltedCloseUpLeftIt) {
    start();
    // Bench registers camClose and camHigh as close-ups; asking for the dial changes nothing.
    Game::switchZoomCamera(Parts::dial);
    EXPECT_FALSE(Game::cameraZoomed);
    Game::switchZoomCamera(Parts::camHigh);
    Game::setCameraRestrictions({.noBack = true});
    EXPECT_FALSE(game().unzoomButton->activeSelf());
    wait(3);

    const SceneObject& closeUp = *Parts::camHigh->gameObject;
    // The restriction hides the button, yet the Back key still leaves the close-up.
    finger().game.post({.type = InputEvent::Type::KeyDown, .key = Key::Escape});
    step();
    EXPECT_FALSE(Game::cameraZoomed);
    // One frame after leaving, the view has hardly moved: the way back starts from the close-up's
    // own place and tilt.
    EXPECT_LT(distance(camera().position(), closeUp.position()), 0.005f);
    EXPECT_LT(angleBetween(camera().rotation(), closeUp.rotation()), 0.3f);
    wait(6);
    // Back on the orbit, 2.75 from its centre at height 1.4, and with the sideways tilt gone.
    EXPECT_NEAR(distance(camera().position(), Vec3(0, 1.4f, 0)), 2.75f, 0.01f);
    EXPECT_NEAR(camera().right().y, 0, 0.001f);
}

TEST_F(OrbitCamera, TheViewIsFortyDegreesWideOnEveryScreen) {
    for (const glm::ivec2& size : {glm::ivec2(960, 1280), glm::ivec2(1080, 2340)}) {
        load({.scene = "Bench", .size = size});
        const float middle = static_cast<float>(size.y) / 2;
        const Ray left = Game::pointerRay({0, middle});
        const Ray right = Game::pointerRay({size.x, middle});
        EXPECT_NEAR(angleBetween(left.direction, right.direction), 40, 0.1f);
    }
}

TEST_F(OrbitCamera, OnAWideScreenTheRoomGoesOnBesideTheBoxAndACloseUpFillsTheHeight) {
    const auto verticalView = [] {
        const Ray bottom = Game::pointerRay({Screen::width / 2, 0});
        const Ray top = Game::pointerRay({Screen::width / 2, Screen::height});
        return angleBetween(bottom.direction, top.direction);
    };
    load({.scene = "Bench", .size = {1600, 900}});
    finger().waitUntil("the end of the intro", [] { return !Game::isCamInIntroMode(); });
    // As tall as in a column of 3:4, forty degrees wide.
    EXPECT_NEAR(verticalView(), degrees(2 * std::atan(std::tan(radians(20.0f)) * 4 / 3)), 0.1f);

    Game::switchZoomCamera(Parts::camClose);
    step();
    // Taken one frame into the flight, so it must lie between the 51.8 degrees of the orbit and
    // the 40 of the close-up.
    const float between = verticalView();
    wait(1);
    EXPECT_NEAR(verticalView(), 40, 0.1f) << "the side fills the height as it fills the width of a phone";
    EXPECT_LT(between, verticalView() + 13) << "the view narrows with the flight, and does not jump";
    EXPECT_GT(between, 40.5f);

    Game::UnzoomCamera();
    wait(1);
    EXPECT_NEAR(verticalView(), degrees(2 * std::atan(std::tan(radians(20.0f)) * 4 / 3)), 0.1f);
}

}  // namespace
}  // namespace hx
