/*
 * Starts the ambient loop and follows it with randomly drawn music snippets, each after a pause of
 * 5 to 15 seconds. findSoundLibraries must come first, since the other methods play from the
 * libraries it stores.
 */
#include "game/GameMusic.h"

#include "engine/core/Random.h"
#include "framework/AudioLibHexcrate.h"

namespace hx {

namespace {

/// The silence between two snippets.
constexpr int MIN_PAUSE_MS = 5000;
constexpr int MAX_PAUSE_MS = 15000;

}  // namespace

void GameMusic::findSoundLibraries() {
    audioLib = AudioLib::shared();
    audioLibHX = AudioLibHexcrate::shared();
    masterMixer = AudioMixer::master();
}

void GameMusic::startMusic(bool inMenu) {
    Audio::init(audioLib, masterMixer);
    if (!inMenu) Audio::stopAllSounds();
    // A loop that already has an id is left alone, so a further start does not lay a second one
    // over it.
    if (Audio::ambientSoundId == Audio::INVALID_SOUND_ID) {
        Audio::ambientSoundId =
            Audio::playSound(audioLibHX->ambientLoop, {.loop = true, .group = MixerGroup::HX_MUSIC_AMBIENT});
    }
    soundtrackSoundId = Audio::INVALID_SOUND_ID;
}

void GameMusic::chainSoundtrack() {
    const AudioClips& snippets = audioLibHX->soundtrackSnippets;
    // The test for an empty list guards the random index below.
    if (snippets.empty() || !Audio::isSoundFadingOut(soundtrackSoundId)) return;
    soundtrackSoundIndex = Random::effects.index(snippets.size());
    // A copy, so that the delay is not written into the shared library.
    LoadedAudioClip next = snippets[soundtrackSoundIndex];
    next.delayMS = Random::effects.range(MIN_PAUSE_MS, MAX_PAUSE_MS);
    soundtrackSoundId = Audio::playSound(next, {.group = MixerGroup::HX_MUSIC_SNIPPET});
}

void GameMusic::buttonClick() {
    Audio::playSound(audioLibHX->menuButtonClick, {.ignorePad = true, .group = MixerGroup::HX_SFX_MENU_BUTTON_CLICK});
}

}  // namespace hx
