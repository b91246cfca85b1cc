/*
 * Keeps the voices that a source is sounding and moves their positions on by game time at each
 * late update; no samples are mixed here. `play` and `playOneShot` both add through `addVoice`. A
 * voice goes when its position reaches the clip's length, or when `play` or `stop` takes it out.
 * The output group is looked up by name on awake, and adds its gain and pitch to the source's own.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace hx {

HX_COMPONENT("audioSource", AudioSource);

void AudioSource::play() {
    // Playing again replaces the main voice, while one-shots that are still sounding carry on.
    std::erase_if(voices_, [](const Voice& voice) { return !voice.oneShot; });
    addVoice(clip, false);
}

void AudioSource::playOneShot(const AudioClip* oneShot) {
    addVoice(oneShot, true);
}

void AudioSource::stop() {
    voices_.clear();
}

void AudioSource::addVoice(const AudioClip* voiceClip, bool oneShot) {
    static std::uint64_t lastSerial = 0;
    // An empty clip is refused: wrapping a looping position by a length of zero gives NaN, which
    // would never count as finished.
    if (isRunning() && voiceClip && voiceClip->length() > 0) voices_.push_back({++lastSerial, voiceClip, oneShot});
}

float AudioSource::gainAt(float distance) const {
    const float heardFrom = std::min(distance, maxDistance);
    // With a `minDistance` of 1, a listener at 4 gets 0.25; a `spatialBlend` of 0.5 then softens
    // that to 0.625.
    const float falloff = heardFrom > minDistance ? minDistance / heardFrom : 1;
    return std::clamp(volume, 0.0f, 1.0f) * std::lerp(1.0f, falloff, spatialBlend) * (output ? output->totalGain() : 1);
}

float AudioSource::totalPitch() const {
    constexpr float LowestPitch = 0.01f;
    // The floor keeps positions moving forwards at a pitch of zero or less, so that one-shots
    // still end.
    return std::max(LowestPitch, pitch * (output ? output->totalPitch() : 1));
}

void AudioSource::read(const Data& settings) {
    if (settings.has("clip")) clip = AudioClip::named(settings["clip"].as<std::string>());
    outputName_ = settings.get<std::string>("group", "Sfx");
    volume = decibelsToGain(settings.get("volumeDB", 0.0f));
    settings.read("loop", loop);
    settings.read("playOnAwake", playOnAwake);
    settings.read("pitch", pitch);
    settings.read("spatialBlend", spatialBlend);
    settings.read("minDistance", minDistance);
    settings.read("maxDistance", maxDistance);
}

void AudioSource::onAwake() {
    // Asking for the format reports a misspelt name now, not when the sound is first due.
    if (clip) clip->format();
    if (outputName_.empty()) return;
    output = AudioMixer::master()->findGroup(outputName_);
    if (!output) Log::error("{}: the mixer has no group {}", object().path(), outputName_);
}

void AudioSource::onEnable() {
    // A copy does not carry on with its original's voices.
    stop();
    if (playOnAwake) play();
}

void AudioSource::onLateUpdate() {
    for (Voice& voice : voices_) {
        voice.position += Time::deltaTime * totalPitch();
        // The remainder keeps the overshoot: 2.1 seconds into a 2 second clip becomes 0.1.
        if (loops(voice)) voice.position = std::fmod(voice.position, voice.clip->length());
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.position >= voice.clip->length(); });
}

}  // namespace hx
