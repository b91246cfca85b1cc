#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace hx {

class Data;

/// The level that stands for "off".
inline constexpr float SilenceDecibels = -144;

float decibelsToGain(float decibels);

/// A bus of the mixer. Its settings combine with those of the groups above it.
struct AudioMixerGroup {
    std::string name;
    const AudioMixerGroup* parent = nullptr;
    /// In decibels.
    float volume = 0;
    float pitch = 1;
    /// Whether reverb zones colour this group.
    bool reverb = true;

    float totalGain() const;
    float totalPitch() const;
};

/// A tree of groups, some of whose volumes and pitches are exposed under names of their own.
class AudioMixer {
public:
    /// Builds the groups from a map of name to `{volume, pitch, reverb, exposeVolume, exposePitch, groups}`.
    explicit AudioMixer(const Data& groups);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    /// The mixer of assets/audio/mixer.yaml, kept for the whole process.
    static AudioMixer* master();

    /// Null if there is none; a source without a group plays unmixed.
    const AudioMixerGroup* findGroup(std::string_view name) const;
    /// An exposed volume (in decibels) or pitch. An unknown name is logged and reads 0.
    float getFloat(std::string_view parameter) const;
    void setFloat(std::string_view parameter, float value);
    /// Puts every exposed parameter back to the value it was built with.
    void resetParameters();

private:
    struct Parameter {
        std::string name;
        float* value;
        float initial;
    };

    void addGroups(const Data& entries, const AudioMixerGroup* parent);
    float* findParameter(std::string_view name) const;

    std::deque<AudioMixerGroup> groups_;
    std::vector<Parameter> parameters_;
};

}  // namespace hx
