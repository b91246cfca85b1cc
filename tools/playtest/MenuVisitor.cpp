/*
 * Steers the menu by acting and then waiting for the visible result, so that the next touch meets
 * a settled screen. The waits for scenes and screens also hold out until the fades are over, and
 * the button and back key steps build on them. Puzzle and crank steps go through examine, which
 * leaves a close-up, turns the table and taps the side; outside the menu they fall back to Player.
 */
#include "playtest/MenuVisitor.h"

#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "framework/LevelBase.h"
#include "frontend/menu/Menu.h"
#include "game/FadeScreen.h"
#include "game/Game.h"
#include "playtest/Sight.h"
#include "playtest/Solutions.h"

namespace hx {
namespace {

/// A curtain over the screen, or the overlay that covers the change of a menu page.
bool isFading() {
    return sight::findShown("FadeOverlay") || sight::shownAlpha("FadeScreen/background") > 0;
}

bool isInMenu() {
    return Scenes::activeName() == Game::MenuSceneName;
}

/// The camera stands where it shows the box's side close up.
bool showsSideCloseUp() {
    constexpr float closeUpGap = 0.05f;
    return distance(Game::instance->sceneCamera->object().position(), Part("camASide").position()) < closeUpGap;
}

}  // namespace

void MenuVisitor::waitForScene(std::string_view name) {
    waitUntil(fmt::format("the scene {}", name), [&] { return Scenes::activeName() == name && !isFading(); });
}

void MenuVisitor::waitFor(std::string_view screen) {
    waitUntil(screen, [&] { return sight::findShown(screen) && !isFading(); });
}

void MenuVisitor::open(std::string_view button, std::string_view screen) {
    press(button);
    waitFor(screen);
}

void MenuVisitor::leave(std::string_view screen) {
    // A screen that has not appeared yet would count as closed at once, so its arrival is awaited
    // first.
    waitFor(screen);
    pressBackKey();
    waitUntil(
        fmt::format("the back key to close {}", screen), [&] { return !sight::findShown(screen) && !isFading(); }, 3);
}

void MenuVisitor::approachBox() {
    fingerDown(sight::pixelOf(Part("ASide").position()));
    waitFor("SuitcaseScreen");
    release();
    waitForCamera();
}

void MenuVisitor::turnTable(int quarter) {
    constexpr float stroke = 0.7f;
    const auto stands = [] {
        const float quarters = Part("Table")->current * 4;
        return std::abs(quarters - std::round(quarters)) < 0.001f;
    };
    for (int strokes = 0; strokes < 4; ++strokes) {
        waitUntil("the table to settle", stands);
        // Adding 4 keeps the remainder from going negative: from quarter 3 to face A, 0 - 3 + 4
        // leaves one quarter ahead.
        const int ahead = (quarter - roundToInt(Part("Table")->current * 4) + 4) % 4;
        if (ahead == 0) return;
        // Three quarters ahead is one quarter back, so that stroke runs rightward, from 15% to 85%
        // of the width. Other distances go leftward, and the next pass measures what is left.
        const Vec2 way((ahead == 3 ? stroke : -stroke) * Screen::size().x, 0);
        draw(std::array{(Screen::size() - way) / 2.0f, (Screen::size() + way) / 2.0f}, 0.5f);
    }
    throw PlayFailure("the table does not turn");
}

void MenuVisitor::examine(char face) {
    step(fmt::format("examine face {}", face), [&] {
        if (showsSideCloseUp()) {
            press("SuitcaseScreen/Back");
            waitForCamera();
        }
        turnTable(face - 'A');
        tapAt(sight::pixelOf(Part("ASide").position()));
        waitUntil("the close-up", showsSideCloseUp);
        // The close-up counts as reached within closeUpGap of its place, when the camera may still
        // be gliding.
        waitForCamera();
    });
}

void MenuVisitor::goToPuzzle(int number) {
    if (!isInMenu()) return Player::goToPuzzle(number);
    // Puzzle 1 is on D, for which examine turns the table to quarter 3. A number outside 0 to 2
    // makes at() throw.
    constexpr std::string_view faces = "ADC";
    examine(faces.at(number));
    look(fmt::format("box-{}", faces[number]));
}

void MenuVisitor::openBox() {
    if (!isInMenu()) return Player::openBox();
    examine('B');
    look("box-crank");
    turnTo("HandleCtrl", 1);
    waitUntil("the lid to lift", [] { return Part("top").shownAlong() > 0; });
}

void MenuVisitor::solveBox() {
    Solutions::follow(std::string(Game::MenuSceneName), *this);
}

}  // namespace hx
