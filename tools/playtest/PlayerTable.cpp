// The player at a box that stands on the table: no camera flies round it, so the player walks round the table to the
// side that it wants, with two fingers.
#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "game/GameAr.h"
#include "network/ArFramework.h"
#include "playtest/Player.h"
#include "playtest/Sight.h"

namespace hx {
namespace {

/// A side counts as faced when the device stands within this many degrees of straight before it.
constexpr float facingDegrees = 6;
constexpr int mostWalks = 10;
/// About how far a stroke over the screen's width walks; the player watches where it arrives and strokes again.
constexpr float degreesPerWidth = 180;
constexpr float longestWalk = 0.4f;
/// The longest stroke that tilts the device, in screen heights.
constexpr float longestTilt = 0.35f;
/// The stand is raised by this share of the screen's height, which is as much in the room's units.
constexpr float standLift = 0.3f;
/// The side's middle is brought within this many screen heights of the middle of the screen.
constexpr float aimTolerance = 0.06f;
/// How near to the box the player steps, from its middle, so that its parts are large enough to take, with a lens
/// of 60 degrees; a wider screen shows more round the box, and the player steps nearer.
constexpr float nearDistance = 0.55f;
constexpr float nearLens = 60;
constexpr float distanceTolerance = 0.05f;
/// What a pinch does, near enough: the device steps by about this much as the fingers' spread grows e-fold.
constexpr float stepPerSpread = 0.1f;
/// The narrowest and widest spread of the fingers, in widths of the screen.
constexpr float narrowSpread = 0.12f, wideSpread = 0.9f;
/// How much one short pinch spreads the fingers, which steps a few centimetres.
constexpr float nearerSpread = 1.5f;
/// Until the partner's anchor has stood for a moment, the placement may take a while.
constexpr float placementTimeout = 40;

/// Degrees round the box from its +z side to the point seen from above.
float bearing(Vec3 point) {
    const Vec3 centre = Game::instance->cage->position();
    return degrees(std::atan2(point.x - centre.x, point.z - centre.z));
}

bool placementShown() {
    return std::ranges::any_of(std::array{"PlaceButton", "PlayButton", "WaitingForOtherText", "MoveDeviceAroundText"},
                               [](std::string_view name) { return sight::findShown(name) != nullptr; });
}

}  // namespace

bool Player::isOnTable() {
    return Game::table && GameAr::isArMode() && Game::instance && !Game::isMenuScene();
}

void Player::standBoxOnTable(bool aims) {
    step("stand the box on the table", [&] {
        if (aims) {
            // The device looks at the middle of the table, which is a good place; a player who had stepped near to a
            // side when the box started again looks back at the middle and steps back until the place button shows.
            for (int moves = 0; moves < mostWalks; ++moves) {
                wait(0.5f);
                if (sight::findShown("PlaceButton")) break;
                const float high = sight::pixelOf(ar::Table::top).y - Screen::size().y / 2;
                if (std::abs(high) > aimTolerance * Screen::size().y) {
                    twoFingerStroke(Screen::size() * Vec2(0.5f, high > 0 ? 0.3f : 0.7f), {0, high}, 0.4f);
                } else {
                    const float from = Screen::size().x * wideSpread;
                    pinch(Screen::size() * 0.5f, from, from / 2, 0.4f);
                }
            }
            press("PlaceButton");
            // A drag up raises the stand, so that the box stands at the height of the eyes.
            const Vec2 from = Screen::size() * Vec2(0.5f, 0.35f);
            fingerDown(from);
            fingerGlide(from + Vec2(0, Screen::size().y * standLift), 0.6f);
            fingerUp();
            look("placement");
            press("PlayButton");
        } else {
            waitUntil("the partner's hint", [] {
                return sight::findShown("MoveDeviceAroundText") && sight::shownAlpha("FadeScreen/background") == 0;
            });
            look("placement");
        }
        waitUntil(
            "the box to stand on the table",
            [] { return !placementShown() && sight::isDrawn(*Part(Part::find("Box") ? "Box" : "mainCage").get()); },
            placementTimeout);
    });
}

void Player::walkToFace(Part side) {
    step(fmt::format("walk to {}", side.name()), [&] {
        for (int walks = 0;; ++walks) {
            waitUntilFree();
            const float turn = deltaAngle(bearing(Game::instance->sceneCamera->object().position()),
                                          bearing(side->gameObject->position()));
            // Tilted so that the side's middle is in the middle of the screen.
            const float high = sight::pixelOf(side->gameObject->position()).y - Screen::size().y / 2;
            if (std::abs(turn) < facingDegrees && std::abs(high) < aimTolerance * Screen::size().y) break;
            if (walks == mostWalks) throw PlayFailure("the device does not walk round the table");
            if (std::abs(turn) < facingDegrees) {
                // From near by, a part high up may lie further than a stroke can tilt at once.
                const float tilt = std::clamp(high, -longestTilt * Screen::size().y, longestTilt * Screen::size().y);
                twoFingerStroke(Screen::size() * Vec2(0.5f, high > 0 ? 0.3f : 0.7f), {0, tilt}, 0.4f);
                wait(0.1f);
                continue;
            }
            const float stroke = std::clamp(turn / degreesPerWidth, -longestWalk, longestWalk);
            twoFingerStroke(Screen::size() * 0.5f, {stroke * Screen::size().x, 0}, 0.4f);
            wait(0.1f);
        }
    });
}

void Player::stepNear() {
    step("step near to the box", [&] {
        for (int pinches = 0;; ++pinches) {
            waitUntilFree();
            const Vec3 camera = Game::instance->sceneCamera->object().position();
            const Vec3 centre = Game::instance->cage->position();
            const float lens = radians(Game::instance->sceneCamera->fieldOfView) / 2;
            const float near = nearDistance * std::tan(radians(nearLens) / 2) / std::tan(lens);
            const float away = length(Vec2(camera.x - centre.x, camera.z - centre.z)) - near;
            if (std::abs(away) < distanceTolerance) break;
            if (pinches == mostWalks) throw PlayFailure("the device does not step nearer");
            const float widest = wideSpread / narrowSpread;
            const float ratio = std::clamp(std::exp(away / stepPerSpread), 1 / widest, widest);
            const float from = Screen::size().x * (ratio > 1 ? narrowSpread : wideSpread);
            pinch(Screen::size() * 0.5f, from, from * ratio, 0.4f);
            wait(0.1f);
        }
    });
}

void Player::stepNearer() {
    step("step nearer", [&] {
        waitUntilFree();
        const float from = Screen::size().x * narrowSpread * 2;
        pinch(Screen::size() * 0.5f, from, from * nearerSpread, 0.4f);
        wait(0.1f);
    });
}

void Player::goToSide(Part side) {
    if (isOnTable()) {
        walkToFace(side);
        stepNear();
        walkToFace(side);
        // Where the side's camera would have flown elsewhere, the player now stands.
        if (const Element* camera = Part::find(fmt::format("cam{}", side.name())); camera && observer.onCloseUp)
            observer.onCloseUp(*camera);
    } else {
        zoomTo(side);
    }
}

}  // namespace hx
