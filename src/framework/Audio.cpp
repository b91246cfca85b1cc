/*
 * Keeps a list of sounds, each a record tied to an audio source, and drives them by the clock.
 * `playSound` lists a record and readies its source; the next `update` at which its delay is over
 * starts playback, and later ones set the volume and remove what has ended. Sources come with the
 * clip or from a pool on one lasting object, to which `removeSound` returns them. The player's
 * switches act on two mixer parameters, not on single sounds. Until `init` has run, `update` and
 * `playSound` do nothing.
 */
#include "framework/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "framework/PlayerSave.h"

namespace hx {
namespace {

constexpr std::string_view SoundtrackVolume = "SoundtrackVolume";
constexpr std::string_view SfxVolume = "SfxVolume";

// Switching off silences the mixer while the sounds run on, so music switched on again is heard
// further along, not from its start.
void applySwitches() {
    Audio::mixer->setFloat(SoundtrackVolume, Audio::soundtrackOn ? Audio::soundtrackMixerMax : SilenceDecibels);
    Audio::mixer->setFloat(SfxVolume, Audio::sfxsOn ? Audio::sfxMixerMax : SilenceDecibels);
}

// A curve with a single key has no length to fade over, so it counts as none.
Curve fadeOrNone(const Curve& curve) {
    return curve.keys.size() > 1 ? curve : Curve{};
}

// Negative while the start delay is pending: a sound asked for at 10 with a delay of 0.5 is at
// -0.3 when the clock shows 10.2.
float elapsedOf(const Sound& sound) {
    return Time::now() - (sound.time + sound.startDelay);
}

float lengthOf(const Sound& sound) {
    return sound.source && sound.source->clip ? sound.source->clip->length() : 0;
}

void fadeDown(Sound& sound, float timeIntoFade) {
    // The smaller value wins, so a sound stopped at volume 0.3 during its fade-in does not jump up
    // to the start of the fade-out curve.
    sound.source->volume = std::min(sound.source->volume, sound.fadeOut.evaluate(timeIntoFade) * sound.maxVolume);
}

/// Starts and fades the sound; false when it is over.
bool advance(Sound& sound) {
    AudioSource& source = *sound.source;
    if (sound.firstTimePlay && Time::now() - sound.time >= sound.startDelay) {
        source.play();
        sound.firstTimePlay = false;
    }
    const float elapsed = elapsedOf(sound);
    // A stop ends the fade-in early; otherwise this would raise the volume again each frame while
    // `fadeDown` lowers it.
    if (!sound.fadeIn.empty() && sound.forceFadeOutTime < 0 && elapsed < sound.fadeIn.duration()) {
        source.volume = sound.fadeIn.evaluate(elapsed) * sound.maxVolume;
    }
    // A loop is not ended by the length of its clip and runs on until it is stopped.
    if (!source.loop) {
        // A clip of 4 s with a fade of 1 s starts to fade at 3 s; at 3.25 s the curve is read at
        // 0.25.
        const float fadeStart = lengthOf(sound) - sound.fadeOut.duration();
        if (!sound.fadeOut.empty() && elapsed > fadeStart) fadeDown(sound, elapsed - fadeStart);
        if (elapsed >= lengthOf(sound)) return false;
    }
    if (sound.forceFadeOutTime <= 0) return true;
    const float sinceStop = Time::now() - sound.forceFadeOutTime;
    fadeDown(sound, sinceStop);
    return sinceStop <= sound.fadeOut.duration();
}

// A sound with a fade stays listed until `advance` finds the curve run out and `update` removes
// it. `index` must be the sound's present place in the list.
void stop(Sound& sound, int index) {
    if (sound.fadeOut.empty()) {
        Audio::removeSound(&sound, index);
    } else {
        sound.forceFadeOutTime = Time::now();
    }
}

/// Visits the sounds from last to first, so that `visit` may remove the one it is given. Drops those whose source has
/// gone with its scene.
template <class Visit>
void forEachLiveSound(Visit visit) {
    // Removing an entry shifts only those after it, which have been visited already. The cast lets
    // an empty list start at -1 instead of wrapping round.
    for (int index = static_cast<int>(Audio::sounds.size()) - 1; index >= 0; --index) {
        Sound& sound = *Audio::sounds[index];
        if (sound.source) {
            visit(sound, index);
        } else {
            Audio::removeSound(&sound, index);
        }
    }
}

/// The index of the sound in the list, or -1.
int indexOf(SoundId id) {
    const auto found = std::ranges::find(Audio::sounds, id, &Sound::id);
    return found == Audio::sounds.end() ? -1 : static_cast<int>(found - Audio::sounds.begin());
}

}  // namespace

void Audio::init(const AudioLib* audioLib, AudioMixer* masterMixer) {
    // Only a reset of the whole engine takes the listener away, and then the service starts anew too.
    if (lib && GO) return;
    forget();
    lib = audioLib;
    newSoundId();  // The first is INVALID_SOUND_ID.
    mixer = masterMixer;
    GO = Scenes::create("Audio");
    GO->add<AudioListener>();
    Scenes::keepAcrossScenes(*GO);
    soundtrackOn = PlayerSave::current->musicEnabled;
    sfxsOn = PlayerSave::current->soundEnabled;
    // Ids count from zero again after `forget`, so an old handle could match a new sound.
    ambientSoundId = INVALID_SOUND_ID;
    // Both levels must be read before `applySwitches`, which may overwrite them with silence.
    soundtrackMixerMax = mixer->getFloat(SoundtrackVolume);
    sfxMixerMax = mixer->getFloat(SfxVolume);
    applySwitches();
}

void Audio::forget() {
    if (GO) {
        GO->setActive(false);
        GO->destroy();
    }
    if (mixer) mixer->resetParameters();
    lib = nullptr;
    mixer = nullptr;
    GO = nullptr;
    soundtrackOn = sfxsOn = true;
    idCounter = 0;
    sounds.clear();
    freeAudioSources.clear();
}

void Audio::update(const Vec3& cameraPos, const Quat& rotation) {
    if (!GO) return;
    GO->setPosition(cameraPos);
    GO->setRotation(rotation);
    forEachLiveSound([](Sound& sound, int index) {
        if (!advance(sound)) removeSound(&sound, index);
    });
}

SoundId Audio::playSound(const LoadedAudioClip& clip, SoundOptions options) {
    if (!GO || !clip.clip) return INVALID_SOUND_ID;
    if (!options.ignorePad) {
        // A clip asked for at 5 is refused at 5.06 and accepted at 5.12. Refused requests are not
        // listed, so they do not extend the pad.
        const float lastTime = getSoundTimeWithSameClipName(clip.clip->name());
        if (lastTime > 0 && Time::now() - lastTime < SOUND_MIN_PAD) return INVALID_SOUND_ID;
    }
    Sound& sound = *sounds.emplace_back(std::make_unique<Sound>());
    sound.id = newSoundId();
    sound.group = options.group;
    sound.maxVolume = decibelToLinear(clip.volumeDB);
    sound.time = Time::now();
    sound.startDelay = static_cast<float>(clip.delayMS) / 1000;
    sound.fadeIn = fadeOrNone(clip.fadeIn);
    sound.fadeOut = fadeOrNone(clip.fadeOut);
    // A source that came with the clip must stay out of the pool: its spatial blend is set to 1
    // below, and `getFreeAudioSource` does not set it back.
    sound.returnAudioSource = !clip.audioSource;
    if (clip.audioSource) {
        sound.source = clip.audioSource;
        sound.source->setEnabled(true);
        sound.source->spatialBlend = 1;
        assignSourceToGroup(sound.source, options.group);
    } else {
        sound.source = getFreeAudioSource(options.group);
    }
    sound.source->clip = clip.clip;
    sound.source->loop = options.loop;
    sound.source->volume = sound.maxVolume;
    return sound.id;
}

SoundId Audio::playRandomSound(std::span<const LoadedAudioClip> clips, SoundOptions options) {
    return clips.empty() ? INVALID_SOUND_ID : playSound(clips[Random::effects.index(clips.size())], options);
}

void Audio::stopSound(SoundId id) {
    if (const int index = indexOf(id); index >= 0) stop(*sounds[index], index);
}

void Audio::stopAllSounds() {
    forEachLiveSound([](Sound& sound, int index) {
        if (sound.group != MixerGroup::HX_MUSIC_AMBIENT && sound.group != MixerGroup::HX_SFX_HORROR_WHINE) {
            stop(sound, index);
        }
    });
}

bool Audio::isSoundFadingOut(SoundId id) {
    const Sound* sound = getSoundWithId(id);
    return sound && !sound->fadeOut.empty() && elapsedOf(*sound) > lengthOf(*sound) - sound->fadeOut.duration();
}

Sound* Audio::getSoundWithId(SoundId id) {
    const int index = indexOf(id);
    return index < 0 ? nullptr : sounds[index].get();
}

void Audio::toggleSoundtrack() {
    PlayerSave::current->musicEnabled = soundtrackOn = !soundtrackOn;
    applySwitches();
    PlayerSave::flush();
}

void Audio::toggleSfxs() {
    PlayerSave::current->soundEnabled = sfxsOn = !sfxsOn;
    applySwitches();
    PlayerSave::flush();
}

float Audio::decibelToLinear(float decibels) {
    return decibelsToGain(decibels);
}

float Audio::linearToDecibel(float linear) {
    // The logarithm of 0 is minus infinity, hence the fixed floor. A gain of 0.5 gives about -6
    // dB.
    return linear == 0 ? SilenceDecibels : 20 * std::log10(linear);
}

// The entry is erased by `index`, so both arguments must mean the same sound. `sound` dangles
// afterwards.
void Audio::removeSound(Sound* sound, int index) {
    if (sound->source) {
        sound->source->setEnabled(false);
        if (sound->returnAudioSource) freeAudioSources.push_back(sound->source);
    }
    sounds.erase(sounds.begin() + index);
}

// Clips match by name, not by address. A sound that has been removed no longer holds back its
// clip.
float Audio::getSoundTimeWithSameClipName(std::string_view clipName) {
    float latest = -1;
    for (const auto& sound : sounds) {
        const AudioClip* clip = sound->source ? sound->source->clip : nullptr;
        if (clip && clip->name() == clipName) latest = std::max(latest, sound->time);
    }
    return latest;
}

void Audio::assignSourceToGroup(AudioSource* source, MixerGroup group) {
    source->output = mixer->findGroup(mixerGroupName(group));
}

AudioSource* Audio::getFreeAudioSource(MixerGroup group) {
    AudioSource* source = nullptr;
    if (freeAudioSources.empty()) {
        // Room for all to come back, so that a sound can end in an idle step without an allocation.
        freeAudioSources.reserve(sounds.size() + 1);
        source = GO->add<AudioSource>();
    } else {
        // Nothing here clears the clip, loop flag and volume of the last use; `playSound` sets all
        // three after this call.
        source = freeAudioSources.back();
        freeAudioSources.pop_back();
        source->setEnabled(true);
    }
    assignSourceToGroup(source, group);
    return source;
}

}  // namespace hx
