/*
 * Loads the menu in the background while a bar fills, under a cover that first clears and then
 * closes again. allowActivation holds the loaded menu back until the cover is almost opaque, so
 * the change of scene is hidden. If no load could be started, the component switches itself off,
 * because onUpdate uses asyncLoad unchecked.
 */
#include "frontend/scenes/Loading.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/PlayerSave.h"
#include "game/GameQuality.h"
#include "game/LevelRegistry.h"

namespace hx {
namespace {

/// The first frames of a process are the slowest, and would be lost on the player.
constexpr int settlingFrames = 6;
// Keeps a long frame from making the bar jump: a frame of 0.2 seconds moves it by 1/30 at most,
// not by 0.2.
constexpr float largestBarStep = 1.0f / 30;
constexpr float overlaySmoothTime = 0.3f;
// smoothDamp only creeps towards 1 at the end, so full opacity is not waited for.
constexpr float closedAlpha = 0.99f;

}  // namespace

HX_SCRIPT(Loading);

void Loading::onStart() {
    loadingBar = object().require<ui::Image>("Bar");
    overlay = object().require<ui::Image>("Overlay");
    asyncLoad = Scenes::loadInBackground(LevelRegistry::MenuSceneName);
    if (!asyncLoad) return setEnabled(false);
    asyncLoad->allowActivation = false;
    firstFrame = Time::frameCount;
    overlay->color.a = 1;

    PlayerSave::init();
    if (GameQuality::isLowQualityDevice()) GameQuality::SetQualityLevel(GraphicsQualityLevel::Low);
}

void Loading::onUpdate() {
    if (Time::frameCount - firstFrame < settlingFrames) return;
    barProgress = moveTowards(barProgress, asyncLoad->progress, std::min(Time::deltaTime, largestBarStep));
    loadingBar->fillAmount = barProgress;

    float& alpha = overlay->color.a;
    if (barProgress < SceneLoad::readyProgress) {
        alpha = smoothDamp(alpha, 0, fadeInVelocity, overlaySmoothTime);
    } else {
        alpha = smoothDamp(alpha, 1, fadeOutVelocity, overlaySmoothTime);
        if (alpha > closedAlpha) asyncLoad->allowActivation = true;
    }
}

}  // namespace hx
