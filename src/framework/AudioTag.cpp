/*
 * Reads which clips a scene object has for which occasion, and plays a set of them through
 * `Audio`.
 */
#include "framework/AudioTag.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/Audio.h"

namespace hx {
namespace {

/// Clips to pick from, or `{all: clips}`.
ActivateClips readSet(const Data& entry) {
    // A map without `all` is passed on whole, like a list.
    const bool all = entry.isMap() && entry.has("all");
    return {.activateAll = all, .elements = LoadedAudioClip::listFrom(all ? entry["all"] : entry)};
}

}  // namespace

HX_SCRIPT(AudioTag);

void ActivateClips::play(MixerGroup group) const {
    if (!activateAll) {
        Audio::playRandomSound(elements, {.group = group});
        return;
    }
    // The pad rule of `playSound` applies to each clip, so one listed twice in the set is refused
    // the second time.
    for (const LoadedAudioClip& clip : elements) Audio::playSound(clip, {.group = group});
}

void AudioTag::read(const Data& settings) {
    const Data& anyStart = settings["activate"];
    // With only `activate` and `activateRev1` given, `activateRev1` gets its own set and the other
    // three share `activate`.
    const auto readStart = [&](const char* key) { return readSet(settings.has(key) ? settings[key] : anyStart); };
    activate1 = readStart("activate1");
    activate2 = readStart("activate2");
    activateRev1 = readStart("activateRev1");
    activateRev2 = readStart("activateRev2");
    visible = readSet(settings["visible"]);
    drag = LoadedAudioClip::listFrom(settings["drag"]);
    dragFast = LoadedAudioClip::listFrom(settings["dragFast"]);
    hotspot = LoadedAudioClip::listFrom(settings["hotspot"]);
    loop = LoadedAudioClip::listFrom(settings["loop"]);
    if (const Data& group = settings["mixerGroup"]; !group.isNull()) {
        mixerGroup = mixerGroupNamed(group.as<std::string>());
        // Leaving the key out keeps SFX, so a name that gives SFX is refused instead of passing
        // for the default.
        if (mixerGroup == MixerGroup::SFX) group.fail("expected a group of the mixer");
    }
}

}  // namespace hx
