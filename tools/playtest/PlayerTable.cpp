// The player at a box that stands on the table: no camera flies round it, so the player walks round the table to the
// side that it wants, with two fingers.
#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "game/GameAr.h"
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
            // The device looks at the middle of the table, which is a good place.
            press("PlaceButton");
            look("placement");
            press("PlayButton");
        }
        waitUntil(
            "the box to stand on the table", [] { return !placementShown() && sight::isDrawn(*Part("Box").get()); },
            placementTimeout);
    });
}

void Player::walkToFace(Part side) {
    step(fmt::format("walk to {}", side.name()), [&] {
        for (int walks = 0;; ++walks) {
            waitUntilFree();
            const float turn = deltaAngle(bearing(Game::instance->sceneCamera->object().position()),
                                          bearing(side->gameObject->position()));
            if (std::abs(turn) < facingDegrees) break;
            if (walks == mostWalks) throw PlayFailure("the device does not walk round the table");
            const float stroke = std::clamp(turn / degreesPerWidth, -longestWalk, longestWalk);
            twoFingerStroke(Screen::size() * 0.5f, {stroke * Screen::size().x, 0}, 0.4f);
            wait(0.1f);
        }
    });
}

void Player::goToSide(Part side) {
    if (isOnTable()) {
        walkToFace(side);
    } else {
        zoomTo(side);
    }
}

}  // namespace hx
