// One frame of the controller. Puzzles, the box rules and hints all depend on the order of these steps.
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"
#include "framework/LevelBase.h"
#include "framework/PlayerSave.h"
#include "framework/WalkthroughSystem.h"
#include "game/FadeScreen.h"
#include "game/Game.h"
#include "game/Services.h"
#include "game/debug/FpsDisplay.h"
#include "game/spells/TrailDrawer.h"
#include "network/ColliderScreenBlocker.h"
#include "network/NetClient.h"
#include "network/TarnAR.h"

namespace hx {

namespace {

/// The last level of the first pack.
constexpr int REVIEW_POSITION = 9;

}  // namespace

void Game::onUpdate() {
    const bool inLevel = !isMenuScene();
    if (inLevel && isArMode()) TarnAR::Update();
    if (fpsDisplay) fpsDisplay->startTiming();
    showServiceButtons();
    resetFadedSpellScreen();
    moveBanners();
    if (inLevel) {
        requestStoreReview();
        Audio::update(sceneCamera->object().position(), sceneCamera->object().rotation());
        chainSoundtrack();
    }
    Services::update();
    PlayerSave::current->playTime += Time::deltaTime;
    updateCounters();
    // Cleared in every frame ahead of gameUpdate, so a pause lasts only as long as something keeps
    // asking for it.
    if (fadeScreenRefrence) fadeScreenRefrence->fadingPaused = false;
    updateNewSpellScreen();
    fadeSecretNote();

    const FingerReport finger = gameUpdate();

    // Asked after gameUpdate, so a menu opened or closed by this frame's input or events already
    // counts for the HUD and the inventory.
    const bool menuOpen = isAnyMenuOpen();
    showHud(!menuOpen && !hideHud && !WalkthroughSystem::isPlaying());
    // A running hint hides the HUD but keeps the inventory on screen, even with a menu open,
    // because the hint shows its items there.
    showInventory(!menuOpen || WalkthroughSystem::isPlaying());
    showBackground();
    followZoomCamera();
    if (inLevel && isArMode()) stepArSetup();
    updateHint(finger);
    if (fpsDisplay) fpsDisplay->finishFrame();
}

void Game::onLateUpdate() {
    fitFieldOfView();
    // A partner that came back has nothing of this play: it hears of the level's elements again once it has joined.
    if (!isMenuScene() && isMultiplayerLevel(currentSelectedLevel) && isArMode() && !NetClient::takingPartnerIn)
        syncElements(Time::deltaTime);
    // Switched off before the two calls below, so the overlay is visible only in frames in which
    // one of them turns it on again.
    if (debugOverlayText) debugOverlayText->object().setActive(false);
    Services::onGUI();
    if (debugGUIDraw) debugGUIDraw();
}

// The finger comes first, so that the camera and the elements answer to it in the same frame. The
// Update event follows once they are in place, and handlers see the finished state.
FingerReport Game::gameUpdate() {
    // Hidden anew in each frame; syncWalkthroughPointer shows it again while a hint supplies a
    // finger.
    pointer->object().setActive(false);
    layOutInventory();
    const FingerReport finger = followFinger();
    placeCamera();
    stepAnimations();
    presentElements();
    // The release is handled after the elements are presented, so this frame's camera, animations
    // and snapping still run on the state of the press.
    if (finger.fingerState == FingerState::Up) endPress();
    sendEvent(InteractionEvent::Update);
    updateDraggedSoundElements();
    updateOrbitSound();
    return finger;
}

FingerReport Game::followFinger() {
    const Finger finger = sampleTouches();
    drawSpell(finger.state);

    FingerReport report{.fingerState = finger.state};
    Picked picked;
    const bool pickable = canPick();
    // Leaves `picked` empty when the finger is over the interface, a menu is open or the level is
    // completed. The report then also keeps its default position and guiConsumesEvents.
    if (pickable && !LevelBase::levelCompleted && !isAnyMenuOpen() && !ui::raycast(finger.position)) {
        picked = pick(finger);
        report.fingerScreenPosition = LevelBase::pointerPositionRelative;
        report.guiConsumesEvents = false;
    }
    // Also called for a press that hit nothing or was not allowed to pick; it then receives the
    // empty `picked`.
    if (finger.state == FingerState::Down) beginPress(picked);
    // Uses the answer from before beginPress, so a press that begins in this frame does not alter
    // the decision.
    if (!pickable) clearFocus();

    if (finger.state == FingerState::Moving) {
        sendDrag(finger.position);
        if (LevelBase::selectedItem) dragItemIcon(*LevelBase::selectedItem, finger.position);
        refreshHits(picked);
        dragOrbit();
    }
    if (finger.goBack && cameraZoomed) UnzoomCamera();
    pinchWentIn = finger.pinchWentIn;
    // Stored last, so that the drag steps above can still measure against the previous frame's
    // position.
    pointerPositionLast = finger.position;
    return report;
}

// The screen blocker is optional; without one the screen counts as uncovered.
bool Game::canPick() const {
    const bool covered = colliderScreenBlocker && colliderScreenBlocker->isBlocking();
    return LevelBase::pointerPressed && !covered && !WalkthroughSystem::isPlaying() && !LevelBase::wandElement;
}

bool GameAr::isFadingToBlack() {
    // Answers false when no controller is running or the scene has no fade screen, so it can be
    // asked between scenes.
    const FadeScreen* fade = Game::instance ? Game::instance->fadeScreenRefrence.get() : nullptr;
    return fade && fade->state == FadeState::ToBlack;
}

// There is no store to ask, so the request ends in the log.
void Game::requestStoreReview() const {
    if (storeReviewRequested || currentSelectedLevel != REVIEW_POSITION) return;
    // This return and the next leave storeReviewRequested unset, so the request is put off rather
    // than dropped: it is tried again each frame until the fade is idle and the opening flight is
    // over. In AR the flight is not waited for.
    if (fadeScreenRefrence && fadeScreenRefrence->state != FadeState::Idle) return;
    if (!isArMode() && cameraInIntroModeTimer > 0) return;
    Log::message("request review");
    storeReviewRequested = true;
}

void Game::updateHint(const FingerReport& finger) {
    WalkthroughSystem::update(&sceneCamera->object(),
                              {.inventory = LevelBase::inventory,
                               .selectedItemId = LevelBase::selectedItem ? LevelBase::selectedItem->itemId : -1,
                               .fingerState = finger.fingerState,
                               .fingerScreenSpace = finger.fingerScreenPosition,
                               .guiConsumesEvents = finger.guiConsumesEvents,
                               .spellCastStart = gestureTrailDrawer->getAutoDrawGesture(),
                               .spellScreenActive = gestureSpellsScreen->object().activeSelf()});
}

}  // namespace hx
