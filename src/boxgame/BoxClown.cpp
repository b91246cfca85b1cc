/*
 * Runs the clown's countdown, his jump and his laughs. ClownInit and ClownLightingInit must come
 * before ClownUpdate, which counts down and calls ClownPlay when the time is up. A nonzero
 * clownPlayTime marks a running jump, keeps box::isBusy true, and lets ClownUpdate end the jump
 * after its fixed length. The start of a jump takes away the HUD, the camera and the close-up, and
 * its end gives them back, so a change to one side needs its match on the other.
 */
#include "boxgame/BoxCommon.h"
#include "boxgame/BoxStage.h"
#include "boxgame/HexcrateUtils.h"
#include "boxgame/PackData.h"
#include "boxgame/PictureSway.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Animator.h"
#include "engine/scene/SceneObject.h"
#include "framework/LevelBase.h"
#include "framework/PlayerSave.h"
#include "framework/WalkthroughSystem.h"
#include "game/FadeScreen.h"
#include "game/Game.h"
#include "network/NetClient.h"

namespace hx {
namespace {

constexpr int fullLimitMinutes = 6;

// Seconds into a jump.
constexpr float lidBursts = 2.3f;
constexpr float rumbleEnd = 5;

// In seconds.
constexpr float flightBackToCloseUp = 0.4f;
constexpr float firstLaugh = 15;
constexpr float shortestSilence = 20;
constexpr float longestSilence = 40;

void setLimit(int minutes) {
    BoxClown::currentClownTimer = minutes;
    BoxClown::clownPlayTimer = static_cast<float>(minutes) * 60;
}

// The unzoom comes before OnGameOverContinue, which may fly back into a close-up; the other way
// round, it would act on the close-up just restored.
void endJump() {
    BoxClown::clownPlayTime = 0;
    BoxClown::ClownLightingToggle(false);
    box::freeCamera();
    BoxStage::show(BoxClown::clown, false);
    Game::UnzoomCamera();
    BoxClown::OnGameOverContinue();
}

}  // namespace

void BoxClown::ClownInit() {
    // Packs 0 and 1 share the first clown, 2 and 3 the second, 4 and 5 the third; a higher index
    // would run past the array.
    clown = BoxStage::spawnAtBox(clownPrefabs[Game::packIndex / 2]);
    clownAnimator = clown->get<Animator>();
    clownPlayTime = 0;
    BoxStage::show(clown, false);

    // The saved minutes are unsigned, so they are capped before the cast, which could otherwise
    // turn them negative. A 0 counts as no saved limit and gives the full one.
    const auto saved = static_cast<int>(std::min<uint32_t>(PlayerSave::current->clownTimer, INT32_MAX));
    setLimit(saved == 0 ? fullLimitMinutes : saved);
}

void BoxClown::ClownUpdate(Element* camOverview, Element* top) {
    if (box::isPlayPaused()) return;

    if (!box::isPeacefulScene() && !Game::isArMode() && !BoxSides::FirstThreePuzzlesFinished()) {
        clownPlayTimer -= Time::deltaTime;
        // The timer goes on falling below 0 while isBusy holds the jump back, so the jump comes as
        // soon as the box is free.
        if (clownPlayTimer < 0 && !box::isBusy()) ClownPlay(camOverview, top);
    }
    // The last puzzle can fall into place during a jump. The jump must still end, or the camera stays locked for good.
    if (clownPlayTime != 0 && Time::now() - clownPlayTime > CLOWN_ANIMATION_DURATION) endJump();
}

void BoxClown::ClownPlay(Element* camOverview, Element* top) {
    // Keeps ClownUpdate from asking for another jump straight away. The limit is 6 minutes again
    // too, so opening this box now saves 5 for the next.
    setLimit(fullLimitMinutes);
    Game::hideHud = true;
    BoxStage::show(clown, true);

    // Must be read before the switch below, which replaces the zoom camera with the overview.
    clownOldZoomCamera = Game::cameraZoomed ? Game::getZoomCamera() : nullptr;
    Game::switchZoomCamera(camOverview, 0.2f, 0.1f);
    // The jump has the top's second-to-last clip; the last one belongs to the endings.
    LevelBase::setAnimationClip(top, box::clipCount(top) - 2);
    LevelBase::play(top);
    if (clownAnimator) clownAnimator->setTrigger("Jump");
    box::lockCamera();

    clownPlayTime = Time::now();
    ClownLightingToggle(true);
    Game::instance->startRoutine(ClownPlayScreenShakeIE());
    BoxSanity::SanityDecrease();
    box::playAnyOf(box::sounds().boxFail, MixerGroup::HX_SFX_BOX);
    // Only the camera's yaw is used, so the clown stays upright: a camera at 30 degrees turns him
    // to 210, facing it.
    if (clown && box::standsOnRealTable())
        clown->setRotation(euler(0, eulerAngles(box::camera().rotation()).y + 180, 0));
    LevelBase::vibrate();
    BoxFrame::VibrateBetween(lidBursts, rumbleEnd);
}

Routine BoxClown::ClownPlayScreenShakeIE() {
    // The delay of 2.3 and the 3 seconds add up to 5.3, the same as CLOWN_ANIMATION_DURATION; keep
    // them in step.
    return swayPicture({.delay = lidBursts, .reach = 0.03f, .seconds = 3, .slowest = 35, .fastest = 45});
}

void BoxClown::ClownLightingInit() {
    evilShineParticles = BoxStage::evilShine;
    evilShineLight = BoxStage::evilShineLight;
    BoxStage::show(evilShineParticles, false);
    BoxStage::show(evilShineLight, false);
}

void BoxClown::ClownLightingToggle(bool isActive) {
    BoxStage::show(evilShineParticles, isActive);
    BoxStage::show(evilShineLight, isActive);
    const PackData& pack = packData[Game::packIndex];
    BoxStage::tintMist(isActive ? pack.mistClownColor : pack.mistNormalColor, true);
}

void BoxClown::ClownLaughingInit() {
    clownLaughingTimer = firstLaugh;
}

void BoxClown::ClownLaughingUpdate() {
    if (!Game::stopTimeFlag && !box::isPeacefulScene()) clownLaughingTimer -= Time::deltaTime;
    // The timer may run out during a jump or an ending. The laugh then waits, and the next silence
    // is drawn when it plays.
    if (clownLaughingTimer >= 0 || box::isBusy()) return;
    clownLaughingTimer = Random::effects.range(shortestSilence, longestSilence);
    box::playAnyOf(box::sounds().clownLaughing, MixerGroup::HX_SFX_CLOWN_LAUGHING);
}

void BoxClown::OnGameOverContinue() {
    Game::hideHud = false;
    if (!clownOldZoomCamera) return;
    Game::switchZoomCamera(clownOldZoomCamera, flightBackToCloseUp, flightBackToCloseUp);
    Game::instance->unzoomButton->setActive(true);
    clownOldZoomCamera = nullptr;
}

void BoxClown::OnGameOverRestart() {
    // Makes box::isBusy true, so neither a jump nor a laugh starts during the fade, and EndingPlay
    // returns at once if the crank reaches its end.
    BoxEnding::endingStarted = true;
    if (WalkthroughSystem::isPlaying()) WalkthroughSystem::stop();
    box::stopSoundtrack();
    Game::hideHud = true;

    FadeScreen& fade = *Game::instance->fadeScreenRefrence;
    if (box::isTwoPlayerLevel()) {
        NetClient::endSession();
        Game::gameToMenu = Game::gameToMenuStartScreen();
        fade.fadeToBlack(FadeTo::Menu);
    } else {
        fade.fadeToBlack(FadeTo::Restart);
    }
    Log::message("Level restart! Level index: {}", Game::currentSelectedLevel);
}

}  // namespace hx
