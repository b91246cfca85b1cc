#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace hx {

/// Plays clips from its object, on the game clock. Disabling it stops them.
/// In a scene file: `audioSource: {clip: gearsLoop, loop: true, volumeDB: -6, playOnAwake: true}`.
class AudioSource : public Listed<AudioSource> {
public:
    /// One sounding clip.
    struct Voice {
        /// Tells this voice from every other of the process.
        std::uint64_t serial;
        const AudioClip* clip;
        bool oneShot;
        /// Seconds into the clip.
        float position = 0;
    };

    const AudioClip* clip = nullptr;
    const AudioMixerGroup* output = nullptr;
    bool loop = false;
    bool playOnAwake = false;
    /// Linear, 0 to 1.
    float volume = 1;
    float pitch = 1;
    /// 0 is heard alike everywhere, 1 comes from the object.
    float spatialBlend = 0;
    /// A spatial source is at full volume within `minDistance`, and gets no quieter beyond `maxDistance`.
    float minDistance = 1;
    float maxDistance = 500;

    /// Starts `clip` from its beginning.
    void play();
    /// Plays a clip once, on top of whatever sounds already.
    void playOneShot(const AudioClip* oneShot);
    void stop();
    bool isPlaying() const { return !voices_.empty(); }

    std::span<const Voice> voices() const { return voices_; }
    bool loops(const Voice& voice) const { return loop && !voice.oneShot; }
    /// With the mixer's share, for a listener that far away.
    float gainAt(float distance) const;
    float totalPitch() const;

    void read(const Data& settings) override;
    void onAwake() override;
    void onEnable() override;
    void onDisable() override { stop(); }
    void onLateUpdate() override;

private:
    void addVoice(const AudioClip* voiceClip, bool oneShot);

    std::vector<Voice> voices_;
    /// The group that a scene file asked for.
    std::string outputName_;
};

}  // namespace hx
