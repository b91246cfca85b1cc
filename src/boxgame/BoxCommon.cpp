/*
 * Answers questions about the running level and wraps small camera and sound calls for the other
 * box rules. It keeps no state of its own, so an answer holds for the moment of the call and may
 * differ in the next update.
 */
#include "boxgame/BoxCommon.h"

#include "boxgame/HexcrateUtils.h"
#include "engine/scene/Camera.h"
#include "framework/WalkthroughSystem.h"
#include "game/Game.h"

namespace hx::box {

bool standsOnRealTable() {
    return Game::isArMode() && !Game::isMenuScene();
}

bool isTwoPlayerLevel() {
    return Game::isMultiplayerLevel(Game::currentSelectedLevel);
}

bool isPeacefulScene() {
    return Game::currentSelectedLevel == Game::TutorialLevelIndex || Game::isMenuScene() || isTwoPlayerLevel();
}

bool isPlayPaused() {
    return WalkthroughSystem::isPlaying() || Game::isAnyMenuOpen();
}

bool isBusy() {
    return BoxClown::clownPlayTime != 0 || BoxSanity::sanityEventPlaying || BoxEnding::endingStarted;
}

SceneObject& camera() {
    return Game::instance->sceneCamera->object();
}

void lockCamera() {
    // The restriction is passed by address and gets its direction in BoxFrame::Init, which must
    // have run before.
    Game::setCameraRestrictions({.move = &BoxFrame::moveRestrictionNowhere, .noZoom = true, .noBack = true});
}

void freeCamera() {
    Game::setCameraRestrictions({});
}

int clipCount(const Element* element) {
    // An element without a timeline has no clips. Callers that subtract 1 or 2 to pick a clip need
    // at least that many.
    if (element->timelineIndex < 0) return 0;
    return static_cast<int>(Game::levelAnimationShared->timelines[element->timelineIndex].splits.size());
}

const AudioLibHexcrate& sounds() {
    return *Game::instance->audioLibHX;
}

const LoadedAudioClip& packVariant(const AudioClips& clips) {
    // Wraps round when there are fewer clips than packs: pack 4 with 3 clips takes entry 1. The
    // list must not be empty.
    return clips[Game::packIndex % clips.size()];
}

void playAnyOf(const AudioClips& clips, MixerGroup group) {
    Audio::playRandomSound(clips, {.group = group});
}

void stopSoundtrack() {
    Audio::stopSound(Game::soundtrackSoundId);
    Game::soundtrackSoundId = Audio::INVALID_SOUND_ID;
}

}  // namespace hx::box
