#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/math/Curve.h"

namespace hx {

class Data;

/// A clip and the way it is played.
struct LoadedAudioClip {
    const AudioClip* clip = nullptr;
    float volumeDB = 0;
    int delayMS = 0;
    /// Volume factor over seconds; with fewer than two keys there is no fade.
    Curve fadeIn;
    Curve fadeOut;
    /// When set, the clip plays there, in 3D.
    Ref<AudioSource> audioSource;

    /// Reads a clip's name, or `{clip, volumeDB, delayMS, fadeIn, fadeOut}` with the fades in seconds.
    static LoadedAudioClip from(const Data& entry);
    /// Reads one such entry or a list of them; nothing gives an empty list. Here `clip` may be a list too, and a name
    /// like "button1..6" stands for all those variants.
    static std::vector<LoadedAudioClip> listFrom(const Data& entries);
};

using AudioClips = std::vector<LoadedAudioClip>;

}  // namespace hx
