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
            waitUntil("its shard to fly", [&] { return shard->current > 0; });
            closeUp_ = nullptr;
        } else if (const Element* light = lightOf(number); light && lightsShowProgress) {
            // The box draws the camera back as the puzzle is done.
            waitUntil("its light to fill", [&] { return light->current >= 1; });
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
        waitUntil("the crank", [] { return Part("handle0")->current >= 1; });
        goToSide("BSide");
        look("crank");
        turnTo("HandleCtrl", 1);
        // The lid lifts, or the box shakes, and the camera draws back.
        waitForEnding(Part("top")->gameObject.get());
        watchEnding();
    });
}

void Player::watchOpening() {
    step("watch the box open", [&] {
        waitForEnding(Part("top")->gameObject.get());
        watchEnding();
    });
}

void Player::watchEnding() {
    wait(3);
    look("ending");
    waitUntilFinished();
}

void Player::waitForEnding(const SceneObject* moving) {
    const Ref<const SceneObject> camera = &Game::instance->sceneCamera->object(), watched = moving;
    const Vec3 cameraAt = camera->position(), movingAt = moving ? moving->position() : Vec3(0);
    waitUntil("the ending", [&] {
        // A box on the table may have ended, and its scene gone, before a step has shown it moving.
        if (!camera || (moving && !watched)) return true;
        const bool moved = watched && distance(watched->position(), movingAt) > endingTravel;
        return moved || distance(camera->position(), cameraAt) > endingTravel;
    });
}

void Player::waitUntilFinished() {
    // A box on the table may be back in the menu before a step has shown its curtain.
    waitUntil("the curtain to fall", [] {
        return sight::shownAlpha("FadeScreen/background") > 0 || Scenes::activeName() == Game::MenuSceneName;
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
