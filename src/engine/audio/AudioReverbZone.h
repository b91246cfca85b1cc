#pragma once

#include "engine/scene/Component.h"

namespace hx {

/// How a space echoes; the defaults are those of a small room. Levels are in millibels, times in seconds.
struct ReverbSettings {
    float room = -1000;
    float roomHF = -454;
    float roomLF = 0;
    float decayTime = 0.4f;
    float decayHFRatio = 0.83f;
    float reflections = -1646;
    float reflectionsDelay = 0.002f;
    float reverb = 53;
    float reverbDelay = 0.003f;

    bool operator==(const ReverbSettings&) const = default;
};

/// Adds reverb to what the listener hears: fully within `minDistance` of the object, not at all beyond `maxDistance`.
class AudioReverbZone : public Listed<AudioReverbZone> {
public:
    float minDistance = 10;
    float maxDistance = 15;
    ReverbSettings settings;

    /// The share of the effect, 0 to 1, at that distance from the object.
    float weightAt(float distance) const {
        if (distance <= minDistance) return 1;
        return distance < maxDistance ? (maxDistance - distance) / (maxDistance - minDistance) : 0;
    }

    /// The zone enabled last, or null.
    static AudioReverbZone* current() { return all().empty() ? nullptr : all().back(); }
};

}  // namespace hx
