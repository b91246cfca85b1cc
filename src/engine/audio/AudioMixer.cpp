/*
 * Builds a tree of groups from nested settings and works out a group's gain and pitch by walking
 * up to the root. Exposed parameters are pointers straight into the groups, so setFloat() changes
 * what totalGain() and totalPitch() return on their next call. resetParameters() restores the
 * values read at construction.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioTable.h"
#include "engine/core/Log.h"

namespace hx {

float decibelsToGain(float decibels) {
    // 20 dB is a factor of 10, and -6 dB about 0.5. SilenceDecibels gives about 6e-8, not exactly
    // 0.
    return std::pow(10.0f, decibels / 20);
}

float AudioMixerGroup::totalGain() const {
    // Multiplying gains adds decibels: -6 under a root at -6 gives about 0.25.
    return decibelsToGain(volume) * (parent ? parent->totalGain() : 1);
}

float AudioMixerGroup::totalPitch() const {
    return pitch * (parent ? parent->totalPitch() : 1);
}

AudioMixer::AudioMixer(const Data& groups) {
    addGroups(groups, nullptr);
}

AudioMixer* AudioMixer::master() {
    static AudioMixer mixer = [] {
        try {
            return AudioMixer(readAudioTable("mixer"));
        } catch (const std::runtime_error& error) {
            reportBrokenAudioTable("mixer", error);
            // The fallback holds no groups, so findGroup() returns null and sources play unmixed.
            return AudioMixer(Data());
        }
    }();
    return &mixer;
}

void AudioMixer::addGroups(const Data& entries, const AudioMixerGroup* parent) {
    for (const Data::Entry& entry : entries.entries()) {
        const Data& settings = entry.value;
        // Growing a deque at its end leaves the existing elements in place, which the parent and
        // parameter pointers depend on.
        AudioMixerGroup& group = groups_.emplace_back(AudioMixerGroup{
            .name = entry.key,
            .parent = parent,
            .volume = settings.get("volume", 0.0f),
            .pitch = settings.get("pitch", 1.0f),
            .reverb = settings.get("reverb", !parent || parent->reverb),
        });
        for (const auto& [key, value] : {std::pair{"exposeVolume", &group.volume}, {"exposePitch", &group.pitch}}) {
            if (settings.has(key)) parameters_.push_back({settings[key].as<std::string>(), value, *value});
        }
        addGroups(settings["groups"], &group);
        settings.rejectUnknownKeys();
    }
}

const AudioMixerGroup* AudioMixer::findGroup(std::string_view name) const {
    // Should two groups share a name, the one added first wins; a parent is added before its
    // children.
    const auto found = std::ranges::find(groups_, name, &AudioMixerGroup::name);
    return found == groups_.end() ? nullptr : &*found;
}

float* AudioMixer::findParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters_, name, &Parameter::name);
    if (found != parameters_.end()) return found->value;
    Log::warning("The mixer exposes no parameter {}", name);
    return nullptr;
}

float AudioMixer::getFloat(std::string_view parameter) const {
    const float* value = findParameter(parameter);
    return value ? *value : 0;
}

void AudioMixer::setFloat(std::string_view parameter, float value) {
    if (float* target = findParameter(parameter)) *target = value;
}

void AudioMixer::resetParameters() {
    for (const Parameter& parameter : parameters_) *parameter.value = parameter.initial;
}

}  // namespace hx
