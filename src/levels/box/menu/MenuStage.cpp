/*
 * Moves the camera between three views of a turning box: the start screen, an overview and a
 * close-up. On each call process() first turns the table by drag or idle motion, then handles a
 * wish to go nearer, then a signal to step back, and last sets which controls and backgrounds
 * show. Two flags hold the current view, and the drag flag from turnTable() keeps enter() from
 * taking a drag for a tap, so the turning must come first.
 */
#include "levels/box/menu/MenuStage.h"

#include "boxgame/BoxCommon.h"
#include "boxgame/HexcrateUtils.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Tweens.h"
#include "frontend/menu/Menu.h"
#include "game/Game.h"

namespace hx {
namespace {

/// Turns of the table for a drag across the screen, and in a second.
constexpr float dragTurns = 0.3f;
constexpr float snapTurns = 0.5f;
constexpr float idleTurns = 0.03f;
/// In screen widths.
constexpr float longestTap = 0.03f;

// In seconds.
constexpr float idleStart = 4;
constexpr float enteringHold = 1;
constexpr float flight = 2;
constexpr float finaleFlight = 1;
constexpr float startScreenOut = 0.5f;
constexpr float startScreenIn = 1;
constexpr float backgroundFade = 0.5f;

void flyTo(Vec3 position, Quat rotation, float seconds) {
    SceneObject* camera = &box::camera();
    // Ends a flight still under way, which would otherwise pull the camera against the new one.
    Tween::kill(camera);
    Tween::move(camera, position, seconds);
    Tween::rotate(camera, rotation, seconds);
}

void flyTo(const Element* viewpoint, float seconds) {
    flyTo(viewpoint->gameObject->position(), viewpoint->gameObject->rotation(), seconds);
}

void fadeTowards(ui::Image& background, bool shown) {
    // A full fade takes half a second: a frame of 0.02 seconds changes the alpha by 0.04.
    background.color = {1, 1, 1,
                        moveTowards(background.color.a, shown ? 1.0f : 0.0f, Time::deltaTime / backgroundFade)};
}

}  // namespace

MenuStage::MenuStage()
    : menu(Menu::instance),
      advice(menu->suitcaseScreen->require("Advice")),
      initialCameraPosition(box::camera().position()),
      initialCameraRotation(box::camera().rotation()) {
    setHotspots(Table, 4, {.circular = true, .snapSpeed = 1});
    goBackSignal = false;
}

void MenuStage::process() {
    turnTable();
    enter();
    if (std::exchange(goBackSignal, false)) goBack();
    // Set after enter() and goBack(), so it follows the view they have just chosen.
    ASide->usable = !isCameraZoomed && !HexcrateUtils::endingStarted;
    advice->setActive(ASide->usable);
    if (currentEventType == InteractionEvent::Update) fadeBackgrounds();
}

void MenuStage::turnTable() {
    const float x = pointerPositionRelative.x;
    if (Input::pointerWentDown()) {
        lastRelativePositionX = x;
        isTableDragged = false;
    }
    if (Input::pointerHeld()) {
        if (isCameraOverview && !isCameraZoomed && !HexcrateUtils::endingStarted) {
            // A drag to the left from 0.8 to 0.3 of the screen turns the table forward by 0.5 *
            // 0.3 = 0.15 turns.
            offset(Table, (lastRelativePositionX - x) * dragTurns);
            // Stays set until the next touch begins, so dragging back to the start doesn't make it
            // a tap.
            if (std::abs(x - pointerStartPositionRelative.x) > longestTap) isTableDragged = true;
        }
        // Kept up even while the table may not turn, so it doesn't jump once turning is allowed.
        lastRelativePositionX = x;
    }
    // Zero while the table is dragged or idling, so that no stop pulls against the motion.
    Table->hotspotSnapSpeed = isCameraOverview && (isCameraZoomed || !Input::pointerHeld()) ? snapTurns : 0;

    if (isCameraOverview) {
        Game::syncToDraggedSoundElements(Table, Table->current);
    } else if (currentEventType == InteractionEvent::Update && Time::sinceSceneLoad() > idleStart) {
        offset(Table, Time::deltaTime * idleTurns);
    }
}

void MenuStage::enter() {
    // Moves along with the clock until side A is held, so the difference below is the length of
    // the hold.
    if (!ASide->focused || !ASide->usable) zoomAreaPressTime = Time::now();
    const bool asked = isCameraOverview ? pressed(ASide) : Time::now() - zoomAreaPressTime > enteringHold;
    if (!asked || isTableDragged || HexcrateUtils::endingStarted || !menu->startScreen->activeInHierarchy()) return;

    // Ends this press, so that it is not carried over into the next view.
    ASide->focused = false;
    if (!isCameraOverview) {
        isCameraOverview = true;
        flyTo(camOverview, flight);
        showStartScreen(false, startScreenOut);
    } else if (!isCameraZoomed) {
        isCameraZoomed = true;
        flyTo(camASide, flight);
    }
}

void MenuStage::goBack() {
    // Takes one step for each signal: close-up to overview, then overview to start screen.
    if (isCameraZoomed) {
        isCameraZoomed = false;
        flyTo(camOverview, flight);
    } else if (isCameraOverview) {
        isCameraOverview = false;
        flyTo(initialCameraPosition, initialCameraRotation, flight);
        showStartScreen(true, startScreenIn);
        if (HexcrateUtils::endingStarted) Game::ButtonClickSSTextCancel();
    }
}

void MenuStage::watchOpening() {
    isCameraZoomed = false;
    flyTo(camOverview, finaleFlight);
    play(Table, {.speed = 30, .target = 0});
}

void MenuStage::showStartScreen(bool shown, float seconds) {
    auto* group = menu->startScreen->get<ui::Group>();
    Tween::kill(group);
    ui::fade(group, shown ? 1 : 0, seconds);
    // Input switches at once, without waiting for the fade.
    group->interactable = group->blocks = shown;
    menu->suitcaseScreen->setActive(!shown);
}

void MenuStage::fadeBackgrounds() {
    // showStartScreen() switches this screen, so the two backgrounds cross-fade along with it.
    const bool near = menu->suitcaseScreen->activeSelf();
    fadeTowards(*menu->backgroundGrunge, !near);
    fadeTowards(*menu->backgroundGrunge2, near);
}

}  // namespace hx
