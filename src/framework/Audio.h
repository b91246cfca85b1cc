#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"
#include "framework/AudioLib.h"
#include "framework/AudioTag.h"
#include "framework/LoadedAudioClip.h"
#include "framework/MixerGroup.h"

namespace hx {

/// The handle of one sound; the default one means no sound.
struct SoundId {
    std::uint32_t value = 0;

    bool operator==(const SoundId&) const = default;
};

/// A sound that the service looks after. Keep it as a `Ref<Sound>`: it goes when it has ended.
struct Sound : Tracked {
    SoundId id;
    MixerGroup group = MixerGroup::SFX;
    Ref<AudioSource> source;
    /// The source came from the pool and goes back to it.
    bool returnAudioSource = false;
    float maxVolume = 1;
    float startDelay = 0;
    /// When it was asked for.
    float time = 0;
    /// Playback has not started yet.
    bool firstTimePlay = true;
    /// When a stop began its fade, or -1.
    float forceFadeOutTime = -1;
    /// Empty for no fade.
    Curve fadeIn;
    Curve fadeOut;
};

struct SoundOptions {
    bool loop = false;
    /// Play even if the same clip was started a moment ago.
    bool ignorePad = false;
    MixerGroup group = MixerGroup::SFX;
};

/// The game's one sound service: starts, fades and stops sounds, and applies the player's sound settings.
class Audio {
public:
    /// The same clip is not started twice within this many seconds.
    static constexpr float SOUND_MIN_PAD = 0.1f;
    static constexpr SoundId INVALID_SOUND_ID{};

    static inline const AudioLib* lib = nullptr;
    static inline bool soundtrackOn = true;
    static inline bool sfxsOn = true;
    /// The mixer's levels, in decibels, while effects and music are switched on.
    static inline float sfxMixerMax = 0;
    static inline float soundtrackMixerMax = 0;
    static inline std::uint32_t idCounter = 0;
    static inline AudioMixer* mixer = nullptr;
    /// Carries the listener and the pooled sources through scene loads.
    static inline Ref<SceneObject> GO;
    /// Oldest first.
    static inline std::vector<std::unique_ptr<Sound>> sounds;
    static inline std::vector<Ref<AudioSource>> freeAudioSources;
    /// The ambient loop, which the menu or a level starts once and which runs on from scene to scene.
    static inline SoundId ambientSoundId;

    /// Only the first call counts. The save record must be loaded.
    static void init(const AudioLib* audioLib = AudioLib::shared(), AudioMixer* masterMixer = AudioMixer::master());
    /// Back to the state before `init`, as in a new process.
    static void forget();
    /// Once a frame: moves the listener, starts the sounds that are due, fades and removes.
    static void update(const Vec3& cameraPos, const Quat& rotation);

    /// Playback starts in the next `update`. Gives `INVALID_SOUND_ID` if the pad rule refuses or there is no clip.
    static SoundId playSound(const LoadedAudioClip& clip, SoundOptions options = {});
    static SoundId playRandomSound(std::span<const LoadedAudioClip> clips, SoundOptions options = {});
    /// Fades the sound out if it has a fade, else stops it at once.
    static void stopSound(SoundId id);
    /// Spares the ambient loop and the horror whine.
    static void stopAllSounds();

    static bool isSoundPlaying(SoundId id) { return getSoundWithId(id) != nullptr; }
    /// The sound has reached the fade at the end of its clip.
    static bool isSoundFadingOut(SoundId id);
    static Sound* getSoundWithId(SoundId id);

    static void toggleSoundtrack();
    static void toggleSfxs();

    static float decibelToLinear(float decibels);
    static float linearToDecibel(float linear);
    static SoundId newSoundId() { return {idCounter++}; }
    static void removeSound(Sound* sound, int index);
    /// When the clip was last asked for among the listed sounds, or -1.
    static float getSoundTimeWithSameClipName(std::string_view clipName);
    static void assignSourceToGroup(AudioSource* source, MixerGroup group);
    /// A 2D source from the pool.
    static AudioSource* getFreeAudioSource(MixerGroup group);
};

}  // namespace hx

template <>
struct std::hash<hx::SoundId> {
    std::size_t operator()(hx::SoundId id) const { return std::hash<std::uint32_t>{}(id.value); }
};
