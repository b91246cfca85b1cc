#include "playtest/Player.h"

#include <utility>

#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "framework/LevelBase.h"
#include "game/Game.h"
#include "playtest/Sight.h"

namespace hx {
namespace {

/// A box's puzzles 0, 1 and 2; only the secret box has a fourth.
constexpr std::array<std::string_view, 4> puzzleSides{"ASide", "DSide", "CSide", "BSide"};
/// A two-player box opens once its crank is this near to home.
constexpr float crankSlack = 0.15f;
/// The lid or the camera has moved by this much once the ending has begun.
constexpr float endingTravel = 0.002f;

/// A box's solved puzzle sends its shard flying home, to the socket beside the crank.
const Element* shardOf(int puzzle) {
    return Part::find(fmt::format("GemShard{}", puzzle));
}

/// The progress light over a box's puzzle, which fills as it is solved. A box without gem locks has only that.
const Element* lightOf(int puzzle) {
    return Part::find(fmt::format("FrameLight{}", puzzle));
}

}  // namespace

void Player::step(std::string_view name, const std::function<void()>& moves) {
    try {
        moves();
    } catch (const PlayFailure& failure) {
        throw PlayFailure(fmt::format("{}: {}", name, failure.what()));
    } catch (const std::out_of_range& failure) {
        // A solution that takes the first of the clues it sees, and sees none.
        throw PlayFailure(fmt::format("{}: it looks for what is not to be seen ({})", name, failure.what()));
    }
}

void Player::pause() {
    wait(pauseSeconds);
}

void Player::look(std::string_view label) {
    if (observer.onSight) observer.onSight(label);
}

void Player::puzzle(int number, const std::function<void()>& moves) {
    step(fmt::format("puzzle {}", number), [&] {
        if (hesitation > 0) wait(hesitation);
        waitUntilFree();
        if (observer.onPuzzleBegin) observer.onPuzzleBegin(number);
        goToPuzzle(number);
        moves();
        // A puzzle without a shard of its own, such as one behind a secret glass, shows its end in its own way.
        if (const Element* shard = shardOf(number); shard && sight::isDrawn(*shard)) {
            waitUntil("its shard to fly", [&] { return Part(shard).shownAlong() > 0; });
            closeUp_ = nullptr;
        } else if (const Element* light = lightOf(number); light && lightsShowProgress) {
            // The box draws the camera back as the puzzle is done.
            waitUntil("its light to fill", [&] { return Part(light).shownAlong() >= 1; });
            closeUp_ = nullptr;
        }
        wait(1);
        waitUntilFree();
        if (observer.onPuzzleEnd) observer.onPuzzleEnd(number);
    });
}

void Player::goToPuzzle(int number) {
    const bool onItsSide = shardOf(number) || (lightsShowProgress && lightOf(number));
    if (onItsSide && number < std::ssize(puzzleSides)) goToSide(puzzleSides[number]);
}

void Player::takePlate() {
    step("take the plate", [&] {
        const Part plate("ItemPlatePickup");
        waitUntilFree();
        const Vec3 place = plate.position();
        const bool onFlank = std::abs(place.x) > std::abs(place.z);
        goToSide(onFlank ? (place.x > 0 ? "DSide" : "BSide") : (place.z > 0 ? "ASide" : "CSide"));
        tap(plate);
        waitUntil("it to come off", [&] { return !sight::isDrawn(*plate.get()); });
    });
}

void Player::openBox() {
    if (const Element* plate = Part::find("ItemPlatePickup"); plate && sight::isDrawn(*plate)) takePlate();
    if (!Part::find("handle0")) return watchOpening();
    step("open the box", [&] {
        // Its handle springs out once every shard is home.
        waitUntil("the crank", [] { return Part("handle0").shownAlong() >= 1; });
        goToSide("BSide");
        look("crank");
        // On a table, half a turn first, taken by the grip as a player who winds it by its knob, and seen while the
        // finger is still on it, so that the crank is seen to go round under the finger.
        if (isOnTable()) {
            turnByItsGrip("HandleCtrl", "handle2", 0.45f);
            look("the crank half way round");
            release();
        }
        // A crank that something let go of before it was home runs back, and is wound again.
        for (int turns = 0; turns < 3 && Part("HandleCtrl").shownAlong() < 1 - crankSlack; ++turns) {
            turnTo("HandleCtrl", 1);
        }
        if (isOnTable()) look("the crank turned home");
        // The lid lifts, or the box shakes, and the camera draws back; on a table the camera is the player's own.
        if (!isOnTable()) waitForEnding(Part("top")->gameObject.get());
        watchEnding();
    });
}

void Player::watchOpening() {
    step("watch the box open", [&] {
        if (isOnTable() && Part::find("HandleCtrl")) {
            // The other player winds the crank: watched from its side, half way round and home.
            const int loads = Scenes::loadCount();
            const auto gone = [&] { return Scenes::loadCount() != loads; };
            goToSide("BSide");
            waitUntil(
                "the crank half way round", [&] { return gone() || Part("HandleCtrl").shownAlong() >= 0.3f; }, 60);
            if (!gone()) look("the crank half way round");
            waitUntil(
                "the crank to be wound home",
                [&] { return gone() || Part("HandleCtrl").shownAlong() >= 1 - crankSlack; }, 60);
            if (!gone()) look("the crank turned home");
        } else {
            waitForEnding(Part("top")->gameObject.get());
        }
        watchEnding();
    });
}

void Player::watchEnding() {
    const int loads = Scenes::loadCount();
    for (int left = stepsIn(3); left > 0 && Scenes::loadCount() == loads; --left) waitFrame();
    if (Scenes::loadCount() == loads) look("ending");
    waitUntilFinished(loads);
    // A box for two players says on its curtain that it is complete, as a box of the campaign does.
    if (isOnTable() && Game::isMultiplayerLevel(Game::currentSelectedLevel)) {
        waitUntil("the curtain to say that the box is complete",
                  [] { return sight::shownAlpha("FadeScreen/levelComplete") >= 0.99f; });
        look("complete");
    }
}

void Player::waitForEnding(const SceneObject* moving) {
    const SceneObject& camera = Game::instance->sceneCamera->object();
    const Vec3 cameraAt = camera.position(), movingAt = moving ? moving->position() : Vec3(0);
    // A two-player box may go back to the menu at once, and take the camera and the lid with it.
    const int loads = Scenes::loadCount();
    waitUntil("the ending", [&] {
        if (Scenes::loadCount() != loads) return true;
        const bool moved = moving && distance(moving->position(), movingAt) > endingTravel;
        return moved || distance(camera.position(), cameraAt) > endingTravel;
    });
}

void Player::waitUntilFinished(std::optional<int> loads) {
    // A two-player box goes back to the menu as soon as it has finished, and may be gone before the player looks.
    const int before = loads.value_or(Scenes::loadCount());
    waitUntil("the curtain to fall", [&] {
        return sight::shownAlpha("FadeScreen/background") > 0 || Scenes::loadCount() != before ||
               Scenes::activeName() == Game::MenuSceneName;
    });
}

Vec2 Player::waitForWidget(std::string_view name) {
    // It must stand still for a moment, as one on a page that is still sliding would be missed.
    std::optional<Vec2> pixel;
    const auto isReady = [&] {
        SceneObject* widget = sight::findShown(name);
        const auto before = std::exchange(pixel, widget ? sight::pixelOn(*widget) : std::nullopt);
        return pixel && before && distance(*pixel, *before) < 0.5f;
    };
    waitUntil("it to be shown and free", isReady);
    return *pixel;
}

void Player::press(std::string_view widget) {
    step(fmt::format("press {}", widget), [&] {
        tapAt(waitForWidget(widget));
        pause();
    });
}

void Player::dragWidget(std::string_view widget, Vec2 toPixel) {
    step(fmt::format("drag {}", widget), [&] {
        fingerDown(waitForWidget(widget));
        fingerGlide(toPixel, 0.4f);
        release();
    });
}

}  // namespace hx
