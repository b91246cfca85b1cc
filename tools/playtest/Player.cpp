#include "playtest/Player.h"

#include "boxgame/HexcrateUtils.h"
#include "engine/scene/Scenes.h"
#include "framework/LevelBase.h"
#include "playtest/Sight.h"

namespace hx {
namespace {

constexpr float pauseSeconds = 0.35f;

bool isBox() {
    return HexcrateUtils::boxElement != nullptr;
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
        moves();
        if (isBox()) {
            waitUntil("it to be solved", [&] { return HexcrateUtils::puzzleFinished.at(number); });
            closeUp_ = nullptr;
        }
        wait(1);
        waitUntilFree();
        if (observer.onPuzzleEnd) observer.onPuzzleEnd(number);
    });
}

void Player::takePlate() {
    step("take the plate", [&] {
        const Part plate("ItemPlatePickup");
        waitUntilFree();
        const Vec3 place = plate.position();
        const bool onFlank = std::abs(place.x) > std::abs(place.z);
        zoomTo(onFlank ? (place.x > 0 ? "DSide" : "BSide") : (place.z > 0 ? "ASide" : "CSide"));
        tap(plate);
        waitUntil("it to come off", [&] { return !plate->visible; });
    });
}

void Player::openBox() {
    if (const Element* plate = Part::find("ItemPlatePickup"); plate && plate->visible) takePlate();
    step("open the box", [&] {
        waitUntil("the crank", [] { return LevelBase::isAtEnd(Part("handle0").get()); });
        zoomTo("BSide");
        look("crank");
        turnTo("HandleCtrl", 1);
        waitUntil("the ending", [] { return HexcrateUtils::endingStarted; });
        wait(3);
        look("ending");
        waitUntilFinished();
    });
}

void Player::waitUntilFinished() {
    waitUntil("the level to finish", [] { return LevelBase::levelCompleted; });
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
