/*
 * Times the box's entrance against the scene clock. `HandsInit` clears the state and spawns the
 * mask; after that `HandsUpdate` waits for `BoxFrame::initDone` and the start delay, then starts
 * the box's clip 0, the hands, the sounds and the vibration window in one go. A later update plays
 * the landing hit. `handsIntroDone` keeps the start from repeating, while a nonzero
 * `handsIntroTime` means that the hit is still owed.
 */
#include "boxgame/BoxIntro.h"

#include "boxgame/BoxCommon.h"
#include "boxgame/BoxFrame.h"
#include "boxgame/BoxLook.h"
#include "boxgame/BoxStage.h"
#include "boxgame/PackData.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "framework/LevelBase.h"
#include "game/Game.h"

namespace hx {
namespace {

// Seconds after the scene has loaded.
constexpr float introStart = 4;
constexpr float menuIntroStart = 1;

// Seconds after the intro has started.
constexpr float rumbleStart = 1.3f;
constexpr float landing = 1.6f;
constexpr float rumbleEnd = 2;
constexpr float handsGone = 3;
constexpr int musicDelayMS = 3000;

void raiseHands() {
    SceneObject* hands = BoxStage::spawnAtBox("hands");
    if (box::standsOnRealTable()) {
        // `spawnAtBox` has already shrunk the root; here the object of each particle system is
        // scaled as well.
        hands->forEach<ParticleSystem>([](ParticleSystem& system) {
            system.startColor = packData[Game::packIndex].portalHandsColor;
            system.object().setLocalScale(system.object().localScale() * Game::cageArScale);
        });
    }
    hands->destroy(handsGone);
}

void queueMusic() {
    const AudioClips& snippets = box::sounds().soundtrackSnippets;
    LoadedAudioClip snippet = snippets[Random::effects.index(snippets.size())];
    // The same three seconds as `handsGone`, so the snippet comes in as the hands go.
    snippet.delayMS = musicDelayMS;
    Game::soundtrackSoundId = Audio::playSound(snippet, {.group = MixerGroup::HX_MUSIC_SNIPPET});
}

}  // namespace

void BoxIntro::HandsInit() {
    handsIntroTime = 0;
    handsIntroDone = false;
    mask = BoxStage::spawnAtBox("underPedestalMask");
}

void BoxIntro::HandsUpdate(Element* box) {
    if (!BoxFrame::initDone) return;

    // Zeroing the time makes the hit play once. An intro started at 20 s lands on the first update
    // after 21.6 s.
    if (handsIntroTime != 0 && Time::now() - handsIntroTime > landing) {
        handsIntroTime = 0;
        box::playAnyOf(box::sounds().boxAppearHit, MixerGroup::HX_SFX_BOX_APPEAR_HIT);
    }
    if (handsIntroDone || Time::sinceSceneLoad() < (Game::isMenuScene() ? menuIntroStart : introStart)) return;

    handsIntroDone = true;
    handsIntroTime = Time::now();
    LevelBase::setAnimationClip(box, 0);
    box->visible = true;
    LevelBase::play(box);
    box::playAnyOf(box::sounds().boxSpawn, MixerGroup::HX_SFX_BOX);
    raiseHands();
    if (mask) mask->destroy(handsGone);
    if (!Game::isMenuScene()) queueMusic();
    BoxFrame::VibrateBetween(rumbleStart, rumbleEnd);
}

}  // namespace hx
